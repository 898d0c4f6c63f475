/*
 * Takes a body through one step: forces become velocity, Bullet's solver may correct it by way of
 * the proxy, and the result becomes the object's new pose. Velocities live in the owner, while
 * refresh derives the working state from its pose and settings, so it has to run again after
 * either changes. Two points must be kept apart: the object's origin and the centre of mass, where
 * the proxy sits.
 */
#include "engine/physics/simulation/body.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/shape.h"

namespace adeda::physics {
namespace {

constexpr float kQuietSpeed = 0.08f;  // m/s
constexpr float kQuietSpin = 0.12f;   // rad/s

Vec3 boxInertia(float mass, Vec3 size) {
    // The floor keeps a rod without thickness from having no inertia about its length, as refresh
    // divides by it. For 12 kg and a size of (2, 1, 0) the squares are (4, 1, 0.01) and the result
    // is (1.01, 4.01, 5).
    const Vec3 squared = glm::max(size * size, Vec3(0.01f));
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 12);
}

}  // namespace

Body::Body(Rigidbody& owner) : owner(owner), proxy(0, nullptr, nullptr) {
    proxy.setFlags(0);  // no gyroscopic force
}

// The bits of Y and Z follow that of X by doubling, as in 16, 32, 64 for rotation.
Vec3 Body::freeAxes(int firstBit) const {
    if (owner.kinematic_) return kZero;
    const auto isFree = [&](int bit) { return owner.constraints_ & bit ? 0.0f : 1.0f; };
    return {isFree(firstBit), isFree(firstBit << 1), isFree(firstBit << 2)};
}

// Reads position and rotation, so refresh sets them first. Without solid colliders the inertia is
// that of a 1 m cube.
void Body::measureMass() {
    Bounds solid;
    const btTransform toBody = toBullet(position, rotation).inverse();
    for (const Shape* shape : shapes) {
        if (!shape->isTrigger()) solid.add(shape->geometry->bounds(toBody * shape->pose));
    }
    localCentre = owner.centreOfMass_.value_or(solid.centre());
    inertia = owner.inertia_.value_or(boxInertia(owner.mass_, solid.empty() ? kOne : solid.size()));
    depth = 0;
    for (auto above = owner.object().parent(); above; above = above->parent()) ++depth;
    massStale = false;
}

void Body::refresh() {
    position = owner.position();
    rotation = owner.rotation();
    if (massStale) measureMass();
    worldCentre = position + rotation * localCentre;
    inverseMass = freeAxes(Rigidbody::kFreezePositionX) / owner.mass_;

    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 free = freeAxes(Rigidbody::kFreezeRotationX);
    // Frozen world components drop out on both sides of the product below, so no torque can turn
    // the body about a frozen world axis, however the body lies.
    const glm::mat3 freeAxesOfBody{axes[0] * free, axes[1] * free, axes[2] * free};
    const glm::mat3 scaled{freeAxesOfBody[0] / inertia.x, freeAxesOfBody[1] / inertia.y,
                           freeAxesOfBody[2] / inertia.z};
    inverseInertia = scaled * glm::transpose(freeAxesOfBody);
}

float Body::massAt(Vec3 point, Vec3 direction) const {
    const Vec3 lever = cross(point - worldCentre, direction);
    const float give = dot(direction, inverseMass * direction) + dot(lever, inverseInertia * lever);
    // The floor gives a body that cannot yield 1e9 kg instead of a division by zero.
    return 1 / std::max(give, 1e-9f);
}

void Body::limitVelocities() {
    velocity() *= freeAxes(Rigidbody::kFreezePositionX);
    angularVelocity() =
        clampLength(angularVelocity() * freeAxes(Rigidbody::kFreezeRotationX), Rigidbody::kMaxAngularSpeed);
}

void Body::applyForces() {
    constexpr float kStep = time::kPhysicsStep;
    if (isFree()) {
        const Vec3 gravity = owner.useGravity ? kGravity : kZero;
        // Dividing by the drag cannot reverse the velocity, as subtracting it could: drag * kStep
        // = 1 halves it.
        velocity() = (velocity() + (gravity + inverseMass * force) * kStep) / (1 + owner.drag * kStep);
        angularVelocity() =
            (angularVelocity() + inverseInertia * torque * kStep) / (1 + owner.angularDrag * kStep);
        limitVelocities();
    } else {
        velocity() = kinematicMove / kStep;
    }
    // A body that the solver never sees still uses pushOut_ and turnOut_ later in the step, so
    // both must start out neutral.
    force = torque = kinematicMove = pushOut_ = kZero;
    turnOut_ = kNoRotation;
}

void Body::loadProxy() {
    const bool moving = isMoving();
    proxy.setWorldTransform(toBullet(worldCentre, rotation));
    proxy.setMassProps(moving ? owner.mass_ : 0, toBullet(moving ? inertia : kZero));
    // Has to follow setMassProps, which marks a massless body as static. Bullet takes a static
    // body to be at rest, but lets a kinematic one carry its velocity into the contacts.
    proxy.setCollisionFlags(moving ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    proxy.setLinearFactor(toBullet(freeAxes(Rigidbody::kFreezePositionX)));
    proxy.setAngularFactor(toBullet(freeAxes(Rigidbody::kFreezeRotationX)));
    proxy.updateInertiaTensor();
    proxy.setLinearVelocity(toBullet(velocity()));
    proxy.setAngularVelocity(toBullet(angularVelocity()));
}

void Body::readProxy() {
    if (!isMoving()) return;
    velocity() = fromBullet(proxy.getLinearVelocity());
    angularVelocity() = fromBullet(proxy.getAngularVelocity());
    // With split impulses the solver moves the proxy only to undo overlaps, not by its velocity,
    // so the difference is the correction alone.
    pushOut_ = fromBullet(proxy.getWorldTransform().getOrigin()) - worldCentre;
    const btQuaternion turned = proxy.getOrientation();
    turnOut_ = Quat(turned.w(), turned.x(), turned.y(), turned.z()) * inverted(rotation);
}

void Body::planMotion() {
    limitVelocities();
    motion = velocity() * time::kPhysicsStep + pushOut_;
}

void Body::writePose() {
    const Vec3 halfTurn = angularVelocity() * (time::kPhysicsStep / 2);
    const Quat turned = glm::normalize(Quat(1, halfTurn) * turnOut_ * rotation);
    // The body turns about its centre of mass, so the origin has to swing round it. With the
    // centre 1 m above the origin, half a turn on the spot about a level axis lifts the origin by
    // 2 m.
    owner.object().setPose(position + (motion + rotation * localCentre - turned * localCentre), turned);
    refresh();
}

void Body::countQuietTime() {
    const bool quiet = lengthSquared(velocity()) < square(kQuietSpeed) &&
                       lengthSquared(angularVelocity()) < square(kQuietSpin);
    // One step above either limit starts the count again.
    quietTime = quiet ? quietTime + time::kPhysicsStep : 0;
}

}  // namespace adeda::physics
