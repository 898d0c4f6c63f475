#include "engine/carkit/car_controller.h"

namespace adeda {

ADEDA_COMPONENT(CarController);

namespace {

constexpr float kStep = time::kPhysicsStep;

// Engine and brakes
constexpr float kFadeRange = 4;      // m/s
constexpr float kTakeOffLift = 16;   // m/s²
constexpr float kEngineBraking = 2;  // m/s²; enough to park on a slope of 10°
constexpr float kHandbraking = 9;    // m/s²
/// The handbrake comes on slowly and lets go at once, so that a computer driver's dabs at it cost little.
constexpr float kHandbrakeRate = 3;  // 1/s

// Tyres
/// A car must be able to pull away, whatever friction it has been given.
constexpr float kLeastFriction = 0.8f;
constexpr float kMaxGrip = 45;              // m/s²
constexpr float kCorneringStiffness = 330;  // m/s² per radian of slip, at a slip multiplier of 1
constexpr float kCrawl = 0.5f;              // m/s
/// The share of the speed scrubbed off in a drift that is given back.
constexpr float kDriftCarry = 0.96f;
constexpr float kWidestDrift = 0.75f;  // sine of the slip angle beyond which it is a spin

// Steering
constexpr float kUsualLimitRatio = 0.5f;
constexpr float kQuickestLimitRatio = 0.1f;
constexpr float kLimitOffFactor = 0.9f;
constexpr float kExtraLock = 0.4f;    // at the quickest ratio
constexpr float kExtraGain = 8;       // likewise
constexpr float kTurnInRate = 5;      // locks a second
constexpr float kCentringRate = 8;    // locks a second
constexpr float kMaxYawRate = 1.35f;  // rad/s at the usual full lock
constexpr float kSteadyFrom = 3;      // m/s
constexpr float kSlipCorrection = 4;  // rad/s of yaw for each radian off the wanted slip angle

}  // namespace

float CarController::Tyres::grip(const TyreContact& contact) const {
    return std::min(friction * std::max(contact.load, minLoad), maxForce) * kStep;
}

float CarController::Tyres::forwardImpulse(const TyreContact& contact) const {
    const float toStop = -contact.forward.speed * contact.forward.mass;
    return clamp(moveTowards(driveForce * kStep, toStop, brakeForce * kStep), -grip(contact), grip(contact));
}

float CarController::Tyres::sidewaysImpulse(const TyreContact& contact) const {
    const float damping = corneringStiffness / std::max(std::abs(contact.forward.speed), kCrawl);
    return clamp(contact.sideways.dampedImpulse(damping, kStep), -grip(contact), grip(contact));
}

void CarController::onCreate() {
    body_ = get<Rigidbody>();
    Bounds hubs;
    for (const Wheel& wheel : wheels) {
        if (!wheel.collider) continue;
        wheel.collider->tyre = &tyres_;
        hubs.add(object().pointToLocal(wheel.collider->object().position()));
    }
    if (hubs.size().z <= 0) return;
    wheelbase_ = hubs.size().z;
    rearAxle_ = hubs.min.z;
}

void CarController::onDestroy() {
    for (const Wheel& wheel : wheels) {
        if (wheel.collider) wheel.collider->tyre = nullptr;
    }
}

float CarController::forwardSpeed() const {
    return body_ ? dot(body_->velocity(), object().forward()) : 0;
}

int CarController::groundedWheelCount() const {
    return static_cast<int>(std::ranges::count_if(
        wheels, [](const Wheel& wheel) { return wheel.collider && wheel.collider->isGrounded(); }));
}

void CarController::onPhysicsStep() {
    if (!body_) return;
    easeInputs();
    const float speed = forwardSpeed();
    const float curvature = wantedCurvature(length(body_->velocity()));
    steerAngle_ = std::atan(curvature * wheelbase_) * kRadToDeg;
    setTyres(speed);
    if (tyres_.driveForce != 0) body_->wake();
    if (body_->isSleeping()) return;

    const float footing = float(groundedWheelCount()) / kWheelCount;
    if (footing == 0) return;
    steadyYaw(speed, curvature, footing);
    carrySpeed(footing);
    if (takeOffSpeed > 0 && speed > takeOffSpeed && throttleInput > 0) {
        body_->addForce(kUp * kTakeOffLift, ForceMode::Acceleration);
    }
}

void CarController::easeInputs() {
    const float ratio = steerLimitRatio * (steerLimit ? 1 : kLimitOffFactor);
    const float quickness = inverseLerp(kUsualLimitRatio, kQuickestLimitRatio, ratio);
    const float lock = 1 + kExtraLock * quickness;
    // The gain is for computer drivers, who ask for a tenth of the lock in a bend that needs all of it.
    const float gain = lock + kExtraGain * std::pow(quickness, 6.0f);
    const float wanted = clamp(steerInput * gain, -lock, lock);
    const bool centring = (wanted - steering_) * steering_ < 0;
    steering_ = moveTowards(steering_, wanted, (centring ? kCentringRate : kTurnInRate) * lock * kStep);
    handbrake_ = std::min(clamp01(handbrakeInput), handbrake_ + kHandbrakeRate * kStep);
}

float CarController::wantedCurvature(float speed) const {
    const float tightest = std::tan(maxSteerAngle * kDegToRad) / wheelbase_;
    speed = std::max(speed, kCrawl);
    const float fullLock = std::min({tightest, kMaxYawRate / speed, corneringAcceleration / square(speed)});
    return clamp(steering_ * fullLock, -tightest, tightest);
}

float CarController::slipMultiplier() const {
    const float handbrakeTurn = square(handbrake_) * std::min(std::abs(steering_), 1.0f);
    return std::max(lerp(lateralSlip, 2 * maxLateralSlip, handbrakeTurn), 0.1f);
}

float CarController::driveForce(float speed) const {
    const float along = std::max(speed * sign(throttleInput), 0.0f);
    const float fromEngine = maxDriveForce * kConstantPowerFrom / std::max(along, kConstantPowerFrom);
    const float limit = throttleInput < 0 ? maxReverseSpeed : maxSpeed;
    const float held = std::max(square(handbrake_), clamp01(brakeInput / fullBrakeInput));
    return clamp(throttleInput, -1, 1) * std::min(fromEngine, launchAcceleration * body_->mass()) *
           clamp01((limit - along) / kFadeRange) * (1 - held);
}

float CarController::brakingDeceleration() const {
    const float pedal = brakeDeceleration * clamp01(brakeInput / fullBrakeInput);
    return std::max({pedal, kHandbraking * square(handbrake_), throttleInput == 0 ? kEngineBraking : 0});
}

void CarController::setTyres(float speed) {
    const float massOnTyre = body_->mass() / kWheelCount;
    tyres_.driveForce = driveForce(speed) / kWheelCount;
    tyres_.brakeForce = brakingDeceleration() * massOnTyre;
    tyres_.corneringStiffness = kCorneringStiffness / slipMultiplier() * massOnTyre;
    tyres_.friction = std::max(tyreFriction, kLeastFriction);
    tyres_.minLoad = minDownforce;
    tyres_.maxForce = kMaxGrip * massOnTyre;
    for (std::size_t i = 0; i < std::min<std::size_t>(wheels.size(), 2); ++i) {
        if (wheels[i].collider) wheels[i].collider->steerAngle = steerAngle_;
    }
}

// Left to its tyres a sliding car would swing like a pendulum. This turns it at the rate of the wanted path,
// and further or less until its tail is out by just the angle at which the tyres hold that path.
void CarController::steadyYaw(float speed, float curvature, float footing) {
    if (std::abs(speed) < kSteadyFrom) return;
    float wantedRate = speed * curvature;
    if (speed > 0) {
        const Vec3 tail =
            body_->pointVelocity(object().pointToWorld({0, body_->centreOfMass().y, rearAxle_}));
        const float slip = std::atan2(-dot(tail, object().right()), speed);
        const float wantedSlip =
            std::atan(square(speed) * curvature * slipMultiplier() / kCorneringStiffness);
        wantedRate += kSlipCorrection * (wantedSlip - slip);
    }
    const Vec3 up = object().up();
    const float most = steadyingPower * footing * kStep;
    const float change = clamp(wantedRate - dot(body_->angularVelocity(), up), -most, most);
    body_->setAngularVelocity(body_->angularVelocity() + up * change);
}

// Air drag is left out of jumps, so that their arcs are the same for every car.
void CarController::carrySpeed(float footing) {
    const Vec3 velocity = body_->velocity();
    const float speed = length(velocity);
    if (speed < kCrawl) return;
    float acceleration = -airDrag * square(speed);
    const float slipSine = std::abs(dot(velocity, object().right())) / speed;
    if (throttleInput > 0 && forwardSpeed() > 0 && slipSine < kWidestDrift) {
        const float slipTangent = slipSine / std::sqrt(1 - square(slipSine));
        const float sidePull = std::min(kCorneringStiffness / slipMultiplier() * slipTangent, kMaxGrip);
        const float drift = inverseLerp(defaultLateralSlip, maxLateralSlip, lateralSlip);
        acceleration += kDriftCarry * drift * footing * sidePull * slipSine;
    }
    body_->addForce(velocity * (acceleration / speed), ForceMode::Acceleration);
}

}  // namespace adeda
