/*
 * Tests the vehicle controller: boosts from button, pad and jumps, drift and brake, track
 * triggers, levelling in the air and parts that break off, then the input that CarMain feeds it
 * and the catalogue that offers vehicles. Cases act through the controller's calls or its body,
 * let frames pass and read the state. A landing is made with setWheelsDown and needs one frame to
 * be noticed.
 */
#include "core/frame_ticker.h"
#include "core/tt.h"
#include "engine/carkit/car_controller.h"
#include "engine/input/input_feed.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "missions/instructor.h"
#include "missions/stunts/combo_handler.h"
#include "tests/support/driving_test.h"
#include "vehicles/car_main.h"
#include "vehicles/parts/monitor_joint.h"
#include "vehicles/tilt_quat.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

using Hub = DrivingTest;

TEST_F(Hub, NeitherAComputersCarNorTheGaragesCopyBecomesThePlayers) {
    const Handle<CarMain> input = car->object().add<CarMain>();
    runFrames(1);
    const Handle<Motorcycle_Controller> opponent = makeVehicle("opponent", kZero);
    // isAI is set before CarMain is added, and the garage flag before the preview exists, so each
    // is known for what it is by its first frame. The opponent then loses its CarMain, and the
    // preview's does not take over Instance.
    opponent->isAI = true;
    opponent->object().add<CarMain>();
    runFrames(1);
    GameManager::setPlayerInGarage(true);
    makeVehicle("preview", kUp * 9.0f)->object().add<CarMain>();
    runFrames(1);

    EXPECT_EQ(Motorcycle_Controller::playerCar(), car);
    EXPECT_EQ(CarMain::Instance, input);
    EXPECT_FALSE(opponent->get<CarMain>());
}

TEST_F(Hub, TheButtonClimbsTheBoostLevelsOnFuelAndAPadCannotInterrupt) {
    const auto press = [&] { car->useNos(false, false, false, false, false); };
    // The fifth argument marks a boost from a pad.
    const auto crossPad = [&] { car->useNos(false, false, false, false, true); };
    runFrames(1);
    car->setBoostFuel(0.1f);
    press();
    // A tenth of a tank is too little for the button, but the pad boosts all the same, to level 1
    // for 1.84 s, and braking does not end it.
    EXPECT_EQ(car->boostLevel, 0);
    crossPad();
    car->useBrake(false);
    EXPECT_EQ(car->boostLevel, 1);
    EXPECT_FLOAT_EQ(car->boostTime(), 1.84f);
    runFor(1.9);

    car->setBoostFuel(1);
    press();
    // With enough fuel the button goes straight to level 2, the pad cannot pull that down to 1,
    // and a second press goes to 3. The first second at level 2 burns about 0.12 of the tank. The
    // brake does end a boost from the button.
    crossPad();
    EXPECT_EQ(car->boostLevel, 2);
    runFor(1);
    EXPECT_NEAR(car->boostFuel(), 0.88, 0.01);
    press();
    EXPECT_EQ(car->boostLevel, 3);
    EXPECT_FLOAT_EQ(car->boostTime(), 2.84f);
    car->useBrake(false);
    EXPECT_FALSE(car->boosting());
}

TEST_F(Hub, OnlyAJumpOfOverASecondEarnsABoost) {
    // The short jump goes first: the boost from the long one would still be running 0.9 s later.
    for (const double airtime : {0.9, 1.2}) {
        setWheelsDown(false);
        runFor(airtime);
        setWheelsDown(true);
        runFrames(1);
        EXPECT_EQ(car->boostLevel, airtime > 1 ? 1 : 0);
    }
}

// Air time is counted in real seconds while the world runs, so slow motion does not shorten a jump, but a
// stop of the world is no part of it.
TEST_F(Hub, AirTimeRunsWithTheWorldInSlowMotionButNotWhileItStands) {
    spawn<FrameTicker>();
    struct Case {
        const char* what;
        void (*stop)(bool);
        float scale;
        double stopped, flying;
        int boostLevel;
    };
    const auto lesson = [](bool on) { FrameTicker::doTutorial(on ? 0.001f : 1); };
    // A stop of 3 s falls in the middle of a 0.3 s jump; counted in, it would make 3.3 s and earn
    // a boost. The slow case flies for 1.2 real seconds, which at 0.25 is 0.3 s of world time and
    // would earn nothing if counted that way. A lesson at scale 0.001 counts as standing.
    const Case cases[] = {{"pause", FrameTicker::doPause, 1, 3, 0.3, 0},
                          {"back screen", FrameTicker::doBackScreen, 1, 3, 0.3, 0},
                          {"race lesson", lesson, 1, 3, 0.3, 0},
                          {"slow motion", nullptr, 0.25f, 0, 1.2, 1}};
    for (const Case& c : cases) {
        car->endBoost();
        FrameTicker::doTutorial(c.scale);
        setWheelsDown(false);
        runFor(c.flying / 2);
        if (c.stop) c.stop(true);
        runFor(c.stopped);
        if (c.stop) c.stop(false);
        runFor(c.flying / 2);
        setWheelsDown(true);
        runFrames(1);
        EXPECT_EQ(car->boostLevel, c.boostLevel) << c.what;
        EXPECT_NEAR(car->lastTimeOffGround, c.flying, 0.05) << c.what;
    }
    // The slow case leaves the scale at 0.25, which would slow whatever runs next.
    FrameTicker::doTutorial(1);
}

