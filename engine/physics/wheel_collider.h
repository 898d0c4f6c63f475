#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/tyre.h"

namespace adeda {

namespace physics {
class WheelSolver;
}

/// Tyre force against slip speed, whatever the load: up to the extremum, on to the asymptote, then level.
struct FrictionCurve {
    static constexpr bool kPlainData = true;

    float extremumSlip = 2;       ///< m/s
    float extremumValue = 7500;   ///< N at stiffness 1
    float asymptoteSlip = 2;      ///< m/s
    float asymptoteValue = 7500;  ///< N at stiffness 1
    float stiffness = 1;

    float force(float slip) const;
};

struct WheelHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float forwardSlip = 0;   ///< m/s by which the tread outruns the ground
    float sidewaysSlip = 0;  ///< m/s, positive to the right
    float force = 0;         ///< N of load
};

/// A sprung wheel: one ray down its object's Y axis. The hub travels half of `suspensionDistance` to either
/// side of the object's position, so the ray sees from that much above it to `radius` more than that below.
/// A wheel carries the body above it, and has no shape for others to touch.
class WheelCollider : public Collider {
public:
    float radius = 0.5f;
    float suspensionDistance = 0.2f;
    float spring = 7000;  ///< N/m, from full droop
    float damper = 600;   ///< N s/m
    float mass = 3;       ///< kg; only its spin feels it
    /// Where tyre forces act: 0 at the height of the centre of mass, 1 at the ground, where they tip the
    /// body.
    float forceDepth = 0.3f;
    /// Only feels for the ground, at the moment of asking, and pushes nothing.
    bool probeOnly = false;

    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;
    /// Set by a component that outlives its use; such a wheel rolls with the ground and ignores the torques.
    const Tyre* tyre = nullptr;

    float steerAngle = 0;   ///< degrees, positive to the right
    float motorTorque = 0;  ///< N m; held below wheel spin, and fading out towards kMotorSpeedLimit
    float brakeTorque = 0;  ///< N m
    static constexpr float kMotorSpeedLimit = 50;  // m/s

    /// As of the last step; nothing in the air.
    std::optional<WheelHit> groundHit() const;
    bool isGrounded() const { return groundHit().has_value(); }
    float rpm() const { return treadSpeed_ / radius * 60 / (2 * kPi); }
    /// How far the hub is above the object's position.
    float hubOffset() const { return hubOffset_; }

    Bounds localBounds() const override { return Bounds::around(kZero, Vec3(2 * radius)); }
    void storedFields(Fields& f) override {
        Collider::storedFields(f);
        f(radius, suspensionDistance, spring, damper, mass, forceDepth, probeOnly, forwardFriction,
          sidewaysFriction);
    }
    void onDisable() override;

private:
    friend class physics::WheelSolver;
    std::unique_ptr<physics::Geometry> makeGeometry(Vec3 scale) const override;

    std::optional<WheelHit> probe() const;

    std::optional<WheelHit> hit_;
    float treadSpeed_ = 0;  ///< m/s
    float hubOffset_ = 0;
    bool groundListens_ = false;
};

}  // namespace adeda
