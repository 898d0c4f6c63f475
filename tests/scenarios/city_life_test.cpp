// The things that stand about in the baked city, met by driving into them.
#include <gtest/gtest.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "tools/playtest/session.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"
#include "world/deform/fence_damage.h"
#include "world/deform/mud_damage.h"
#include "world/fence_collider.h"
#include "world/pads/c_flipper.h"
#include "world/pads/c_ground_boost.h"
#include "world/pads/c_portal.h"
#include "world/pads/side_portal.h"
#include "world/scenery/billboard_trigger.h"
#include "world/set_pieces/flying_cone.h"
#include "world/set_pieces/mine.h"
#include "world/set_pieces/mine_field.h"
#include "world/set_pieces/quick_cone.h"
#include "world/set_pieces/smashy_plane.h"

namespace adeda {
namespace {

// The last step from the race menu into free play. It leaves out the opening taps because the
// tests also use it to come back from the garage or a race.
constexpr const char* kIntoFreePlay = "tap btn_freeplay\nwait 1.5";

// Inactive objects are included, so things that are switched off at the moment are found and
// counted too.
template <class T>
std::vector<Handle<T>> all() {
    return scene::findComponents<T>(Inactive::Include);
}

// Compares vertices by index, so both meshes need the same count and order. Two meshes without
// vertices give 0.
float furthestMove(const Mesh& from, const Mesh& to) {
    float furthest = 0;
    for (int i = 0; i < from.vertexCount(); ++i)
        furthest = std::max(furthest, distance(from.vertices()[i], to.vertices()[i]));
    return furthest;
}

class CityLife : public testing::Test {
protected:
    CityLife() {
        session.play(std::string("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\n") + kIntoFreePlay);
    }
    // Runs after each test, so an error logged at any point fails a test whose own checks all
    // passed.
    ~CityLife() override { EXPECT_EQ(log::errorCount(), 0); }

    // Looked up on each call, so a test that goes through the garage and back does not hold on to
    // an earlier car.
    static Motorcycle_Controller& car() { return *Motorcycle_Controller::playerCar(); }
    static Vec3 position() { return car().object().position(); }

    /// Starts `runUp` metres short of the target. The car gives full throttle by itself.
    void driveAt(Vec3 target, Vec3 heading, float runUp, float speed = 15) {
        // Drops the slope of the target, so the run-up is level and `runUp` is a true distance on
        // the ground. The heading needs a horizontal part, as a vertical one would leave nothing
        // to normalize.
        heading = normalized(flattened(heading));
        session.place(target - heading * runUp + kUp * 0.3f, signedAngle(kForward, heading, kUp));
        car().body->setVelocity(heading * speed);
        // A boost left over from an earlier run would change the speed of this one.
        car().endBoost();
        // The car has just jumped across the city, so the camera is told to take it as a new
        // target.
        CamSmoothFollow::setNewTargetFlag();
    }

