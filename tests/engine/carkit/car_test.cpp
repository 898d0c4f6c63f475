/*
 * Puts a whole car on hand-built ground, lets simulated time run, and checks the body's motion and
 * the collisions it reports. The ground is laid once per test; `place` then swaps in a fresh car,
 * body and witness, so the rounds of a loop share the ground but start with empty records. Driver
 * input is written straight into the controller's fields between the calls that advance time.
 */
#include "engine/carkit/car_audio.h"
#include "engine/carkit/car_damage.h"
#include "engine/carkit/car_visuals.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"
#include "tests/support/physics_scenes.h"

namespace adeda {
namespace {

using namespace testing_ground;

class Car : public EngineTest {
protected:
    // The old car goes at once, so it cannot collide with its successor. Speed runs along the
    // car's own nose, because forward is turned by `rotation` first.
    void place(Vec3 position = kZero, Quat rotation = kNoRotation, float speed = 0) {
        if (car) destroyNow(car->object());
        car = addCar(position, rotation);
        body = car->get<Rigidbody>();
        body->setVelocity(rotation * kForward * speed);
        witness = car->object().add<Witness>();
    }

    Handle<CarController> car;
    Handle<Rigidbody> body;
    Handle<Witness> witness;
};

TEST_F(Car, WakesAndPullsAwayWithoutAnyTyreFriction) {
    addFloor();
    place();
    runFor(2);
    EXPECT_TRUE(body->isSleeping());
    EXPECT_NEAR(body->position().y, 0, 0.01);
    car->tyreFriction = 0;
    car->throttleInput = 1;
    runFor(2);
    EXPECT_GT(car->forwardSpeed(), 10);
}

TEST_F(Car, HoldsOnASlopeFacingAnyWay) {
    const Quat slope = fromEuler(-10, 0, 0);
    // The block is 2 thick and its centre lies one unit below the origin along the slope's own
    // down, so its tilted top passes through the origin, where the cars are placed.
    addBlock(slope * -kUp, {100, 2, 100}, slope);
    for (const float yaw : {0, 90, 180}) {
        place(kZero, slope * fromEuler(0, yaw, 0));
        runFor(10);
        EXPECT_LT(length(body->position()), 0.1) << yaw;
    }
}

TEST_F(Car, ClimbsAKerbAtAnySpeedWithoutTouchingIt) {
    addFloor();
    // The near face stands at 205 - 200 = 5 and the top at 0.075 + 0.075 = 0.15, the height the
    // body must end at.
    addBlock({0, 0.075f, 205}, {400, 0.15f, 400});
    for (const auto& [speed, yaw] : {std::pair(0.0f, 0.0f), {15, 50}, {45, 0}}) {
        place(kZero, fromEuler(0, yaw, 0), speed);
        car->throttleInput = speed > 0 ? 1 : 0.15f;
        runFor(4);
        EXPECT_NEAR(body->position().y, 0.15, 0.02) << speed;
        // Wheel contacts are not told to the car's own witness, so a record here would mean that
        // some other part struck the kerb.
        EXPECT_TRUE(witness->begun.empty()) << speed;
    }
}

TEST_F(Car, CrossesSeamsWithinAndBetweenMeshesWithoutAJolt) {
    for (int i = 0; i < 8; ++i) addSheet({880, 0, 800 + 30 * float(i)}, {40, 0, 0}, {0, 0, 30}, 10);
    place({900, 0, 804}, kNoRotation, 40);
    car->throttleInput = 1;
    for (int frame = 0; frame < 300; ++frame) {
        runFrames(1);
        if (frame < 2) continue;
        ASSERT_EQ(car->groundedWheelCount(), 4) << frame;
        ASSERT_LT(std::abs(body->velocity().y), 0.05) << frame;
    }
}

TEST_F(Car, AtFiftyMetresASecondNothingIsPassedUnnoticed) {
    addSheet({-50, 0, -50}, {100, 0, 0}, {0, 0, 100}, 8);
    addSheet({-50, 0, 30}, {100, 0, 0}, {0, 20, 0}, 8);
    // Cars facing ahead cross the thin trigger at 10 and meet the sheet at 30; those turned about
    // meet this 0.1 thick block at -30 and cross no trigger.
    addBlock({0, 10, -30}, {100, 20, 0.1f});
    addBlock({0, 2, 10}, {100, 4, 0.2f})->setTrigger(true);
    // Shifting the start by part of a metre changes where the steps fall relative to the thin
    // obstacles.
    for (const float start : {0.0f, 0.3f, 0.7f}) {
        for (const float yaw : {0, 25, 180, 205}) {
            place({0, 0, start}, fromEuler(0, yaw, 0), 50);
            runFor(1);
            EXPECT_LT(std::abs(body->position().z), 29.2) << yaw;
            EXPECT_EQ(witness->entered.size(), yaw < 90 ? 1u : 0u) << yaw;
            const Collision& hit = witness->begun.at(0);
            // At a yaw of 25 the speed into the wall is 50 * cos(25) = 45.3, so 40 still demands
            // nearly the full closing speed.
            EXPECT_GT(dot(hit.relativeVelocity, hit.contacts.front().normal), 40) << yaw;
        }
        for (const Vec3& attitude : {kZero, Vec3(0, 0, 180), Vec3(70, 0, 40)}) {
            place({0, 20 + start, 0}, fromEuler(attitude));
            body->setVelocity({0, -50, 0});
            runFor(2);
            EXPECT_GT(body->worldCentreOfMass().y, 0.2);
        }
    }
}

TEST_F(Car, GlancesOffAWallAndKeepsGoing) {
    addFloor();
    addSheet({6, 0, -10}, {0, 0, 300}, {0, 3, 0}, 30);
    // Sixty blocks of 5 m laid end to end give this side a joint every 5 m to snag on, with the
    // inner face at -6 to match the sheet at 6.
    for (int i = 0; i < 60; ++i) addBlock({-6.5f, 0.5f, 5 * float(i)}, {1, 1, 5});
    for (const float yaw : {10, 30, -10, -30}) {
        place(kZero, fromEuler(0, yaw, 0), 35);
        car->throttleInput = 1;
        runFor(1);
        car->steerInput = sign(yaw) * 0.3f;  // and leans on it
        runFor(2);
        EXPECT_FALSE(witness->begun.empty());
        // At a yaw of 30 the part of 35 that runs along the wall is 30.3, so little may be lost to
        // the scrape.
        EXPECT_GT(body->velocity().z, 28) << yaw;
        EXPECT_GT(car->object().up().y, 0.95) << yaw;
    }
}

TEST_F(Car, TellsTheGroundOfItsWheelsButNotItself) {
    const Handle<Witness> mud = addFloor()->object().add<Witness>();
    place(kZero, kNoRotation, 10);
    runFor(0.5);
    ASSERT_EQ(mud->begun.size(), 4u);
    EXPECT_NEAR(mud->begun.front().relativeVelocity.z, 10, 0.5);
    EXPECT_GT(mud->stays, 40);
    EXPECT_TRUE(witness->begun.empty());
}

TEST_F(Car, ShiftsThroughItsGearsAndCounterSteersInASlide) {
    addFloor();
    place();
    const Handle<CarAudio> audio = car->object().add<CarAudio>();
    car->object().add<CarVisuals>();
    // Gives the wheel's axle direction in its parent's space; the sign of its z tells which way
    // the wheel is seen to turn.
    const auto shownSteering = [&] { return car->wheels[0].visual->localRotation() * kRight; };
    car->throttleInput = 1;
    runFor(20);
    EXPECT_EQ(audio->gear(), audio->gearCount);
    EXPECT_LT(audio->skidRatio(), 0.01);
    car->steerInput = 1;
    runFor(1);
    EXPECT_LT(shownSteering().z, -0.1);
    car->lateralSlip = car->maxLateralSlip;
    car->counterSteerVisuals = true;
    runFor(1);
    EXPECT_GT(shownSteering().z, 0.1);
    EXPECT_GT(audio->skidRatio(), 0.8);
}

TEST_F(Car, DentsACopyOfItsMeshAndIsRepaired) {
    addFloor();
    addBlock({0, 2, 10}, {20, 4, 1});
    place(kZero, kNoRotation, 25);
    const Handle<MeshRenderer> nose = car->object().addChild("nose", {0, 0.85f, 1.6f})->add<MeshRenderer>();
    // Keeps a reference to the undented mesh, so the test can tell a dented copy from damage to
    // the mesh itself.
    const Ref<Mesh> shared = nose->sharedMesh = Mesh::cube();
    const std::vector<Vec3> before = shared->vertices();
    const Handle<CarDamage> damage = car->object().add<CarDamage>();
    damage->panels = {nose};
    runFor(1);
    EXPECT_NE(nose->sharedMesh->vertices(), before);
    EXPECT_EQ(shared->vertices(), before);
    damage->repair();
    EXPECT_TRUE(nose->sharedMesh == shared);
}

}  // namespace
}  // namespace adeda
