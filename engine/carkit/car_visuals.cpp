/*
 * Poses the visible wheels each frame from what the controller and the wheel colliders report.
 * onCreate has to run first, since it finds the car and records the rest poses that onFrame builds
 * on. One eased angle serves both the front wheels and the steering wheel, so counter-steer shows
 * on both.
 */
#include "engine/carkit/car_visuals.h"

namespace adeda {

ADEDA_COMPONENT(CarVisuals);

namespace {

constexpr float kCounterSteer = -0.5f;
/// At speed the true angle is a degree or two, which nobody would see.
constexpr float kLeastShownLock = 0.6f;  // of the maximum angle
constexpr float kSteerEasing = 14;       // 1/s
constexpr float kDroopEasing = 20;       // 1/s
constexpr float kDegreesPerSecondPerRpm = 6;

}  // namespace

void CarVisuals::onCreate() {
    car_ = get<CarController>();
    if (steeringWheel) steeringWheelRest_ = steeringWheel->localRotation();
    for (int i = 0; i < wheelCount(); ++i) {
        if (car_->wheels[i].visual) looks_[i].restPosition = car_->wheels[i].visual->localPosition();
    }
}

// Gives 0 without a car, so that onCreate's loop never reaches into a null car_; the cap is the
// size of looks_.
int CarVisuals::wheelCount() const {
    return car_ ? std::min(static_cast<int>(car_->wheels.size()), CarController::kWheelCount) : 0;
}

void CarVisuals::onFrame() {
    if (!car_) return;
    const float steering = clamp(car_->steering(), -1, 1);
    // With a maximum of 35 degrees, full steering shows at least 35 * 0.6 = 21 degrees, even if
    // the true angle is 2.
    const float size =
        std::max(std::abs(car_->steerAngle()), std::abs(steering) * car_->maxSteerAngle * kLeastShownLock);
    const float wanted = size * sign(steering) * (car_->counterSteerVisuals ? kCounterSteer : 1);
    shownSteerAngle_ = lerp(shownSteerAngle_, wanted, kSteerEasing * time::delta());

    for (int i = 0; i < wheelCount(); ++i)
        showWheel(car_->wheels[i], looks_[i], i < 2 ? shownSteerAngle_ : 0);
    if (steeringWheel) {
        const float turn = shownSteerAngle_ / car_->maxSteerAngle * steeringWheelLock;
        steeringWheel->setLocalRotation(steeringWheelRest_ * angleAxis(-turn, kForward));
    }
}

void CarVisuals::showWheel(const CarController::Wheel& wheel, WheelLook& look, float steerAngle) {
    if (!wheel.collider || !wheel.visual) return;
    const float hub = wheel.collider->hubOffset();
    // Taking the larger lets a wheel rise over a bump at once but sink back gradually.
    look.lift = std::max(hub, lerp(look.lift, hub, kDroopEasing * time::delta()));
    // One rpm is 360 / 60 = 6 degrees a second. Wrapping keeps the float small and thus precise.
    look.spin = repeat(look.spin + wheel.collider->rpm() * kDegreesPerSecondPerRpm * time::delta(), 360);
    wheel.visual->setLocalPose(look.restPosition + kUp * look.lift, fromEuler(look.spin, steerAngle, 0));
}

}  // namespace adeda