    playtest::Session session;
};

TEST_F(CityLife, EachRidesBannerBurstsAndIsBackAfterEightSeconds) {
    const auto banners = all<BillboardTrigger>();
    ASSERT_GE(banners.size(), 4u);
    for (const Handle<BillboardTrigger> banner : banners) {
        const Handle<MeshRenderer> look = banner->get<MeshRenderer>();
        driveAt(banner->object().position(), banner->object().forward(), 10);
        EXPECT_TRUE(session.waitUntil([&] { return !look->enabled(); }, 2)) << banner->object().path();
        // Seven seconds on the banner is still gone, and it must return within two more. That
        // brackets the eight seconds between 7 and 9.
        session.wait(7);
        EXPECT_FALSE(look->enabled());
        EXPECT_TRUE(session.waitUntil([&] { return look->enabled(); }, 2));
    }
}

TEST_F(CityLife, PadsBoostAndBottlesRefuelAgainAndAgain) {
    int met = 0;
    for (const Handle<CGroundBoost> pad : all<CGroundBoost>()) {
        // Pads under other roots are left out, so the count at the end covers the street pads
        // alone.
        if (pad->object().root()->name() != "street pads") continue;
        // A bottle takes its direction from the pad listed just before it. This relies on the
        // order in which the scene lists them: a bottle must follow its pad and cannot come first,
        // where the index would be -1.
        const Vec3 way = pad->isCone
                             ? all<CGroundBoost>()[indexOf(all<CGroundBoost>(), pad) - 1]->object().forward()
                             : pad->object().forward();
        for (int pass = 0; pass < 2; ++pass, ++met) {
            // A bottle that was taken needs time to come back, so the second pass waits until it
            // is shown again.
            if (pad->isCone && pass > 0)
                session.waitUntil([&] { return pad->shownWhileReady->activeSelf(); }, 9);
            driveAt(pad->object().position(), way, 12);
            // With an empty tank, fuel above 0.2 can only come from the bottle, and a boost only
            // from the pad.
            car().setBoostFuel(0);
            EXPECT_TRUE(session.waitUntil(
                [&] { return pad->isCone ? car().boostFuel() > 0.2f : car().boosting(); }, 2))
                << "pad " << met / 2 << ", pass " << pass;
            session.wait(0.3);
        }
    }
    // Each pad counts once per pass, so 20 stands for ten pads met twice. It also fails the test
    // if the filter lets no pad through.
    EXPECT_GE(met, 20);
}

TEST_F(CityLife, FlippersLaunchAndRearm) {
    ASSERT_EQ(all<CFlipper>().size(), 2u);
    for (const Handle<CFlipper> flipper : all<CFlipper>()) {
        for (int pass = 0; pass < 2; ++pass) {
            // Aims at the resting place, which stays the same wherever the last launch has left
            // the flipper.
            driveAt(flipper->getStartPosition(), flipper->object().forward(), 20);
            ASSERT_TRUE(session.waitUntil([] { return position().y > 15; }, 4));
            ASSERT_TRUE(session.waitUntil([] { return car().isAllGrounded(); }, 5));
            EXPECT_GT(distance(position(), flipper->getStartPosition()), 60);
        }
    }
}

TEST_F(CityLife, PortalsCarryAndRearm) {
    ASSERT_EQ(all<CPortal>().size(), 4u);
    // The passes are the outer loop, so each entry is used again only after the others have had
    // their turn.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Handle<CPortal> entry : all<CPortal>()) {
            if (!entry->isStart) continue;
            const SceneObject& exit = entry->target->object();
            // The car enters slowly, at 5, so that the speed of more than 19 along the exit's
            // direction tells of a push from the portal.
            driveAt(entry->object().parent()->position(), entry->object().forward(), 20, 5);
            ASSERT_TRUE(session.waitUntil([&] { return distance(position(), exit.position()) < 3; }, 3));
            session.wait(0.8);
            EXPECT_GT(dot(car().body->velocity(), exit.forward()), 19);
            // The camera must have come along instead of trailing across the city from the entry.
            EXPECT_LT(distance(CamSmoothFollow::self->object().position(), position()), 15);
        }
    }
    EXPECT_LT(prefs::getFloat("best_stunt_val_0"), 50) << "a portal is not a jump";
}

TEST_F(CityLife, FencesAndTreesFallAndStandAgainAfterTheGarage) {
    const std::vector<Handle<FenceCollider>> segments = all<FenceCollider>();
    ASSERT_GE(segments.size(), 500u);
    std::vector<Handle<FenceCollider>> victims;
    for (const bool tree : {false, true}) {
        // Takes the first plain fence and the first tree, so the city must have at least one of
        // each.
        victims.push_back(
            *std::ranges::find_if(segments, [&](auto segment) { return segment->isTree == tree; }));
    }
    for (int visit = 0; visit < 2; ++visit) {
        for (const Handle<FenceCollider> victim : victims) {
            // On the second visit this is the real check: what was knocked over in the first one
            // stands in its place again.
            ASSERT_LT(distance(victim->object().position(), victim->getStartPosition()), 0.01f);
            driveAt(victim->getStartPosition(), -victim->object().forward(), 7);
            ASSERT_TRUE(session.waitUntil([&] { return victim->bumbled; }, 2));
            session.wait(0.15);
            // A tree may take more of the starting speed of 15 than a fence, but neither may stop
            // the car.
            EXPECT_GT(car().getForwardSpeed(), victim->isTree ? 5 : 12);
            session.wait(1);
            EXPECT_GT(distance(victim->object().position(), victim->getStartPosition()), 1);
        }
        session.play(
            std::string("tap hud_changecontrols\ntap hud_exit\ntap btn_back\nwait 3\ntap btn_gotoRaces\n") +
            kIntoFreePlay);
    }
}