TEST_F(Hub, AnOpponentBoostsAsOftenAsItAsksButNoLongerEachTime) {
    const Handle<Motorcycle_Controller> opponent = makeVehicle("opponent", kZero);
    opponent->isAI = true;
    runFrames(1);
    for (int frame = 0; frame < 120; ++frame) {
        opponent->useNos(false, false, false, false, false);
        runFrames(1);
    }
    EXPECT_TRUE(opponent->boosting());
    // Asking again during a boost adds nothing, so 120 requests leave at most the 1.4 s of one. A
    // pad also gives an opponent 1.4 s, not the player's 1.84.
    EXPECT_LE(opponent->boostTime(), 1.4f);
    runFor(1.5);
    EXPECT_FALSE(opponent->boosting());
    opponent->useNos(false, false, false, false, true);
    EXPECT_FLOAT_EQ(opponent->boostTime(), 1.4f);
}

TEST_F(Hub, ADriftChargesFuelAndWithholdsTheBrakeUntilItIsLetGo) {
    const Handle<CarController> kit = car->object().add<CarController>();
    runFrames(1);
    body().setVelocity(kForward * 30.0f);
    car->startDrift(false);
    car->setValues(1, 0.8f, 1, 0);
    EXPECT_EQ(kit->steerInput, 1);
    runFor(2);
    // Drifting brings in fuel at 0.3 a second: 0.6 after two.
    EXPECT_NEAR(car->boostFuel(), 0.6, 0.01);

    car->setValues(1, 0, 1, 0);
    runFor(0.4);
    EXPECT_TRUE(car->drifting);
    runFor(0.2);
    EXPECT_FALSE(car->drifting);
    // The third value is the brake. It has been held since the drift, so it is kept from the kit
    // until a 0 has passed; after that a fresh press gets through.
    car->setValues(1, 0, 1, 0);
    EXPECT_EQ(kit->brakeInput, 0);
    car->setValues(1, 0, 0, 0);
    car->setValues(1, 0, 1, 0);
    EXPECT_EQ(kit->brakeInput, 1);
}

TEST_F(Hub, TrackTriggersSetTheVelocity) {
    struct Case {
        const char* tag;
        const char* name;
        Vec3 in;
        Vec3 out;
    };
    // A cannon reads the speed from its name and fires forwards; "big" is no number and changes
    // nothing. A redirect keeps the speed, 5 for {3, 4, 0}, and turns it forwards. A negate
    // reverses the velocity: a speed of 20 is above its 15 and stays, while 5 is raised to 15,
    // giving -9 along x with no vertical part.
    const Case cases[] = {{"CannonTrigger", "40", {3, 4, 0}, {0, 0, 40}},
                          {"CannonTrigger", "big", {3, 4, 0}, {3, 4, 0}},
                          {"RedirectTrigger", "bend", {3, 4, 0}, {0, 0, 5}},
                          {"NegateVeloTrigger", "15", {12, 16, 0}, {-12, -16, 0}},
                          {"NegateVeloTrigger", "15", {3, 4, 0}, {-9, 0, 0}}};
    for (const Case& c : cases) {
        const Handle<SceneObject> trigger = makeTrigger(c.name, car->object().position());
        trigger->setTag(c.tag);
        body().setVelocity(c.in);
        runFrames(3);
        EXPECT_THAT(body().velocity(), IsNear(c.out, 0.01f)) << c.tag << ' ' << c.name;
        destroyNow(trigger);
    }
}

TEST_F(Hub, ACarInTheAirComesLevel) {
    car->object().setEulerAngles({-25, 70, 45});
    runFor(2.5);
    EXPECT_NEAR(car->getRollDegrees(), 0, 2);
    EXPECT_NEAR(car->getPitchDegrees(), 0, 2);
}

TEST_F(Hub, APartBreaksOffVanishesAndComesBackWithARestore) {
    const Handle<SceneObject> bumper = car->object().addChild("bumper", kForward * 2.0f);
    bumper->add<MeshRenderer>();
    const Handle<MonitorJoint> joint = bumper->add<MonitorJoint>();
    // The second round shows that a restored part can break off again.
    for (int round = 0; round < 2; ++round) {
        runFrames(3);
        joint->breakSequence();
        runFor(4.1);
        EXPECT_FALSE(bumper->isActive());
        EXPECT_LT(bumper->position().y, -50);
        car->nativeRestore();
        EXPECT_TRUE(bumper->isActive());
        EXPECT_EQ(bumper->parent(), car->thisTransform());
        EXPECT_THAT(bumper->localPosition(), IsNear(kForward * 2.0f, 0.001f));
    }
}

