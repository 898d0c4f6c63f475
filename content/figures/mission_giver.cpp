// The woman who hands out missions, and rides along in open cars.
#include "content/figures/figure.h"
#include "content/figures/figures.h"
#include "engine/animation/animation.h"

namespace adeda::content {

using namespace palette;
using namespace build;

namespace {

constexpr Color kSkin = kSkinTan;
constexpr Color kHair = darker(kRust, 0.45f);

Shape head() {
    const Shape skull = headShape().painted(kSkin);
    // The face is laid out from the neck, as headShape is already raised to kHeadCentre. The eyes
    // at 0.195 thus sit about level with the middle of the head.
    Shape features =
        skull.decal(ellipse({0.07f, 0.195f}, {0.022f, 0.032f}, 8), Side::front).painted(kInk).paired();
    features += skull.decal(circle({0.115f, 0.135f}, 0.026f, 6), Side::front)
                    .painted(lerp(kSkin, kCoral, 0.6f))
                    .paired();
    features +=
        skull.decal({{-0.05f, 0.12f}, {0.05f, 0.12f}, {0.025f, 0.085f}, {-0.025f, 0.085f}}, Side::front)
            .painted(kWhite);
    // A tenth wider than the head, so that it clears the skull, and tipped back to bare the face.
    // Clipping leaves it open below, where its inside can show, hence both sides are drawn.
    const Shape cap =
        sphere(kHeadRadius * 1.1f, 10).clipped(Axis::y, -0.04f, 1).turned(-38, 0, 0).doubleSided();
    // The turn swings the hanging tip backwards, away from the neck.
    const Shape ponytail = lathe({{0, -0.36f}, {0.07f, -0.2f}, {0.085f, -0.08f}, {0, 0.04f}}, 6, 90)
                               .turned(18, 0, 0)
                               .at(0, 0.14f, -0.22f);
    const Shape band = sphere(0.05f, 6).at(0, 0.15f, -0.18f).painted(kYellow);
    // The hair is modelled about the head's centre, so only it is moved there; moving the skull
    // and the face too would raise them twice.
    return skull + features + ((cap + ponytail).painted(kHair) + band).at(kHeadCentre);
}

Ref<Mesh> giverMesh() {
    const Shape jacket = torsoShape(0.29f, 0.44f).painted(kPink).shaded(0.2f);
    Costume costume;
    costume.wear(kHead, head());
    costume.wear(
        kChest, jacket + jacket.decal({{-0.07f, 0.46f}, {0.07f, 0.46f}, {0.04f, 0}, {-0.04f, 0}}, Side::front)
                             .painted(kWhite));
    // The pelvis ends at 0.08, so the upper bound of 1 just means up to the top, and the belt is
    // 0.05 m high.
    costume.wear(kHips, pelvisShape().painted(kBlue).banded(Axis::y, 0.03f, 1, kYellow));
    costume.wearOnBoth(kRightUpperArm, limbShape(kUpperArm, 0.068f, 0.054f).painted(kPink));
    costume.wearOnBoth(kRightForearm, limbShape(kForearm, 0.046f, 0.036f).painted(kSkin));
    costume.wearOnBoth(kRightHand, handShape().scaled(0.9f).painted(kSkin));
    costume.wearOnBoth(kRightThigh, limbShape(kThigh, 0.095f, 0.07f).painted(kBlue));
    costume.wearOnBoth(kRightShin, limbShape(kShin, 0.07f, 0.05f).painted(kBlue).shaded());
    // The height is not scaled, because a shorter shoe would lift the sole off the ground.
    costume.wearOnBoth(kRightFoot, shoeShape().scaled(0.9f, 1, 0.9f).painted(kWhite));
    return costume.skinnedMesh("mission_giver");
}

// The legs swing against the sway to keep the feet nearly still. At the peak the hips move 0.025 m
// right and roll 3 degrees, while each leg turns 5 degrees the other way. The 2 degrees left over
// carry a foot about 0.028 m back over a leg of 0.8 m.
Pose idle(float t) {
    return {.shift = {0.025f * wave(t), 0, 0},
            .hips = {0, 0, 3 * wave(t)},
            .chest = {1.5f * wave(t, 2), 0, -4 * wave(t)},
            .head = {0, 25 * wave(t, 1, 0.2f), 0},
            .leftArm = {0, 10, 12},
            .rightArm = {-22, 34, 78},
            .leftLeg = {0, 4 + 5 * wave(t), 2},
            .rightLeg = {4, 6 - 5 * wave(t), 8}};
}

// Keeps the sway of idle in the hips, chest and legs, and replaces the head and arms outright. The
// negative tips raise the hands instead of letting them droop.
Pose talk(float t) {
    Pose pose = idle(t);
    pose.head = {6 * wave(t, 4), 8 * wave(t), 4 * wave(t, 2)};
    pose.leftArm = {20 + 12 * wave(t, 2), 18, 75 + 22 * wave(t, 3), -20};
    pose.rightArm = {22 + 12 * wave(t, 2, 0.4f), 22, 70 + 25 * wave(t, 2), -20};
    return pose;
}

// The absolute value makes two hops of each turn, so she bounces every 0.55 s in a clip of 1.1 s.
// The feet tip down by the same measure as the hips rise, which keeps the toes near the ground.
Pose hail(float t) {
    return {.shift = {0, 0.05f * std::abs(wave(t)), 0},
            .chest = {-4, 0, 7 + 4 * wave(t)},
            .head = {-6, 0, -8},
            .leftArm = {-18, 32, 75},
            .rightArm = {0, 142 + 24 * wave(t, 2), 12},
            .leftLeg = {0, 6, 0, 20 * std::abs(wave(t))},
            .rightLeg = {0, 6, 0, 20 * std::abs(wave(t))}};
}

Pose dance(float t) {
    const auto step = [&](float lag) {
        // Cutting off the lower half of the wave keeps the foot down for half of the time. With
        // the other leg half a turn behind, the feet lift by turns.
        const float lift = std::max(wave(t, 1, lag), 0.f);
        return Pose::Limb{14 + 38 * lift, 8, 22 + 62 * lift};
    };
    return {.shift = {0.08f * wave(t), -0.03f + 0.035f * wave(t, 2, 0.125f), 0},
            .hips = {0, 18 * wave(t), -7 * wave(t)},
            .chest = {0, -20 * wave(t), 12 * wave(t)},
            .head = {8 * wave(t, 2), 0, -10 * wave(t)},
            .leftArm = {30, 105 + 45 * wave(t), 50},
            .rightArm = {30, 105 - 45 * wave(t), 50},
            .leftLeg = step(0),
            .rightLeg = step(0.5f)};
}

Pose fright(float t) {
    const Pose shielding{.shift = {0, 0.08f, -0.25f},
                         .chest = {-16, 24, 0},
                         .head = {14, 26, 0},
                         .leftArm = {85, 0, 110},
                         .rightArm = {70, 10, 120},
                         .leftLeg = {60, 0, 95},
                         .rightLeg = {-6, 4, 8}};
    // Two equal keys in a row hold the cowering pose, from 0.39 s to about 0.85 s in a clip of 1.3
    // s. It starts and ends on the first pose of idle, so it joins that clip smoothly.
    return throughPoses(t, {{0, idle(0)}, {0.3f, shielding}, {0.65f, shielding}, {1, idle(0)}});
}

Pose cheerSeated(float t) {
    // Cancels the height of the hips above the figure's origin, so that she sits with her hips on
    // it.
    return {.shift = {0, -kHipHeight, 0},
            .chest = {-6, 0, 4 * wave(t)},
            .head = {-6, 20 * wave(t), 0},
            .leftArm = {30, 6, 50},
            .rightArm = {10, 150 + 16 * wave(t, 3), 14},
            .leftLeg = {92, 2, 14},
            .rightLeg = {92, 2, 14}};
}

void dress(Handle<SceneObject> owner, const Pose& pose, std::vector<Ref<AnimationClip>> clips) {
    // Built on the first call and then shared by every giver and passenger.
    static const Ref<Mesh> mesh = giverMesh();
    addFigure(owner, mesh, materials::matte()).strike(pose);
    owner->add<Animation>([&](Animation& animation) {
        // The list must not be empty, and the name has to be read before the list is moved away.
        animation.firstClip = clips.front()->name;
        animation.clips = std::move(clips);
    });
}

}  // namespace

void dressMissionGiver(Handle<SceneObject> giver) {
    // Made once, and each giver gets a copy of the list that refers to the same clips. Idle must
    // stay first, since dress starts with the first clip and the pose struck below is its opening
    // one.
    static const std::vector clips{
        makeClip("female_Idle", 4, true, idle), makeClip("female_talk1", 3, true, talk),
        makeClip("female_ahoy!!", 1.1f, true, hail), makeClip("female_dance happy", 1, true, dance),
        makeClip("female_fright", 1.3f, false, fright)};
    dress(giver, idle(0), clips);
}

Handle<SceneObject> addPassenger(Handle<SceneObject> parent, const std::string& name) {
    constexpr float kCarScale = 0.86f;  // seats are made for smaller people than walk the streets
    const Handle<SceneObject> passenger = parent->addChild(name);
    // The scale goes on this inner object, so the one returned keeps a scale of 1. As the hips lie
    // on its origin, shrinking the figure leaves them in place on the seat.
    const Handle<SceneObject> figure = passenger->addChild("figure");
    dress(figure, cheerSeated(0), {makeClip("cheer", 2.4f, true, cheerSeated)});
    figure->setLocalScale(Vec3(kCarScale));
    return passenger;
}

}  // namespace adeda::content
