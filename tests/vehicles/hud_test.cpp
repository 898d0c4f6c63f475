/*
 * A car driven forward and then backward at 12 m/s must give the same unsigned reading: 12 * 3.6
 * is 43.2, shown as "43 km/h". One frame runs after each change so that the label is current.
 */
#include "engine/uikit/label.h"
#include "tests/support/driving_test.h"
#include "vehicles/hud/speedometer.h"

namespace adeda {
namespace {

using Gauges = DrivingTest;

TEST_F(Gauges, TheSpeedReadsTheSameBackward) {
    Motorcycle_Controller::setPlayerCar(car);
    const Handle<SceneObject> gauge = scene::create("speedometer");
    const Handle<Speedometer> speedometer = gauge->add<Speedometer>();
    speedometer->myLabel = gauge->add<Label>([](Label& label) { label.anchored = false; });
    for (const float speed : {12.0f, -12.0f}) {
        body().setVelocity(car->object().forward() * speed);
        runFrames(1);
        EXPECT_EQ(speedometer->myLabel->text(), "43 km/h") << speed << " m/s";
    }
}

}  // namespace
}  // namespace adeda
