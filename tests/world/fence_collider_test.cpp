/*
 * Knocks a fence segment over, restores it, and checks its physics state on the way. A segment
 * starts as a kinematic trigger, becomes solid and frozen when shown, and is solid without
 * constraints once it has fallen. Hits are passed straight to `collisionEntered`, and `pendingHit`
 * tells whether a knock counts as the player's.
 */
#include "world/fence_collider.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object_manager.h"

namespace adeda {
namespace {

class Fences : public EngineTest {
protected:
    static constexpr Vec3 kHome{620, 0, 620};

    Fences() {
        spawn<CObjectManager>();
        segment->object().add<BoxCollider>();
        // The first frame puts the segment into its hidden state, which the check below relies on.
        runFrames(1);
        EXPECT_TRUE(segment->body()->isKinematic() && segment->coll()->isTrigger()) << "hidden until shown";
        segment->showMesh(true);
        // Static, so a knock scored in an earlier case would otherwise still be set here.
        FenceCollider::pendingHit = false;
    }

    /// A hit by `hitter` moving at `speed` relative to the segment.
    void hit(float speed) {
        const Collision collision{.body = hitter, .relativeVelocity = kForward * speed};
        segment->collisionEntered(&collision);
    }
    bool standsFirm() const {
        return !segment->body()->isKinematic() && !segment->coll()->isTrigger() &&
               segment->body()->constraints() == Rigidbody::kFreezeAll;
    }
    bool tumbles() const {
        return !segment->body()->isKinematic() && !segment->coll()->isTrigger() &&
               segment->body()->constraints() == 0;
    }

    Handle<FenceCollider> segment = [] {
        const Handle<SceneObject> object = scene::create("fence", kHome);
        object->add<Rigidbody>();
        return object->add<FenceCollider>();
    }();
    Handle<Rigidbody> hitter = spawn<Rigidbody>("car");
};

TEST_F(Fences, OnlyAHitFasterThanTheThresholdKnocksASegmentOver) {
    ASSERT_TRUE(standsFirm());
    // The squared speed is what counts: 5.4 gives 29.16, short of 30, while 5.5 gives 30.25 and
    // knocks the segment over.
    hit(5.4f);
    EXPECT_FALSE(segment->bumbled);
    EXPECT_FALSE(FenceCollider::pendingHit);
    EXPECT_EQ(timesLogged("try fuckin harder 29.1"), 1);
    EXPECT_EQ(timesLogged(" VS 30"), 1);

    const Collision bySomethingWithoutABody{.relativeVelocity = kForward * 20.0f};
    segment->collisionEntered(&bySomethingWithoutABody);
    EXPECT_FALSE(segment->bumbled);

    hit(5.5f);
    EXPECT_TRUE(segment->bumbled);
    EXPECT_FALSE(FenceCollider::pendingHit) << "not the player's";
    EXPECT_TRUE(tumbles());
}

TEST_F(Fences, OnlyThePlayersKnockIsTheirsToScore) {
    // The hub only has to be recognised as the player's, so it is switched off as it is added.
    const Handle<Motorcycle_Controller> player = hitter->object().add<Motorcycle_Controller>(
        [](Motorcycle_Controller& hub) { hub.setEnabled(false); });
    Motorcycle_Controller::setPlayerCar(player);
    hit(10);
    EXPECT_TRUE(FenceCollider::pendingHit);
}

TEST_F(Fences, ATreeHalvesTheSpeedOfWhatFellsItAPanelDoesNot) {
    for (const bool tree : {false, true}) {
        segment->isTree = tree;
        hitter->setVelocity({10, 0, 4});
        hit(10);
        EXPECT_TRUE(segment->bumbled);
        EXPECT_EQ(hitter->velocity(), tree ? Vec3(5, 0, 2) : Vec3(10, 0, 4));
        // Restoring leaves the segment a trigger; hiding and showing it makes it solid again for
        // the next round.
        segment->RestoreMe();
        segment->showMesh(false);
        segment->showMesh(true);
    }
}

TEST_F(Fences, AFallenSegmentStaysFreeOutOfViewAndStandsAgainWhenRestored) {
    // With no collision there is no speed to compare, so the blow fells the segment outright.
    segment->collisionEntered(nullptr);  // a zombie's blow
    EXPECT_TRUE(segment->bumbled);
    EXPECT_FALSE(FenceCollider::pendingHit) << "not the player's";

    segment->object().setPosition(kHome + Vec3(2, 0.5f, 1));
    segment->object().setLocalEulerAngles({80, 20, 0});
    segment->showMesh(false);
    // Hiding a fallen segment must not freeze it where it lies; it goes on as a free body, though
    // no longer interpolated.
    EXPECT_TRUE(tumbles());
    EXPECT_FALSE(segment->body()->isInterpolated());

    segment->RestoreMe();
    EXPECT_FALSE(segment->bumbled);
    EXPECT_LT(distance(segment->object().position(), kHome), 1e-4f);
    EXPECT_LT(length(segment->object().localEulerAngles()), 1e-3f);
    EXPECT_TRUE(segment->coll()->isTrigger()) << "it lets vehicles through until its cell changes";
    EXPECT_FALSE(segment->body()->isKinematic());
    EXPECT_EQ(segment->body()->constraints(), Rigidbody::kFreezeAll);

    segment->showMesh(true);
    EXPECT_TRUE(standsFirm());
    EXPECT_TRUE(segment->body()->isInterpolated());
}

}  // namespace
}  // namespace adeda
