/*
 * Lets AIHandler drive real physics cars over a baked navigation mesh, and checks how it goes
 * round obstacles, recovers from a stall, parks and steers in reverse; the last test follows the
 * dots that PlayerGPSHandler lays for the player. A test adds a chaser with an override target,
 * lets some frames run so that it settles, then either waits for it to arrive or sets its fields
 * and calls RecoverVehicle itself. The player's car stands in a corner, both as the one the
 * handlers look up and as an obstacle.
 */
#include "core/game_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_bake.h"
#include "engine/render/mesh_renderer.h"
#include "missions/mission_handler.h"
#include "missions/mission_target.h"
#include "races/navigation/ai_handler.h"
#include "races/navigation/player_gps_handler.h"
#include "tests/support/engine_test.h"
#include "tests/support/physics_scenes.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

using namespace testing_ground;

/// A square of 200 m with a block of 60 m in its middle.
class NavigationDriverTest : public EngineTest {
protected:
    NavigationDriverTest() {
        addFloor();
        addBlock({0, 5, 0}, {60, 10, 60});
        std::vector<NavTriangle> ring;
        // Each side of the square adds a strip of two triangles from the outer edge to the inner
        // one. The inner corners are the outer ones times 0.3, so 100 m becomes 30 m and the hole
        // matches the block of 60 m.
        for (int side = 0; side < 4; ++side) {
            const Quat turn = angleAxis(90.0f * side, kUp);
            const Vec3 a = turn * Vec3{-100, 0, 100}, b = turn * Vec3{100, 0, 100};
            ring.push_back({a, b, b * 0.3f});
            ring.push_back({a, b * 0.3f, a * 0.3f});
        }
        spawn<NavSurface>()->mesh = bakeNavMesh(ring);

        // Game manager and CarMain are here to be found through Instance, so both are disabled and
        // their Instance is set by hand.
        GameManager::Instance =
            scene::create("manager")->add<GameManager>([](auto& m) { m.setEnabled(false); });
        GameManager::setPlayerInGame(true);
        player->object().add<CarMain>()->setEnabled(false);
        CarMain::Instance = player->get<CarMain>();
        target->setEnabled(false);
    }

    // Needs the target of the fixture, which it takes as an override, so no mission has to run.
    Handle<AIHandler> addChaser(Vec3 position) {
        const auto car = addCar(position);
        car->maxDriveForce = 12000;
        car->object().add<Motorcycle_Controller>()->isAI = true;
        const auto driver = car->object().add<AIHandler>();
        driver->aggressiveDriving = true;
        driver->NavAgent = car->object().add<NavAgent>();
        driver->overrideTarget = target;
        return driver;
    }

    /// Whether it comes within 20 m of the target in that time.
    bool arrives(const AIHandler& driver, int seconds) {
        // Counts frames at 60 a second and looks after each one. A second call goes on from where
        // the first stopped: 7 s without arriving and then 2 s means within 9 s in all.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            runFrames(1);
            if (distance(driver.object().position(), target->object().position()) < 20) return true;
        }
        return false;
    }

    Handle<Motorcycle_Controller> player = addCar({-90, 0, -90})->object().add<Motorcycle_Controller>();
    Handle<MissionTarget> target = scene::create("target", {0, 0, 70})->add<MissionTarget>();
};

TEST_F(NavigationDriverTest, AMissionVehicleDrivesRoundWhatIsInTheWay) {
    // The straight line from here to the target runs through the block, so arriving without a
    // contact proves the detour.
    const auto driver = addChaser({10, 0, -80});
    const auto witness = driver->object().add<Witness>();
    EXPECT_TRUE(arrives(*driver, 20));
    EXPECT_TRUE(witness->begun.empty());
}

TEST_F(NavigationDriverTest, AVehicleThatStallsTwiceIsMovedToItsDestination) {
    const auto driver = addChaser({0, 0, -70});
    runFor(0.1);
    // A frozen body can't drive, which forces the stalls. The target is 140 m away, so it can get
    // near it just by being moved there.
    driver->get<Rigidbody>()->setConstraints(Rigidbody::kFreezeAll);
    EXPECT_FALSE(arrives(*driver, 7)) << "the first stall only turns it on the spot";
    EXPECT_TRUE(arrives(*driver, 2));
}

