/*
 * The component side of a simulated Body. Setters store their value, mark the mass data stale
 * where it depends on them, and wake the body where its motion may change. Forces and torques over
 * a step gather in the Body, while impulses change the velocities at once. Velocities and forces
 * are ignored unless the body is free and the numbers are finite.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/log.h"
#include "engine/physics/simulation/world.h"
#include "engine/scene/smoothing.h"

namespace adeda {

ADEDA_COMPONENT(Rigidbody);

using physics::Body;
using physics::World;

namespace {

constexpr float kLeastMass = 0.001f;

// Setters only raise massStale, so the centre and inertia of a Body are read through here, after
// pending changes have been taken in.
const Body& upToDate(Body& body) {
    World::instance().catchUp();
    body.refresh();
    return body;
}

/// One bad number would spread to everything that the body touches.
bool isUsable(Vec3 value, const Rigidbody& body) {
    if (!isFinite(value)) log::error("A velocity or force for {} is not finite.", body.object().path());
    return isFinite(value);
}

bool isOverStep(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

Rigidbody::Rigidbody() : body_(std::make_unique<Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::setMass(float kilograms) {
    // Zero and negative masses become 0.001, since addForce divides by the mass.
    mass_ = std::max(kLeastMass, kilograms);
    body_->massStale = true;
}

Vec3 Rigidbody::centreOfMass() const {
    return centreOfMass_ ? *centreOfMass_ : upToDate(*body_).localCentre;
}

void Rigidbody::setCentreOfMass(Vec3 local) {
    if (centreOfMass_ == local) return;
    centreOfMass_ = local;
    body_->massStale = true;
}

Vec3 Rigidbody::worldCentreOfMass() const {
    return position() + rotation() * centreOfMass();
}

void Rigidbody::setInertia(Vec3 inertia) {
    inertia_ = glm::max(inertia, Vec3(kLeastMass));
    body_->massStale = true;
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    body_->limitVelocities();
    wake();
}

void Rigidbody::setConstraints(int constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints & kFreezeAll;
    body_->limitVelocities();
    wake();
}

void Rigidbody::setInterpolated(bool interpolated) {
    if (interpolated_ == interpolated) return;
    interpolated_ = interpolated;
    // A body outside the world is left alone here, as onEnable registers it according to the flag.
    if (body_->inWorld) interpolated ? smoothing::add(object()) : smoothing::remove(object());
}

void Rigidbody::movePosition(Vec3 target) {
    // This must come before setPosition, while position() is still the old one. Moves add up: from
    // 0 to 1 and then to 3 gives 1 + 2 = 3.
    if (kinematic_ && isFinite(target)) body_->kinematicMove += target - position();
    setPosition(target);
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (!body_->isFree() || !isUsable(velocity, *this)) return;
    velocity_ = velocity;
    body_->limitVelocities();
    // Setting a sleeping body's velocity to zero does not wake it.
    if (velocity != kZero && isSleeping()) wake();
}

void Rigidbody::setAngularVelocity(Vec3 angularVelocity) {
    if (!body_->isFree() || !isUsable(angularVelocity, *this)) return;
    angularVelocity_ = angularVelocity;
    body_->limitVelocities();
    if (angularVelocity != kZero && isSleeping()) wake();
}

Vec3 Rigidbody::pointVelocity(Vec3 point) const {
    // velocity_ is that of the centre of mass, and spin adds to it: turning at (0, 2, 0), a point
    // 3 m along X gains (0, 0, -6).
    return velocity_ + cross(angularVelocity_, point - worldCentreOfMass());
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!body_->isFree() || force == kZero || !isUsable(force, *this)) return;
    // Multiplying by the mass here cancels the division below: a VelocityChange of 2 on 50 kg
    // becomes 100, then 2 again.
    if (ignoresMass(mode)) force *= mass_;
    if (isOverStep(mode)) {
        body_->force += force;
    } else {
        setVelocity(velocity_ + force / mass_);
    }
    if (isSleeping()) wake();
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (!body_->isFree() || torque == kZero || !isUsable(torque, *this)) return;
    // The inertia is in the body's own axes, so the torque is turned into them, scaled and turned
    // back.
    if (ignoresMass(mode)) torque = rotation() * (upToDate(*body_).inertia * (inverted(rotation()) * torque));
    if (isOverStep(mode)) {
        body_->torque += torque;
    } else {
        setAngularVelocity(angularVelocity_ + upToDate(*body_).inverseInertia * torque);
    }
    if (isSleeping()) wake();
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    // The mass goes in once, and the mode becomes one that expects it. Otherwise addForce would
    // multiply by it again, and the torque would be scaled by the inertia instead.
    if (ignoresMass(mode)) force *= mass_;
    mode = isOverStep(mode) ? ForceMode::Force : ForceMode::Impulse;
    addForce(force, mode);
    addTorque(cross(point - worldCentreOfMass(), force), mode);
}

bool Rigidbody::isSleeping() const {
    return !body_->awake;
}

void Rigidbody::sleep() {
    // Forces gathered so far are dropped, or they would act once the body wakes.
    body_->force = body_->torque = kZero;
    World::instance().putToSleep(*body_);
}

void Rigidbody::wake() {
    World::instance().wake(*body_);
}

void Rigidbody::onEnable() {
    World::instance().add(*body_);
    if (interpolated_) smoothing::add(object());
}

void Rigidbody::onDisable() {
    World::instance().remove(*body_);
    if (interpolated_) smoothing::remove(object());
}

void Rigidbody::onPoseChanged(bool reparented) {
    if (reparented) body_->massStale = true;
    // Poses that the simulation writes to a moving body must not count as a disturbance. Any other
    // change of pose wakes it.
    if (!World::instance().isWritingPoses() || !body_->isMoving()) wake();
}

}  // namespace adeda
