// The zombies and the riders of the baked game.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "tools/playtest/session.h"
#include "vehicles/bike/bike_animation.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"
#include "world/zombies/c_zombie.h"

namespace adeda {
namespace {

// Plays the baked game with a chosen vehicle and checks its zombies and riders by positions, bones
// and renderer state. Tests enter through startFreePlay, which writes the vehicle preference
// before the taps that begin play; player() and rider() need the car which that brings. Both look
// the object up afresh on each call, so a test that must follow a rider after he leaves the bike
// keeps its own handle.
class Figures : public testing::Test {
protected:
    void startFreePlay(int vehicle) {
        session.play(
            fmt::format("pref cached_vehicle_id {}\ntap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\n"
                        "tap btn_freeplay\nwait 1.5",
                        vehicle));
    }
    static SceneObject& player() { return Motorcycle_Controller::playerCar()->object(); }
    static Handle<BikeAnimation> rider() { return player().getInChildren<BikeAnimation>(); }

    playtest::Session session;
};

TEST_F(Figures, CityZombiesWalkUpToAWaitingCarAndThumpIt) {
    startFreePlay(0);
    int blows = 0;
    // A blow shows only as this exact log line, so changing the message in the game would leave
    // the count at zero.
    const log::Listener ear(
        [&](const log::Entry& line) { blows += line.text == "TODO: manually apply damage!"; });
    // Height stays free so that the car can settle on the ground, while nothing can push, roll or
    // turn it.
    player().get<Rigidbody>()->setConstraints(Rigidbody::kFreezePositionX | Rigidbody::kFreezePositionZ |
                                              Rigidbody::kFreezeRotation);

    const auto zombies = scene::find("zombies")->getAllInChildren<CZombie>(Inactive::Include);
    ASSERT_GE(zombies.size(), 20u);
    std::size_t attackers = 0;
    for (const Handle<CZombie> zombie : zombies) {
        // Parked on the side of the zombie that is towards the middle of its cell, so that it may come.
        const Vec3 home = zombie->object().position();
        // The cell's Y bounds run along the world's z axis.
        const Vec3 cellMiddle((zombie->lowBoundX + zombie->highBoundX) / 2, home.y,
                              (zombie->lowBoundY + zombie->highBoundY) / 2);
        const Vec3 way = normalized(cellMiddle - home);
        // The car stands 6 m from the zombie and faces it: with the middle of the cell to the
        // east, it is parked east and looks west.
        session.place(home + way * 6.f + kUp * 0.2f, signedAngle(kForward, -way, kUp));
        CamSmoothFollow::setNewTargetFlag();
        session.wait(5);  // it makes for the camera, which takes a while to arrive
        // It may have wandered during the wait, so it is put back facing the car, and the walk is
        // measured from a known spot.
        zombie->object().setPose(home + kUp * 0.1f, lookRotation(way));
        // Taken after the wait, so blows struck during it do not count for this zombie.
        const int blowsBefore = blows;
        session.waitUntil([&] { return blows > blowsBefore && zombie->isAttacking; }, 5);
        // An attacker must both land a blow and end more than 2 m from home, which shows that it
        // walked there. The wait's own result is not needed.
        attackers += blows > blowsBefore && distance(zombie->object().position(), home) > 2;
        EXPECT_NEAR(zombie->object().position().y, home.y, 1) << zombie->name() << " lost the ground";
        zombie->object().setPosition(home);
    }
    // Some are held up by a fence or a steep lawn.
    EXPECT_GT(attackers, zombies.size() / 2);
    RecordProperty("attackers", static_cast<int>(attackers));
}

class Riders : public Figures, public testing::WithParamInterface<int> {};

TEST_P(Riders, HoldOnWhileRidingAndHideFromTheirOwnEyes) {
    startFreePlay(GetParam());
    // Left is still held during the checks below, so the grip is measured in mid-turn.
    session.play("wait 1\nkey down Left\nwait 0.3");
    const auto gap = [](const char* bone, Handle<SceneObject> goal) {
        return distance(rider()->object().findDescendant(bone)->position(), goal->position());
    };
    EXPECT_LT(gap("hand_left", rider()->leftHandObj), 0.06f);
    EXPECT_LT(gap("hand_right", rider()->rightHandObj), 0.06f);
    EXPECT_LT(gap("foot_left", rider()->leftFootObj), 0.06f);
    EXPECT_LT(gap("foot_right", rider()->rightFootObj), 0.06f);
    // Negative x is the bike's left, the inside of this turn.
    EXPECT_LT(player().pointToLocal(rider()->playerRoot->position()).x, -0.02f) << "he hangs into the turn";

    const Handle<SkinnedMeshRenderer> body = player().getInChildren<SkinnedMeshRenderer>();
    EXPECT_TRUE(body->enabled());
    // The tap changes to the rider's own view, where his body would block the camera.
    session.play("tap hud_camera\nwait 0.1");
    EXPECT_FALSE(body->enabled());
}

// These are vehicle indices, as written to cached_vehicle_id.
INSTANTIATE_TEST_SUITE_P(Bikes, Riders, testing::Values(1, 6, 9));

// The race's intro shots look at the grid from outside, whichever view the player rides in.
TEST_F(Figures, TheRiderIsOnHisBikeInTheIntroShotsOfARaceRiddenFromTheSeat) {
    startFreePlay(1);
    // The view is changed in free play before leaving for the race, so the race begins with the
    // seat view already chosen.
    session.play(
        "tap hud_camera\nwait 0.5\ntap hud_changecontrols\ntap hud_exit\ntap vs0\ntap btn_play\nwait 0.5");
    // The view counts as an intro shot while at least one of the two switches is off. Without one,
    // the visibility check below would prove nothing.
    ASSERT_FALSE(CamSmoothFollow::chaseSwitch && CamSmoothFollow::trackingSwitch) << "no intro shot";
    EXPECT_TRUE(player().getInChildren<SkinnedMeshRenderer>()->enabled());
    session.play("until race.playing == true 8\nwait 0.5");
    EXPECT_FALSE(player().getInChildren<SkinnedMeshRenderer>()->enabled());
}

TEST_F(Figures, TheChoppersRiderComesOffAtAWallAndGetsBackOn) {
    startFreePlay(9);
    session.wait(1);
    // Taken before the crash, because rider() searches beneath the bike and he is about to be
    // detached.
    const Handle<BikeAnimation> thrown = rider();
    // The bike has two seconds to cover these 15 m, so it must average more than 7 m/s.
    const Vec3 wallAt = player().position() + player().forward() * 15.f;
    const Handle<SceneObject> wall = scene::create("wall", wallAt, player().rotation());
    wall->add<BoxCollider>()->setSize({12, 2, 1});

    ASSERT_TRUE(session.waitUntil([] { return BikeControl::Instance->crash; }, 2));
    // Stops 0.3 s short of the rest time, while he is still on the ground.
    session.wait(thrown->RestTime - 0.3);
    EXPECT_FALSE(thrown->player->parent());
    const Vec3 hips = thrown->playerRoot->position();
    // The wall was created at the bike's own height, so its y stands in for road level.
    EXPECT_NEAR(hips.y, wallAt.y, 0.6f) << "he lies on the road";
    EXPECT_LT(distance(hips, thrown->object().findDescendant("head")->position()), 0.7f) << "in one piece";

    // The wall goes before he remounts, or the bike would still have it in front.
    destroyNow(wall);
    EXPECT_TRUE(session.waitUntil([] { return !BikeControl::Instance->crash; }, 3));
    session.wait(0.8);
    EXPECT_LT(distance(thrown->playerRoot->position(), player().position()), 1.2f);
    // An up component of 0.8 allows a lean of about 37 degrees.
    EXPECT_GT(player().up().y, 0.8f);
}

}  // namespace
}  // namespace adeda
