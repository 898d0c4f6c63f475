/*
 * Tests the following camera by what it would show. GameCamera records the car's position in
 * camera space at each Draw stage, and its cases check that the car holds steady, sits at the
 * right distance, and comes back into view after an intro shot. GarageOrbit has no vehicle; it
 * feeds finger touches and compares the angle aimed for with the angle in view.
 */
#include "engine/input/input_feed.h"
#include "engine/scene/loop.h"
#include "tests/support/driving_test.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/car_main.h"

namespace adeda {
namespace {

class GameCamera : public DrivingTest {
protected:
    GameCamera() {
        camera->add<Rigidbody>()->setKinematic(true);
        camera->add<Camera>();
        camera->add<CamSmoothFollow>();
        camera->add<CameraSwitch>()->startCamera = 1;
        const Handle<CarMain> input = car->object().add<CarMain>();
        // One child at the seat serves as both targets, so in the interior view the camera stands
        // at kSeat and the car's origin appears at -kSeat.
        input->dashTarget = input->followTarget = car->object().addChild("dash", kSeat);
        car->regularChaseDistance = 5;
        loop::addSystem(loop::Stage::Draw,
                        [this] { drawnCar = camera->pointToLocal(car->object().position()); });
        runFrames(1);
        car->sendToCamera(true);
        runFrames(1);
    }

    /// How far the car, as drawn, wanders in the camera's view over a second at full speed.
    float shake(int framesPerSecond) {
        body().setVelocity(kForward * 45.0f);
        Bounds seen;
        // Five seconds let the camera settle after the change of speed or view, and the sixth is
        // measured: at 30 frames a second that is frames 150 to 179.
        for (int frame = 0; frame < 6 * framesPerSecond; ++frame) {
            runtime.runFrame(1.0 / framesPerSecond);
            if (frame >= 5 * framesPerSecond) seen.add(drawnCar);
        }
        return length(seen.size());
    }

    static constexpr Vec3 kSeat{0, 1, 0};
    Handle<SceneObject> camera = scene::create("camera");
    Vec3 drawnCar;
};

TEST_F(GameCamera, BothViewsAreSteadyAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) EXPECT_LT(shake(rate), 0.005f) << "chase view at " << rate;
    EXPECT_NEAR(drawnCar.z, 8.4, 0.5);  // the vehicle's own distance, and the lag at this speed
    CameraSwitch::Instance->doCameraSwitch(false);
    for (const int rate : {30, 60, 144}) EXPECT_LT(shake(rate), 0.005f) << "interior view at " << rate;
    EXPECT_THAT(drawnCar, IsNear(-kSeat, 0.005f));
}

TEST_F(GameCamera, AnIntroShotHoldsUntilItsTimeIsUp) {
    const Handle<SceneObject> vantage = scene::create("vantage", {500, 20, 500});
    CamSmoothFollow::doIntro(vantage, vantage);
    runFor(3.8);
    // The shot drifts along x at 0.4 a second: after 3.8 s it is 1.52 from the vantage, at 498.48.
    EXPECT_THAT(camera->position(), IsNear(Vec3(500 - 0.4f * 3.8f, 20, 500), 0.05f));
    runFor(9);
    EXPECT_LT(distance(camera->position(), car->object().position()), 7);
}

TEST_F(GameCamera, AHandOverEndsAnIntroInTheInteriorViewToo) {
    CameraSwitch::Instance->doCameraSwitch(false);
    const Handle<SceneObject> vantage = scene::create("vantage");
    CamSmoothFollow::doIntro(vantage, vantage);
    runFrames(5);
    // This vantage lies at the origin, and in the interior view the camera stands on it without
    // the drift.
    EXPECT_EQ(camera->position(), kZero);
    car->sendToCamera(false);
    runFrames(2);
    EXPECT_THAT(drawnCar, IsNear(-kSeat, 0.005f));
}

TEST_F(GameCamera, ItLooksFromTheFrontWhileReversing) {
    setWheelsDown(true);
    body().setVelocity(kForward * -6.0f);
    runFor(6);
    EXPECT_GT(car->object().pointToLocal(camera->position()).z, 8);
    EXPECT_NEAR(drawnCar.x, 0, 0.05);
    EXPECT_GT(drawnCar.z, 8);
}

/// The garage: no vehicle to follow, and a view that the player turns with a finger.
class GarageOrbit : public EngineTest {
protected:
    GarageOrbit() {
        spawn<GameManager>()->setEnabled(false);
        GameManager::setPlayerInGarage(true);
        runFrames(1);
    }

