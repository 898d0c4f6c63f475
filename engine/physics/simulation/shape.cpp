/*
 * Copies a collider's scale, layer and pose into the simulation, rebuilding the geometry only when
 * it is stale or the scale has changed.
 */
#include "engine/physics/simulation/shape.h"

#include "engine/physics/simulation/body.h"

namespace adeda::physics {

bool Shape::readCollider() {
    const SceneObject& object = collider.object();
    const bool remake = geometryStale || object.worldScale() != scale_;
    if (remake) {
        scale_ = object.worldScale();
        geometry = collider.makeGeometry(scale_);
        geometryStale = false;
    }
    layer = object.layer();
    if (geometry) {
        // The centre is already at real size, so it is rotated but not scaled again.
        pose = toBullet(object.position() + object.rotation() * geometry->centre(), object.rotation());
        bounds = geometry->bounds(pose);
    }
    return remake;
}

Vec3 Shape::motion() const {
    return body ? body->motion : kZero;
}

}  // namespace adeda::physics
