/*
 * Treats the wheel as a mass sliding along at its tread, so that motor, brake and ground can be
 * weighed against each other as impulses. The constructor sums up the spin and the motor's share,
 * forwardImpulse finds what the ground answers, and treadSpeedAfter turns that answer into the
 * spin left after the step.
 */
#include "engine/physics/simulation/curve_tyre.h"

namespace adeda::physics {
namespace {

constexpr float kStep = time::kPhysicsStep;
constexpr float kMotorShareOfGrip = 0.9f;
constexpr float kMotorFadeRange = 4;  // m/s
/// Below this a tyre that does not roll holds fast, as a curve through zero would let it creep downhill.
constexpr float kStickingSpeed = 0.5f;  // m/s

float motorForce(const WheelCollider& wheel, float treadSpeed) {
    const FrictionCurve& curve = wheel.forwardFriction;
    // The motor stays at 90 % of the peak grip, and fades out over the last 4 m/s below its speed
    // limit: 2 m/s short of it, half is left.
    const float limit = kMotorShareOfGrip * curve.force(curve.extremumSlip);
    const float fade = clamp01((WheelCollider::kMotorSpeedLimit - std::abs(treadSpeed)) / kMotorFadeRange);
    return clamp(wheel.motorTorque / wheel.radius, -limit, limit) * fade;
}

}  // namespace

// Damping is the slope of a straight line from zero to the curve's peak. The cap follows the curve
// beyond the peak once the last slip has passed it.
CurveTyre::Grip::Grip(const FrictionCurve& curve, float lastSlip)
    : damping(curve.force(curve.extremumSlip) / curve.extremumSlip),
      maxImpulse(curve.force(std::max(std::abs(lastSlip), curve.extremumSlip)) * kStep) {}

// Sticking asks for the impulse that stops the tyre outright; the grip caps it either way.
float CurveTyre::Grip::impulse(const TyreAxis& axis, bool mayStick) const {
    const float wanted = mayStick ? -axis.speed * axis.mass : axis.dampedImpulse(damping, kStep);
    return clamp(wanted, -maxImpulse, maxImpulse);
}

CurveTyre::CurveTyre(const WheelCollider& wheel, float treadSpeed, float lastForwardSlip,
                     float lastSidewaysSlip)
    : forward_(wheel.forwardFriction, lastForwardSlip),
      sideways_(wheel.sidewaysFriction, lastSidewaysSlip),
      rimMass_(std::max(wheel.mass, 0.1f) / 2),
      momentum_(rimMass_ * treadSpeed + motorForce(wheel, treadSpeed) * kStep),
      brakeImpulse_(std::abs(wheel.brakeTorque) / wheel.radius * kStep) {}

float CurveTyre::forwardImpulse(const TyreContact& contact) const {
    const TyreAxis& ground = contact.forward;
    // Supposes first that the brake locks the wheel. If it can take up all the momentum that the
    // ground leaves, the guess holds.
    const float whenLocked = forward_.impulse(ground, std::abs(ground.speed) < kStickingSpeed);
    const float toBrake = momentum_ - whenLocked;
    if (std::abs(toBrake) <= brakeImpulse_) return whenLocked;

    // With a momentum of 50, 10 of it answered by the ground, a brake impulse of 15 and a rim of
    // 10 kg, 40 is too much to brake, and the tread runs on at 3.5 m/s.
    const float treadSpeed = (momentum_ - sign(toBrake) * brakeImpulse_) / rimMass_;
    // Ground and rim both give way, so the push feels their reduced mass: 300 kg against 10 kg
    // makes 9.7 kg.
    return forward_.impulse({ground.speed - treadSpeed, 1 / (1 / ground.mass + 1 / rimMass_)}, false);
}

float CurveTyre::sidewaysImpulse(const TyreContact& contact) const {
    const float speed = std::max(std::abs(contact.forward.speed), std::abs(contact.sideways.speed));
    return sideways_.impulse(contact.sideways, speed < kStickingSpeed);
}

float CurveTyre::treadSpeedAfter(float forwardImpulse) const {
    // The brake stops the spin but never reverses it, so a locked wheel ends at exactly 0.
    return moveTowards(momentum_ - forwardImpulse, 0, brakeImpulse_) / rimMass_;
}

}  // namespace adeda::physics