TEST_F(CityLife, ASheetFenceDentsAndHolds) {
    const Handle<FenceDamage> fence = all<FenceDamage>().back();
    // Keeps the flat mesh for comparison. The dent must arrive as another mesh in sharedMesh: if
    // this one were changed in place, both sides would be the same object and the distance 0.
    const Ref<Mesh> flat = fence->DeformMeshes[0]->sharedMesh;
    driveAt(fence->object().position(), kRight, 15);
    session.wait(2);
    EXPECT_GT(furthestMove(*flat, *fence->DeformMeshes[0]->sharedMesh), 0.3f);
    // The car comes from the side of smaller x, so a smaller x at the end means that it did not
    // break through.
    EXPECT_LT(position().x, fence->object().position().x);
}

TEST_F(CityLife, MudRipples) {
    for (const Handle<MudDamage> mud : all<MudDamage>()) {
        // The mud is made of tiles, and the one nearest to the local origin is the middle, where
        // the car is sure to cross.
        const Handle<MeshRenderer> middle = *std::ranges::min_element(
            mud->DeformMeshes, {}, [](auto tile) { return length(tile->object().localPosition()); });
        const Ref<Mesh> smooth = middle->sharedMesh;
        driveAt(middle->object().position(), kRight, 12, 10);
        session.wait(1.5);
        EXPECT_GT(furthestMove(*smooth, *middle->sharedMesh), 0.1f);
    }
}

TEST_F(CityLife, ConesFlyAndAreGone) {
    const std::vector<Handle<QuickCone>> cones = all<QuickCone>();
    ASSERT_GE(cones.size(), 60u);
    driveAt(cones[0]->object().position(), kForward, 10);
    // A handle turns false once its object is destroyed, so this waits for the standing cone to
    // go. A separate FlyingCone then takes its place.
    ASSERT_TRUE(session.waitUntil([&] { return !cones[0]; }, 2));
    session.wait(0.5);
    const Handle<FlyingCone> flying = scene::findComponent<FlyingCone>();
    ASSERT_TRUE(flying);
    EXPECT_GT(flying->object().position().y, 1);
    EXPECT_TRUE(session.waitUntil([&] { return !flying; }, 5));
}

TEST_F(CityLife, ThePlaneLosesAWingAndThenFallsApart) {
    const Handle<SmashyPlane> plane = all<SmashyPlane>().at(0);
    const auto height = [](Handle<SceneObject> part) { return part->position().y; };
    // Both wings hang at the same height, so the left one serves as the measure for the right one
    // too.
    const float wingHeight = height(plane->leftWing);
    const float bodyHeight = height(plane->body);
    // Seven units along the plane's own x axis lies the right wing. The car meets it from the
    // front, clear of the body, so the left wing must not move at all.
    driveAt(plane->object().pointToWorld({7, 0, 0}), -plane->object().forward(), 25, 20);
    session.wait(3);
    EXPECT_LT(height(plane->rightWing), wingHeight - 3);
    EXPECT_EQ(height(plane->leftWing), wingHeight);

    driveAt(plane->object().pointToWorld({0, 0, 11}), plane->object().right(), 25, 20);
    session.wait(3);
    EXPECT_LT(height(plane->leftWing), wingHeight - 2);
    EXPECT_LT(height(plane->body), bodyHeight - 1);
}

