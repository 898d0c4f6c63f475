#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace adeda {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,          ///< newtons, over the next step
    Acceleration,   ///< m/s², over the next step, whatever the mass
    Impulse,        ///< newton seconds, at once
    VelocityChange  ///< m/s, at once, whatever the mass
};

/// Puts its object under the simulation, together with every collider at or below it that has no nearer body.
/// Writing the object's pose moves the body. Vectors are in world space; angular speeds are rad/s.
class Rigidbody : public Component {
public:
    /// Bits for setConstraints. They name world axes.
    enum Constraints : int {
        kFreezeNone = 0,
        kFreezePositionX = 2,
        kFreezePositionY = 4,
        kFreezePositionZ = 8,
        kFreezeRotationX = 16,
        kFreezeRotationY = 32,
        kFreezeRotationZ = 64,
        kFreezePosition = 14,
        kFreezeRotation = 112,
        kFreezeAll = 126,
    };
    static constexpr float kMaxAngularSpeed = 7;

    Rigidbody();
    ~Rigidbody() override;

    float drag = 0;             ///< share of the velocity lost per second
    float angularDrag = 0.05f;  ///< the same for the spin
    bool useGravity = true;
    int solverIterations = 8;  ///< a step takes as many as its most demanding awake body asks for

    float mass() const { return mass_; }
    void setMass(float kilograms);
    /// In the object's own axes, unscaled. Until it is set, the middle of the solid colliders.
    Vec3 centreOfMass() const;
    void setCentreOfMass(Vec3 local);
    Vec3 worldCentreOfMass() const;
    /// kg m² about the object's own axes. Until it is set, that of the box around the solid colliders.
    void setInertia(Vec3 inertia);

    /// A kinematic body goes only where it is put, and pushes the others aside.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    int constraints() const { return constraints_; }
    void setConstraints(int constraints);
    /// Drawn between its last two poses. On by default.
    bool isInterpolated() const { return interpolated_; }
    void setInterpolated(bool interpolated);

    Vec3 position() const { return object().position(); }
    void setPosition(Vec3 position) { object().setPosition(position); }
    Quat rotation() const { return object().rotation(); }
    void setRotation(Quat rotation) { object().setRotation(rotation); }
    /// Like setPosition, but whatever a kinematic body touches in this step feels the speed of the move.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation) { setRotation(rotation); }

    // Kinematic bodies and frozen axes ignore velocities and forces.

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity);
    Vec3 pointVelocity(Vec3 point) const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) {
        addForce(rotation() * force, mode);
    }
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);

    /// A sleeping body costs nothing. It wakes when it is moved, pushed or touched by one that is awake.
    bool isSleeping() const;
    void sleep();
    void wake();

    void storedFields(Fields& f) override {
        f(drag, angularDrag, useGravity, solverIterations, mass_, centreOfMass_, inertia_, kinematic_,
          constraints_, interpolated_);
    }
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged(bool reparented) override;

private:
    friend class physics::Body;

    float mass_ = 1;
    std::optional<Vec3> centreOfMass_;
    std::optional<Vec3> inertia_;
    bool kinematic_ = false;
    int constraints_ = kFreezeNone;
    bool interpolated_ = true;

    Vec3 velocity_;
    Vec3 angularVelocity_;
    std::unique_ptr<physics::Body> body_;
};

}  // namespace adeda
