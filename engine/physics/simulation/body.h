#pragma once

#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/mat3x3.hpp>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/bullet.h"

namespace adeda {
class Joint;
class WheelCollider;
}  // namespace adeda

namespace adeda::physics {

class Shape;

/// The simulation's side of a rigid body.
class Body {
public:
    /// Seconds of lying still after which a body sleeps.
    static constexpr float kTimeToSleep = 0.6f;

    explicit Body(Rigidbody& owner);
    static Body& of(const Rigidbody& rigidbody) { return *rigidbody.body_; }

    /// Neither kinematic nor wholly frozen.
    bool isFree() const { return !owner.kinematic_ && owner.constraints_ != Rigidbody::kFreezeAll; }
    bool isMoving() const { return awake && isFree(); }
    /// Too light to hold `other` up or back: a knocked-over fence to a car.
    bool isDebrisTo(const Body& other) const { return isFree() && owner.mass_ < other.owner.mass_ / 4; }
    Vec3& velocity() { return owner.velocity_; }
    Vec3& angularVelocity() { return owner.angularVelocity_; }

    /// Catches up with the object's pose and the body's settings; what follows depends on it.
    void refresh();
    Vec3 pointVelocity(Vec3 point) const {
        return owner.velocity_ + cross(owner.angularVelocity_, point - worldCentre);
    }
    /// The mass felt by a push along `direction` at `point`.
    float massAt(Vec3 point, Vec3 direction) const;
    void applyImpulse(Vec3 impulse, Vec3 point) {
        owner.velocity_ += inverseMass * impulse;
        owner.angularVelocity_ += inverseInertia * cross(point - worldCentre, impulse);
    }
    /// Stills the frozen axes and caps the spin.
    void limitVelocities();

    // The stages of a step, in order.

    void applyForces();
    void loadProxy();
    void readProxy();
    void planMotion();
    void writePose();
    void countQuietTime();

    Rigidbody& owner;
    std::vector<Shape*> shapes;  ///< those with geometry
    std::vector<WheelCollider*> wheels;
    std::vector<Joint*> joints;  ///< at either end

    Vec3 position;  ///< of the object
    Quat rotation;
    Vec3 localCentre;
    Vec3 worldCentre;
    Vec3 inertia;
    Vec3 inverseMass;  ///< by axis: 0 where frozen
    glm::mat3 inverseInertia;

    Vec3 force;
    Vec3 torque;
    Vec3 kinematicMove;  ///< asked for since the last step
    Vec3 motion;         ///< of the centre of mass in this step

    /// Stands for the body in Bullet's contact solver.
    btRigidBody proxy;

    float quietTime = 0;
    int depth = 0;  ///< in the scene tree
    bool inWorld = false;
    bool awake = false;
    bool massStale = true;
    bool inSolver = false;

private:
    void measureMass();
    /// 1 for each free axis and 0 for each frozen one, from the constraint bit of X on.
    Vec3 freeAxes(int firstBit) const;

    Vec3 pushOut_;  ///< the solver's correction of overlaps
    Quat turnOut_;
};

}  // namespace adeda::physics