// Plays runs of the mine field: start() opens one at the gate, hitAMine() adds a hit and finish()
// closes it at the goal. An ASSERT inside these helpers leaves only the helper, and the test
// itself goes on.
class MineFieldRuns : public CityLife {
protected:
    void start() {
        driveAt(gate, kForward, 10);
        ASSERT_TRUE(session.waitUntil([&] { return position().z > gate.z + 3; }, 2));
        ASSERT_TRUE(field->gameInProgress);
    }
    void hitAMine() {
        const int hits = field->numHits;
        driveAt(field->getClosestMine(gate)->object().position(), kForward, 4);
        // The blast shows as an upward speed that driving on the ground would not give.
        ASSERT_TRUE(session.waitUntil([] { return car().body->velocity().y > 2; }, 1));
        ASSERT_EQ(field->numHits, hits + 1);
    }
    void finish() {
        driveAt(goal, kForward, 20);
        ASSERT_TRUE(session.waitUntil([&] { return !field->gameInProgress; }, 20));
    }
    // The default of -1 tells a field without a finished run from a perfect run with 0 hits.
    static int best() { return prefs::getInt("best_mine_score", -1); }

    // These members are set after the base constructor has entered free play, so the field and its
    // markers already exist.
    const Handle<MineField> field = MineField::self;
    const Vec3 gate = scene::find("mine field start")->position();
    const Vec3 goal = scene::find("mine field goal")->position();
};

TEST_F(MineFieldRuns, ARunEndsAtTheRampAndItsBestIsKept) {
    start();
    finish();
    const int hits = field->numHits;
    EXPECT_EQ(best(), hits);

    // Fewer hits are better. If the first run took 2, this one goes on to 3 before it finishes,
    // and the stored best must stay 2.
    start();
    while (field->numHits <= hits) hitAMine();
    finish();
    EXPECT_EQ(best(), hits);
}

TEST_F(MineFieldRuns, ARunLeftUnfinishedLeavesNoHitsToTheNext) {
    const std::string toTheRaces = "tap hud_changecontrols\ntap hud_exit\n";
    // `out` leaves the open run and `back` returns to free play. It is empty where `out` already
    // ends there.
    const struct {
        const char* way;
        std::string out;
        std::string back;
    } exits[] = {
        {"free play again", toTheRaces + kIntoFreePlay, ""},
        {"the garage", toTheRaces + "tap btn_back\nwait 3",
         std::string("tap btn_gotoRaces\n") + kIntoFreePlay},
        {"a race", toTheRaces + "tap vs0\ntap btn_play\nwait 3",
         toTheRaces + "tap btn_eval_close\nwait 3\ntap btn_gotoRaces\n" + kIntoFreePlay},
    };
    for (const auto& exit : exits) {
        start();
        hitAMine();
        session.play(exit.out);
        EXPECT_FALSE(field->gameInProgress) << exit.way;
        EXPECT_TRUE(field->spawnList.empty()) << exit.way;
        session.play(exit.back);
    }
    // No run is open now, so crossing the goal must not store a score.
    driveAt(goal, kForward, 20);
    session.wait(3);
    EXPECT_EQ(best(), -1);

    // Back through the gate, a run goes on with its hits.
    start();
    hitAMine();
    start();
    EXPECT_EQ(field->numHits, 1) << "back through the gate";
    finish();
    EXPECT_GE(best(), 1);
    // Nothing was stored before, so this first finished run sets the best whatever its hits.
    EXPECT_EQ(best(), field->numHits);
}

TEST_F(CityLife, TheEdgeOfTheWorldTurnsAFlyerBack) {
    for (const Handle<SidePortal> wall : all<SidePortal>()) {
        const Vec3 outwards = wall->object().forward();
        // Starts 80 up and 300 to the side of the wall's middle, so the wall has to work in the
        // air and far from its centre.
        driveAt(wall->object().position() + wall->object().right() * 300.0f + kUp * 80.0f, outwards, 40, 40);
        // A negative speed along the outward direction means that the car is on its way back, not
        // merely stopped.
        EXPECT_TRUE(session.waitUntil([&] { return dot(car().body->velocity(), outwards) < -20; }, 2));
    }
}

}  // namespace
}  // namespace adeda
