/*
 * Describes each kind of collider to the simulation. Setters store the value and call
 * geometryChanged, and makeGeometry then builds the shape from the stored, unscaled sizes and the
 * object's scale.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/simulation/geometry.h"
#include "engine/render/mesh.h"

namespace adeda {

ADEDA_COMPONENT(BoxCollider);
ADEDA_COMPONENT(SphereCollider);
ADEDA_COMPONENT(CapsuleCollider);
ADEDA_COMPONENT(MeshCollider);

using physics::Geometry;

void BoxCollider::setCentre(Vec3 centre) {
    centre_ = centre;
    geometryChanged();
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    geometryChanged();
}

void BoxCollider::setRounding(float radius) {
    rounding_ = radius;
    geometryChanged();
}

std::unique_ptr<Geometry> BoxCollider::makeGeometry(Vec3 scale) const {
    // The rounding is a radius and is passed on unscaled.
    return Geometry::box(centre_ * scale, size_ * scale, rounding_);
}

void SphereCollider::setCentre(Vec3 centre) {
    centre_ = centre;
    geometryChanged();
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

std::unique_ptr<Geometry> SphereCollider::makeGeometry(Vec3 scale) const {
    // A sphere stays round under uneven scale by taking the largest axis, whatever its sign: a
    // radius of 0.5 at scale (1, -3, 2) becomes 1.5.
    const Vec3 size = glm::abs(scale);
    return Geometry::sphere(centre_ * scale, radius_ * std::max({size.x, size.y, size.z}));
}

void CapsuleCollider::setCentre(Vec3 centre) {
    centre_ = centre;
    geometryChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    geometryChanged();
}

void CapsuleCollider::setAxis(Axis axis) {
    axis_ = axis;
    geometryChanged();
}

Bounds CapsuleCollider::localBounds() const {
    Vec3 size(2 * radius_);
    // A capsule is never shorter than its two caps: radius 0.5 and height 0.6 still give a length
    // of 1.
    size[static_cast<int>(axis_)] = std::max(height_, 2 * radius_);
    return Bounds::around(centre_, size);
}

std::unique_ptr<Geometry> CapsuleCollider::makeGeometry(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    const int along = static_cast<int>(axis_);
    // The other two axes follow by wrapping round, Z and X for a Y capsule. At scale (2, 3, 1),
    // radius 0.5 and height 2 become 1 and 6.
    const float across = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    return Geometry::capsule(centre_ * scale, radius_ * across, height_ * size[along], along);
}

void MeshCollider::setMesh(Ref<Mesh> mesh) {
    mesh_ = std::move(mesh);
    geometryChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    geometryChanged();
}

Bounds MeshCollider::localBounds() const {
    return mesh_ ? mesh_->bounds() : Bounds{};
}

std::unique_ptr<Geometry> MeshCollider::makeGeometry(Vec3 scale) const {
    // Without a mesh there is nothing to touch, which a null geometry stands for.
    if (!mesh_) return {};
    return convex_ ? Geometry::hull(*mesh_, scale) : Geometry::triangles(*mesh_, scale);
}

}  // namespace adeda