    // The angle being aimed for; orbitOffset, the one in view, follows after it.
    float goal() const { return chase->orbitOffsetTarg; }

    /// Degrees through which the view turns over the seconds, each frame's turn taken the short way.
    float viewTurning(double seconds) {
        float turned = 0;
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            const float before = CamSmoothFollow::orbitOffset;
            runFrames(1);
            turned += std::abs(deltaAngle(before, CamSmoothFollow::orbitOffset));
        }
        return turned;
    }

    Handle<CamSmoothFollow> chase = spawn<CamSmoothFollow>("camera");
};

TEST_F(GarageOrbit, OnlyTheFirstFingerTurnsTheViewAndOnlyUntilItLifts) {
    using namespace input::feed;
    fingerDown(0, {600, 400});
    runFrames(1);
    fingerMove(0, {700, 400});
    runFrames(1);
    const float dragged = goal();
    // Half a degree to the pixel, against the drag: 100 to the right gives -50.
    EXPECT_NEAR(dragged, -50, 1);

    fingerDown(1, {100, 400});
    runFrames(1);
    fingerMove(1, {150, 400});
    runFrames(1);
    EXPECT_FLOAT_EQ(goal(), dragged) << "a second finger, on a button";
    fingerMove(0, {720, 400});
    runFrames(1);
    EXPECT_FLOAT_EQ(goal(), dragged - 10);

    fingerUp(1);
    fingerUp(0);
    runFrames(1);
    fingerDown(0, {100, 400});
    runFrames(1);
    // Measured from the old finger's 720, the touch at 100 would turn the goal by 310 degrees.
    EXPECT_FLOAT_EQ(goal(), dragged - 10) << "a new touch is no drag from where the last one lifted";
    fingerMove(0, {120, 400});
    runFrames(1);
    EXPECT_FLOAT_EQ(goal(), dragged - 20);
}

TEST_F(GarageOrbit, TheViewComesBackTheShortWayRound) {
    using namespace input::feed;
    CamSmoothFollow::orbitAutoResetCountdown = -1;
    for (int sweep = 0; sweep < 2; ++sweep) {
        fingerDown(0, {100, 400});
        runFrames(1);
        // Each sweep covers 1000 pixels and turns the goal by -500, so two make about -1000. That
        // is 80 degrees from rest the short way, but nearly three turns if unwound.
        for (float x = 150; x <= 1100; x += 50) {
            fingerMove(0, {x, 400});
            runFrames(1);
        }
        fingerUp(0);
        runFrames(1);
    }
    EXPECT_LT(goal(), -720) << "dragged round two turns";
    runFor(2.5);
    // At -1 no reset is pending any more: the 2.5 s have used up the countdown, so the view is
    // already free to return.
    ASSERT_EQ(CamSmoothFollow::orbitAutoResetCountdown, -1);
    EXPECT_LE(viewTurning(15), 180 + 15) << "half a turn at most, and 15 s of the automatic turn";

    // The automatic turn, as it passes a whole turn.
    chase->autoRotateyThingie = 359.5f;
    // Both angles start half a degree short of a whole turn, and passing it must not send the view
    // back round by some 359 degrees.
    CamSmoothFollow::orbitOffset = 359.5f;
    EXPECT_LT(viewTurning(2), 5);
}

}  // namespace
}  // namespace adeda