class CarInput : public DrivingTest {
protected:
    CarInput() { runFrames(1); }
    Handle<CarMain> input = car->object().add<CarMain>();
};

TEST_F(CarInput, TheBackwardKeyBrakesAndThenReverses) {
    input->setKey("backward", true, true);
    body().setVelocity(kForward * 10.0f);
    runFrames(1);
    EXPECT_EQ(car->cachedInSpeed, 0);
    EXPECT_FLOAT_EQ(car->cachedBrake, 0.02f);
    body().setVelocity(kZero);
    runFrames(1);
    EXPECT_EQ(car->cachedInSpeed, -1);

    input->setKey("backward", true, false);  // by a finger that is no longer there
    runFrames(1);
    EXPECT_EQ(car->cachedInSpeed, 1);
}

TEST_F(CarInput, TiltSteersOutsideItsDeadZoneAndTheStickOverridesIt) {
    const Handle<TiltQuat> tilt = spawn<TiltQuat>();
    // The curve doubles its input up to 0.5. An x of -0.31 ends as a steering of -0.62, while 0.1
    // lies in the dead zone and gives 0.
    tilt->steerCurveMed = Curve::linear({{0, 0}, {0.5f, 1}});
    input::feed::acceleration({0.1f, -0.5f, -0.8f});
    runFrames(3);
    EXPECT_EQ(car->cachedInSteer, 0);
    input::feed::acceleration({-0.31f, -0.5f, -0.8f});
    runFrames(3);
    EXPECT_NEAR(tilt->rawXPos, -0.5, 1e-4);
    EXPECT_NEAR(car->cachedInSteer, -0.62, 1e-4);
    input::feed::padAxis(0, input::feed::PadAxis::StickX, 1);
    runFrames(1);
    EXPECT_EQ(car->cachedInSteer, 1);
}

TEST_F(CarInput, AResetRightsTheCarButNotTwiceInHalfASecond) {
    car->object().setEulerAngles({0, 90, 170});
    input->resetVehicle(false);
    input->resetVehicle(false);
    EXPECT_THAT(car->object().position(), IsNear(Vec3(600.5f, 1.6f, 600.5f), 0.001f));
    EXPECT_LT(angleBetween(car->object().rotation(), fromEuler(0, 90, 0)), 0.1f);
}

TEST_F(CarInput, OnlyAWholeTurnStartsACombo) {
    const Handle<Combo_Handler> combo = spawn<Combo_Handler>();
    input->combosEnabled = true;
    setWheelsDown(true);
    const auto scores = [&](Vec3 axis, int degrees) {
        // Lets a combo from the round before run out, or the next 64 degrees would seem to have
        // started one.
        runFor(3);
        for (int turned = 0; turned <= degrees; turned += 8) {
            car->object().setRotation(angleAxis(static_cast<float>(turned), axis));
            runFrames(1);
        }
        car->object().setRotation(kNoRotation);
        return combo->isComboRunning();
    };
    for (const Vec3& axis : {kRight, -kRight, kForward, -kForward}) {
        EXPECT_FALSE(scores(axis, 64));
        EXPECT_TRUE(scores(axis, 360));
    }
}

TEST_F(Hub, TheCatalogueTellsGoalsAndSurvivesABadStoredId) {
    const Handle<VehicleManager> catalogue = spawn<VehicleManager>();
    // A vehicle's id is its place in this list, so car is 1, and a stored 2 or -1 matches no
    // vehicle and reads as 0.
    catalogue->availableVehicles = {makeVehicle("first", kZero), car};
    car->myUnlockType = Motorcycle_Controller::UNLOCKTYPE::DISTANCE;
    car->myUnlockValue = 2500;
    for (const auto& [metres, driven] : {std::pair{0.0f, "0"}, {500.0f, "0.5"}, {2250.0f, "2.25"}}) {
        Instructor::setDistanceDriven(metres);
        EXPECT_FALSE(VehicleManager::isVehicleUnlocked(1));
        EXPECT_EQ(VehicleManager::vehicleUnlockString(1),
                  "Drive " + TT::blue(2) + "km to unlock! (" + TT::blue(driven) + "/" + TT::blue(2) + ")");
    }
    Instructor::setDistanceDriven(2500);
    EXPECT_TRUE(VehicleManager::isVehicleUnlocked(1));

    for (const auto& [stored, read] : {std::pair{1, 1}, {2, 0}, {-1, 0}}) {
        prefs::setInt("cached_vehicle_id", stored);
        EXPECT_EQ(VehicleManager::selectedVehicle(), read);
    }
}

}  // namespace
}  // namespace adeda
