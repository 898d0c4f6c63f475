#pragma once

#include <array>

#include "engine/carkit/car_controller.h"

namespace adeda {

/// Spins, steers and springs the visible wheels of the car on its object, and turns the steering wheel.
class CarVisuals : public Component {
public:
    /// Turns about its own Z axis. May be null.
    Handle<SceneObject> steeringWheel;
    float steeringWheelLock = 100;  ///< degrees at full lock

    void storedFields(Fields& f) override { f(steeringWheel, steeringWheelLock); }
    void onCreate() override;
    void onFrame() override;

private:
    struct WheelLook {
        Vec3 restPosition;
        float spin = 0;  ///< degrees
        float lift = 0;  ///< m
    };

    int wheelCount() const;
    static void showWheel(const CarController::Wheel& wheel, WheelLook& look, float steerAngle);

    Handle<CarController> car_;
    std::array<WheelLook, CarController::kWheelCount> looks_;
    Quat steeringWheelRest_;
    float shownSteerAngle_ = 0;
};

}  // namespace adeda
