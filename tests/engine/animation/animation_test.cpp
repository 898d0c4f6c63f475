/*
 * Plays clips on small figures and checks where their bones end up, from plain playback and cross
 * fades to limb goals and ragdolls. The first fixture reads a single X coordinate, and its clips
 * cover ranges far apart, so that number tells which clip plays, how far it is and how much it
 * weighs. The arm fixture uses one-metre bones so that reach and bend can be worked out by hand.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/ragdoll.h"
#include "engine/physics/colliders.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

/// Slides the bone along X.
Ref<AnimationClip> slide(const std::string& name, float from, float to, bool loops) {
    const Ref<AnimationClip> clip = makeAsset<AnimationClip>();
    clip->name = name;
    clip->loops = loops;
    // The two positions are a second apart, so a clip from 0 to 1 stands at 0.25 after 1.25
    // seconds if it loops.
    clip->tracks = {{"bone", {kRight * from, kRight * to}, {}}};
    return clip;
}

class AnimationTest : public EngineTest {
protected:
    float x() const { return bone->localPosition().x; }

    Handle<SceneObject> figure = scene::create("figure");
    Handle<SceneObject> bone = figure->addChild("bone");
    Handle<Animation> animation = figure->add<Animation>([](Animation& a) {
        a.clips = {slide("loop", 0, 1, true), slide("once", 10, 20, false), slide("still", 100, 100, true)};
        a.firstClip = "loop";
    });
};

TEST_F(AnimationTest, LoopsWrapOthersHoldAndHiddenFiguresWait) {
    runFor(1.25);
    EXPECT_NEAR(x(), 0.25f, 0.02f);

    // The half second spent hidden must not count: 0.25 plus the 0.25 after showing gives 0.5.
    figure->setActive(false);
    runFor(0.5);
    figure->setActive(true);
    runFor(0.25);
    EXPECT_NEAR(x(), 0.5f, 0.04f);

    animation->play("once");
    runFor(3);
    EXPECT_FLOAT_EQ(x(), 20);

    // An unknown name is logged and leaves the current clip in place.
    animation->play("no such clip");
    EXPECT_EQ(animation->currentClip(), "once");
    EXPECT_EQ(timesLogged("no such clip"), 1);
}

TEST_F(AnimationTest, CrossFadesGraduallyAndQueuedClipsWaitTheirTurn) {
    animation->crossFade("still", 1);
    runFor(0.5);
    // Halfway through the fade, half of 100 and half of the loop's 0.5 make about 50.
    EXPECT_NEAR(x(), 50, 2);

    animation->crossFadeQueued("once", 0, Animation::Queue::PlayNow);
    // The queued fade starts 0.25 seconds before the end of "once". At 0.7 seconds that clip is
    // still alone at 17, and at 1.05 the fade is complete.
    animation->crossFadeQueued("still", 0.25f);
    runFor(0.7);
    EXPECT_NEAR(x(), 17, 0.2f);
    runFor(0.35);
    EXPECT_FLOAT_EQ(x(), 100);

    animation->crossFadeQueued("once");
    // A plain cross fade overrides the queue, so the waiting "once" must not turn up later.
    animation->crossFade("still");
    runFor(2);
    EXPECT_EQ(animation->currentClip(), "still");
}

struct Reacher : Component, GoalListener {
    Vec3 goal;
    float weight = 1;
    void onAnimatorGoals(Animator& animator) override {
        animator.setGoalWeights(Animator::Goal::RightHand, weight, weight);
        // The turn of 90 degrees about the vertical makes the hand face right.
        animator.setGoal(Animator::Goal::RightHand, goal, fromEuler(0, 90, 0));
    }
};

/// An arm of two one-metre bones, hanging from a shoulder 3 m up.
class ArmTest : public EngineTest {
protected:
    Handle<SceneObject> figure = scene::create("figure");
    Handle<SceneObject> upper = figure->addChild("bone", kUp * 3.f);
    Handle<SceneObject> lower = upper->addChild("lower", -kUp);
    Handle<SceneObject> hand = lower->addChild("hand", -kUp);
};

TEST_F(ArmTest, ParametersWeighClipsAndGoalsBendTheLimb) {
    const Ref<AnimationClip> step = slide("step", 0, 0, true);
    // Replaces the slide with a single pose two metres to the side.
    step->tracks[0].positions = {{2, 3, 0}};
    const Handle<Animator> animator = figure->add<Animator>([&](Animator& a) {
        a.influences = {{step, "speed", 0, 100}};
        a.limbs[static_cast<int>(Animator::Goal::RightHand)] = {hand, -kForward};
    });
    // A speed of 50 in the range 0 to 100 gives the clip half its weight, so the shoulder stands
    // halfway between X 0 and 2.
    animator->setFloat("speed", 50);
    runFor(2);
    EXPECT_LT(distance(upper->position(), Vec3(1, 3, 0)), 0.01f);

    const Handle<Reacher> reacher = figure->add<Reacher>();
    // The goal is about 1.12 m from the shoulder, well within the arm's 2 m, so the elbow has to
    // bend. The hint -kForward sends it some 0.83 m towards negative Z.
    reacher->goal = {2, 2.5f, 0};
    runFrames(1);
    EXPECT_LT(distance(hand->position(), reacher->goal), 0.01f);
    EXPECT_LT(lower->position().z, -0.5f);
    EXPECT_LT(distance(hand->forward(), kRight), 0.01f);

    reacher->goal = {1, 3, 50};
    runFrames(1);
    // A straight arm reaches 2 m from the shoulder at (1, 3, 0), almost exactly along Z.
    EXPECT_LT(distance(hand->position(), Vec3(1, 3, 2)), 0.01f) << "out of reach, it points at the goal";

    reacher->weight = 0;
    runFrames(1);
    EXPECT_LT(distance(hand->position(), Vec3(1, 1, 0)), 0.01f) << "without weight, it hangs as posed";
}

TEST_F(ArmTest, ARagdollStaysPutWhileHeldAndFallsInOnePiece) {
    // The box is 1 m thick and centred half a metre down, so its top lies at height 0.
    scene::create("floor", -kUp * 0.5f)->add<BoxCollider>()->setSize({50, 1, 50});
    for (const Handle<SceneObject> bone : {upper, lower}) ragdoll::addLimb(*upper, *bone, {-kUp, 0.1f});
    runFor(1);
    // Held limbs must not fall, so the hand is still exactly at its starting height of 1 after a
    // second.
    EXPECT_EQ(hand->position(), kUp);

    ragdoll::setLoose(*upper, true);
    ragdoll::launch(*upper, kForward * 3.f);
    runFor(5);
    EXPECT_NEAR(upper->position().y, 0.1f, 0.15f);
    EXPECT_GT(upper->position().z, 1);
    // The bones are still a metre apart, so the joint held through the fall.
    EXPECT_NEAR(distance(upper->position(), lower->position()), 1, 0.05f);
}

}  // namespace
}  // namespace adeda
