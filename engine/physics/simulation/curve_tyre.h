#pragma once

#include "engine/physics/wheel_collider.h"

namespace adeda::physics {

/// The tyre of a wheel that goes by its friction curves and torques, for one step. Its spin, brake and grip
/// are solved together: a light wheel under a strong motor would otherwise shake itself apart.
class CurveTyre final : public Tyre {
public:
    CurveTyre(const WheelCollider& wheel, float treadSpeed, float lastForwardSlip, float lastSidewaysSlip);

    float forwardImpulse(const TyreContact& contact) const override;
    float sidewaysImpulse(const TyreContact& contact) const override;
    /// m/s, once the ground has answered with `forwardImpulse`.
    float treadSpeedAfter(float forwardImpulse) const;

private:
    struct Grip {
        float damping = 0;     ///< N per m/s of slip
        float maxImpulse = 0;  ///< N s

        Grip(const FrictionCurve& curve, float lastSlip);
        float impulse(const TyreAxis& axis, bool mayStick) const;
    };

    Grip forward_;
    Grip sideways_;
    float rimMass_;       ///< the wheel's inertia as a mass at its tread
    float momentum_;      ///< of that mass, with the motor's share
    float brakeImpulse_;  ///< the most that the brake can take from it
};

}  // namespace adeda::physics
