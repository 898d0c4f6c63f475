/*
 * Keeps a collider's physics shape in step with its component. Changes of geometry, pose or role
 * only mark the shape stale, while enabling and disabling enter it in the world or take it out.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/world.h"

namespace adeda {

using physics::World;

Collider::Collider() : shape_(std::make_unique<physics::Shape>(*this)) {}
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (shape_->body) shape_->body->massStale = true;
    World::instance().dropPairs(*shape_);
    World::instance().markStale(*shape_);
}

Handle<Rigidbody> Collider::body() const {
    // After a reparent shape_->body may still be the old one, so the hierarchy is asked instead.
    if (shape_->ownerStale) return object().getInParents<Rigidbody>();
    return shape_->body ? &shape_->body->owner : nullptr;
}

void Collider::geometryChanged() {
    shape_->geometryStale = true;
    World::instance().markStale(*shape_);
}

void Collider::onEnable() {
    World::instance().add(*shape_);
}

void Collider::onDisable() {
    World::instance().remove(*shape_);
}

void Collider::onPoseChanged(bool reparented) {
    // A later plain move must not clear a reparent that is still pending.
    shape_->ownerStale |= reparented;
    World::instance().markStale(*shape_);
}

}  // namespace adeda
