/*
 * Steers a vehicle whose wheels have left the ground, in two ways. updateAirCorrection keeps a
 * timer and, while it lasts, has levelOut turn the body back towards level. fly() sets the inputs
 * and currentPitchPercent first, because applyThrust and applyAttitude read them, and then reworks
 * velocity and spin, either for a flying vehicle (canFly) or for a car that gets the short landing
 * assist. temporaryFlight decides when that assist is due, and while it is due the levelling timer
 * gets no top-up.
 */
#include "engine/base/log.h"
#include "engine/carkit/car_controller.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "races/competitor/competitor.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr float kGravity = 9.8f;
constexpr float kAirtimeBeforeLevelling = 0.24f;  // s
constexpr float kAirtimeBeforeAssist = 0.8f;
constexpr float kSettleAfterUnstick = 2;
constexpr float kStraightEnough = 0.9f;  // cosine between nose and flight path
constexpr float kAssistShare = 0.25f;    // of a flying vehicle's pitch and thrust
constexpr float kAssistGravity = 8;      // times the real one

}  // namespace

// Air correction

void Motorcycle_Controller::updateAirCorrection() {
    // Less than a step's worth: it buys one correction, and is topped up for as long as the car is in the
    // air.
    if (!isBike && !canFly && timeOffGround > kAirtimeBeforeLevelling && !temporaryFlight())
        airCorrectTimer += 0.01f;
    if (RaceManager::currentRace && (isCinematic() || isInTakedown())) airCorrectTimer = -1;
    if (airCorrectTimer <= -1) return;

    // From the resting value of -1 a top-up gives -0.99, which passes the test above. This step
    // takes it below -1 again, the next line puts it back to -1, and levelOut still runs once.
    airCorrectTimer -= time::kPhysicsStep;
    if (airCorrectTimer <= -1 || isGrounded()) airCorrectTimer = -1;
    levelOut();
}

void Motorcycle_Controller::levelOut() {
    const float roll = getRollDegrees();
    const float pitch = getPitchDegrees();
    const bool rolled = std::abs(roll) > airCorrectZThreshB;
    const bool pitched = std::abs(pitch) > airCorrectXThreshB;

    Vec3 spin;
    if (rolled) spin -= object().forward() * (airCorrectZForceB * roll / airCorrectXCoeffB);
    if (pitched) spin -= object().right() * (airCorrectXForceB * pitch / airCorrectXCoeffB);
    // This replaces the whole spin, yaw included, instead of adding to it. With both angles inside
    // their thresholds the body keeps the spin it has.
    if (rolled || pitched) body->setAngularVelocity(spin);
    if (isPlayerCar() && input::keyHeld(Key{'j'})) log::info(" P R {} {}", pitch, roll);
}

// Flight

bool Motorcycle_Controller::temporaryFlight() const {
    if (!competitor || !RaceManager::currentRace) return false;
    if (isFlashing() || isCinematic() || competitor->isWaitingForRestore()) return false;
    // A cosine of 0.9 allows about 26 degrees between nose and flight path, so a car that slides
    // or tumbles through the air gets no assist.
    return timeOffGround >= kAirtimeBeforeAssist && competitor->timeSinceUntick >= kSettleAfterUnstick &&
           dot(normalized(velocity()), object().forward()) >= kStraightEnough;
}

void Motorcycle_Controller::foldWings() {
    if (!canFly) return;
    canFly = false;
    if (const Handle<CarController> car = get<CarController>()) car->takeOffSpeed = 0;
    forwardFlyForce = kUsualFlyForce;  // it also drives the landing assist
}

void Motorcycle_Controller::fly() {
    // Without wings a fixed quarter stands in for the pedals, so the landing assist does not
    // depend on what the driver presses.
    input_vert = canFly ? cachedInSpeed + cachedBrake : kAssistShare;
    input_handbrake = canFly ? cachedHandbrake : 0;
    currentPitchPercent = inverseLerp(liftThreshStart, liftThreshEnd, twoSpeedClamped());

    applyThrust();
    const Vec3 before = velocity();
    if (canFly) {
        body->setVelocity(before * (1 - clamp01(currentPitchPercent * linearDampingValue)));
    } else {
        // Bends the flight path towards the nose. At 50 m/s straight along it the car keeps 10 +
        // 39 = 49 m/s, and it loses more the further the two directions are apart.
        const Vec3 alongNose = 0.2f * before + 0.78f * length(before) * object().forward();
        body->setVelocity(alongNose - kUp * (kGravity * time::kPhysicsStep * kAssistGravity));
    }
    applyAttitude();
    if (canFly) {
        const float lift = currentPitchPercent * kGravity * speedPercentClamped() * antigravMultiplier;
        // The cap keeps lift from exceeding 9.8, so lift alone can hold the vehicle up but not
        // make it climb.
        body->addForce(kUp * std::min(lift, kGravity), ForceMode::Acceleration);
    }
}

void Motorcycle_Controller::applyThrust() {
    float engineTargetValue = currentPitchPercent - 0.8f * input_handbrake;
    if (!canFly) engineTargetValue *= kAssistShare;
    // A steep nose costs thrust in either direction: at half of pitchMaxAngle a target of 1 drops
    // to 0.8. The floor at zero keeps handbrake and pitch from turning the target negative.
    engineTargetValue =
        std::max(0.0f, engineTargetValue - 0.4f * std::abs(getPitchDegrees() / pitchMaxAngle));

    const float onWheels = -input_vert * engineTargetValue * (input_vert > 0 ? 0.1f : 1);
    const float engineTargetPercent = isAllUnGrounded() ? engineTargetValue : onWheels;
    const float thrust = time::kPhysicsStep * forwardFlyForce * engineTargetPercent;
    body->addForce(object().forward() * thrust, ForceMode::Acceleration);
}

void Motorcycle_Controller::applyAttitude() {
    const float authority = currentPitchPercent;
    const float pitchGain = authority * externalPitchSpeed * 0.5f;
    const float rollGain = authority * externalRollSpeed * 0.5f;
    const float pitchTargetAngle = pitchMaxAngle * input_vert * authority;
    const float rollTargetAngle = rollMaxAngle * -cachedInSteer * authority;

    Vec3 spin = body->angularVelocity() * (1 - clamp01(authority * rotationalDampingValue));
    // The correction grows with the distance from the target angle. With full authority and an
    // input of 0.5 the target is half of pitchMaxAngle, so a level vehicle gains half of
    // pitchGain, and nothing once it is there.
    spin += object().right() * (pitchGain * (pitchTargetAngle - getPitchDegrees()) / pitchMaxAngle);
    spin += object().forward() * (rollGain * (rollTargetAngle - getRollDegrees()) / rollMaxAngle);
    if (std::abs(cachedInSteer) > 0.1f && isAllUnGrounded()) {
        spin += object().right() * (0.1f * pitchGain * cachedInSteer);
        spin += object().up() * (authority * externalYawSpeed * 1.5f * -cachedInSteer);
    }
    body->setAngularVelocity(spin);
}

}  // namespace adeda
