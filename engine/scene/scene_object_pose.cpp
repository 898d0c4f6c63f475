/*
 * Stores an object's pose relative to its parent and caches the world pose worked out from it.
 * World-space setters convert their values through the parent and pass on local ones. A change
 * then runs down the subtree in `poseChanged`, which marks the cached world poses stale, and
 * `refreshWorld` rebuilds one from the parent's world pose.
 */
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace adeda {
namespace {

// Products of rotations drift off unit length; one that is still true is kept bit for bit.
Quat keptUnit(Quat rotation) {
    const float squared = square(rotation.w) + square(rotation.x) + square(rotation.y) + square(rotation.z);
    if (std::abs(squared - 1) < 1e-6f) return rotation;
    return squared > 0 ? rotation / std::sqrt(squared) : kNoRotation;
}

}  // namespace

void SceneObject::setLocalPose(Vec3 position, Quat rotation) {
    if (position == local_.position && rotation == local_.rotation) return;
    if (!isFinite(position) || !isFinite(rotation)) return log::error("{} was given an invalid pose", path());
    local_.position = position;
    local_.rotation = keptUnit(rotation);
    poseChanged(Change::Moved);
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (scale == local_.scale) return;
    if (!isFinite(scale)) return log::error("{} was given an invalid scale", path());
    local_.scale = scale;
    poseChanged(Change::Moved);
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->pointToLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? inverted(parent_->rotation()) * rotation : rotation);
}

void SceneObject::setPose(Vec3 position, Quat rotation) {
    if (!parent_) return setLocalPose(position, rotation);
    // Position and rotation go in together, so that watchers hear of one change and never see half
    // of it.
    setLocalPose(parent_->pointToLocal(position), inverted(parent_->rotation()) * rotation);
}

void SceneObject::lookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = normalized(point - position());
    if (direction != kZero) setRotation(lookRotation(direction, up));
}

void SceneObject::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = angleAxis(degrees, axis);
    setPose(point + turn * (position() - point), turn * rotation());
}

Vec3 SceneObject::pointToLocal(Vec3 point) const {
    Vec3 local = directionToLocal(point - position());
    const Vec3 scale = worldScale();
    // On an axis scaled to 0 all local values land on one world point, so 0 is chosen instead of
    // dividing. Otherwise an offset of 6 at scale 2 gives 3.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

void SceneObject::refreshWorld() const {
    worldStale_ = false;
    if (!parent_) {
        world_ = local_;
        return;
    }
    const Pose& above = parent_->world();
    // Scale comes first, then rotation, then position. Under an unrotated parent at x = 10 with
    // scale 2, a child at local x = 1 is at 12.
    world_ = {above.position + above.rotation * (above.scale * local_.position),
              above.rotation * local_.rotation, above.scale * local_.scale};
}

void SceneObject::poseChanged(Change change) {
    worldStale_ = true;
    // Goes up for drawn-only changes too, though those are kept from the components.
    ++poseVersion_;
    if (hasPoseWatcher_ && change != Change::DrawnOnly) {
        for (Component* component : components_) {
            if (component->running_ && component->type().watchesPose) {
                component->onPoseChanged(change == Change::Reparented);
            }
        }
    }
    // Children are visited even if they were stale already, since their versions and watchers must
    // learn of each change.
    for (SceneObject* child : children_) child->poseChanged(change);
}

}  // namespace adeda