TEST_F(NavigationDriverTest, AVehicleMovedToItsDestinationFacesOnToItsNextPoint) {
    const auto driver = addChaser({0, 0, -70});
    runFor(0.1);
    // The next point lies straight along z from the destination, so the car must end up facing (0,
    // 0, 1).
    driver->StoredDestination = {-80, 0, 0};
    driver->point1 = {-80, 0, 60};
    driver->RecoverVehicle(true, false, kZero);
    EXPECT_LT(distance(driver->object().position(), driver->StoredDestination), 1.5f);
    EXPECT_GT(dot(driver->object().forward(), Vec3{0, 0, 1}), 0.99f) << "no half turn after the move";

    // Heading for the destination itself, it is put on its wheels above it, still facing the same way.
    driver->point1 = driver->StoredDestination;
    // Destination and next point are now the same, so there is no direction to take from them and
    // the old one has to hold.
    driver->RecoverVehicle(true, false, kZero);
    EXPECT_GT(driver->object().up().y, 0.99f);
    EXPECT_GT(dot(driver->object().forward(), Vec3{0, 0, 1}), 0.99f);
}

TEST_F(NavigationDriverTest, AVehicleIsNeverMovedIntoAnother) {
    const auto driver = addChaser({0, 0, -70});
    runFor(0.1);
    // Less than a metre from the middle of the player's car, so the destination is taken.
    driver->StoredDestination = player->object().position() + Vec3{0.7f, 0, 0};  // as on a package it carries
    driver->point1 = {-80, 0, 60};
    driver->RecoverVehicle(true, false, kZero);
    EXPECT_GT(distance(driver->object().position(), player->object().position()), 5);
    EXPECT_LT(distance(driver->object().position(), {0, 0, -70}), 1.5f) << "back at its start instead";
    EXPECT_GT(driver->object().up().y, 0.99f);

    const Vec3 stuck{-40, 0, -80};
    driver->object().setPosition(stuck);
    // A second car now occupies the start, the place it fell back on above.
    addCar({0, 0, -70})->object().add<Motorcycle_Controller>();
    driver->RecoverVehicle(true, false, kZero);
    // An exact comparison: the car must not be shifted at all.
    EXPECT_EQ(driver->object().position(), stuck) << "both places taken, it stays";
}

TEST_F(NavigationDriverTest, AParkedVehicleHoldsItsBrakes) {
    const auto driver = addChaser({0, 0, -70});
    driver->parked = true;
    runFor(6);
    EXPECT_LT(distance(driver->object().position(), {0, 0, -70}), 0.5f);
    // Staying in place is not enough, as a car left to itself might do so too; the handbrake has
    // to be fully on.
    EXPECT_EQ(driver->get<Motorcycle_Controller>()->cachedHandbrake, 1);
}

TEST_F(NavigationDriverTest, OnlyAReversingVehicleSteersTheOtherWayWhenItRollsBack) {
    target->object().setPosition({60, 0, -70});  // to the right
    const auto driver = addChaser({0, 0, -70});
    runFor(0.5);
    // Gives the car the same backward speed of 3 m/s in both cases, so the sign of _reverseTime is
    // all that differs: positive while reversing, negative otherwise.
    const auto steeringWhileRollingBack = [&](bool reversing) {
        driver->_reverseTime = reversing ? 1 : -1;
        driver->get<Rigidbody>()->setVelocity(driver->object().forward() * -3.0f);
        runFor(0.05);
        return driver->get<Motorcycle_Controller>()->cachedInSteer;
    };
    EXPECT_GT(steeringWhileRollingBack(false), 0) << "pushed back, it still steers for the target";
    // The target is still to the right, yet the steering changes sign because the car is backing
    // up on purpose.
    EXPECT_LT(steeringWhileRollingBack(true), 0);
}

TEST_F(NavigationDriverTest, TheGpsLaysDotsAlongTheRouteWhileAMissionRuns) {
    const auto dot = scene::create("dot");
    dot->add<MeshRenderer>();
    const auto object = scene::create("gps");
    object->add<NavAgent>()->movesObject = true;
    const auto gps =
        object->add<PlayerGPSHandler>([&](PlayerGPSHandler& handler) { handler.dotSource = dot; });
    const auto dotsShown = [&] {
        // Counts by enabled renderers and not by the length of the list, as a dot may be in it
        // without being shown.
        return std::ranges::count_if(gps->lineDots,
                                     [](auto each) { return each->template get<Renderer>()->enabled(); });
    };
    const auto mission = scene::create("mission")->add<MissionHandler>([](auto& m) { m.setEnabled(false); });
    mission->playerTarget = target;
    // On the player's side of the square, 35 m straight ahead of its car at z = -90, so the route
    // has no bends.
    target->object().setPosition({-90, 0, -55});

    gps->beginMission(mission);
    runFor(6);
    EXPECT_EQ(dotsShown(), 3);
    // The third dot lies 30 m along the route and 1 m above the ground.
    EXPECT_LT(distance(gps->lineDots[2]->position(), {-90, 1, -60}), 0.6f);
    gps->endMission(mission);
    runFrames(2);
    EXPECT_EQ(dotsShown(), 0);
}

}  // namespace
}  // namespace adeda
