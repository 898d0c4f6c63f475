#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace adeda {

/// Drives a four-wheeled body the arcade way: the steering asks for a turn, the tyres bend the path, and a
/// steadying hand on the yaw keeps the car at the slip angle which that turn needs. See docs/handling.md.
class CarController : public Component {
public:
    struct Wheel {
        Handle<WheelCollider> collider;
        Handle<SceneObject> visual;
        void storedFields(Fields& f) { f(collider, visual); }
    };
    static constexpr int kWheelCount = 4;
    /// Front left, front right, rear left, rear right. All are driven; the handbrake works on all too.
    std::vector<Wheel> wheels;

    // Inputs

    float throttleInput = 0;   ///< -1..1
    float steerInput = 0;      ///< -1..1, positive to the right
    float brakeInput = 0;      ///< 0..1
    float handbrakeInput = 0;  ///< 0..1

    // Engine and brakes

    static constexpr float kConstantPowerFrom = 2.5f;  // m/s
    /// N up to that speed; beyond it the force falls as the speed rises.
    float maxDriveForce = 48000;
    float launchAcceleration = 11;  ///< m/s², the most that any power gives
    float airDrag = 0.0016f;        ///< m/s² per (m/s)²
    float maxReverseSpeed = 12;     ///< m/s
    float maxSpeed = 48.5f;         ///< m/s, where the drive has faded out, whatever the power
    float brakeDeceleration = 14;   ///< m/s²
    float fullBrakeInput = 1;       ///< the pedal travel at which that is reached
    /// m/s from which wings lift the car off the road under throttle; 0 without wings.
    float takeOffSpeed = 0;

    // Tyres

    float tyreFriction = 2;  ///< scales the grip of every tyre
    float minDownforce = 0;  ///< N; the least load that a tyre on the ground grips with
    /// How far the car must slide for the same side force: `defaultLateralSlip` grips, the maximum drifts.
    float lateralSlip = 1;
    float defaultLateralSlip = 1;
    float maxLateralSlip = 5.6f;

    // Steering

    float maxSteerAngle = 35;          ///< degrees
    float corneringAcceleration = 26;  ///< m/s² that full lock asks for at the usual limit ratio
    /// The limit takes lock away as speed rises. Without it there is a little more, never enough to spin.
    bool steerLimit = true;
    /// 0.5 is usual. Less means quicker steering and somewhat more of it.
    float steerLimitRatio = 0.5f;
    /// The wheels are shown at -0.5 times the steering angle, as in a drift.
    bool counterSteerVisuals = false;
    /// rad/s² with which the tyres swing the car back onto its path; a hard knock still turns it.
    float steadyingPower = 7;

    /// Degrees, of the front wheels.
    float steerAngle() const { return steerAngle_; }
    /// The steering after easing, as a share of the usual full lock.
    float steering() const { return steering_; }
    float forwardSpeed() const;
    int groundedWheelCount() const;
    /// 0..1, how far the handbrake has come on.
    float handbrake() const { return handbrake_; }

    void storedFields(Fields& f) override {
        f(wheels, maxDriveForce, launchAcceleration, airDrag, maxReverseSpeed, brakeDeceleration,
          fullBrakeInput, takeOffSpeed, maxSpeed, tyreFriction, defaultLateralSlip, maxLateralSlip,
          maxSteerAngle, corneringAcceleration, steerLimit, steerLimitRatio, steadyingPower);
    }
    void onCreate() override;
    void onPhysicsStep() override;
    void onDestroy() override;

private:
    /// What each of the four tyres is to do in this step.
    struct Tyres final : Tyre {
        float driveForce = 0;          ///< N
        float brakeForce = 0;          ///< N
        float corneringStiffness = 0;  ///< N per radian of slip
        float friction = 0;
        float minLoad = 0;   ///< N
        float maxForce = 0;  ///< N

        float grip(const TyreContact& contact) const;
        float forwardImpulse(const TyreContact& contact) const override;
        float sidewaysImpulse(const TyreContact& contact) const override;
    };

    void easeInputs();
    float wantedCurvature(float speed) const;
    float slipMultiplier() const;
    float driveForce(float speed) const;
    float brakingDeceleration() const;
    void setTyres(float speed);
    void steadyYaw(float speed, float curvature, float footing);
    void carrySpeed(float footing);

    Handle<Rigidbody> body_;
    Tyres tyres_;
    float wheelbase_ = 2.7f;
    float rearAxle_ = -1.35f;  ///< local Z
    float steering_ = 0;
    float steerAngle_ = 0;
    float handbrake_ = 0;
};

}  // namespace adeda
