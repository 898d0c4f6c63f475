/*
 * Builds Bullet collision shapes from sizes or meshes and answers questions about them: bounds,
 * triangles in a region and ray hits. A Geometry owns its shape; convex_ and sharpBox_ only point
 * into it and tell which kind it is, and with neither set it is a triangle mesh. Convex shapes lie
 * around their own origin, with their offset kept in centre_, so the poses passed in are those of
 * the shape itself. Rays are cast in the shape's space, by one of three methods.
 */
#include "engine/physics/simulation/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/base/lists.h"
#include "engine/render/mesh.h"

namespace adeda::physics {
namespace {

constexpr float kLeastSize = 0.01f;  // m
constexpr float kHullMargin = 0.01f;

// Cuts the ray with the pair of faces on each axis and keeps the last entry and the first exit.
// From x = -3 along +x to a box of half size 1, it enters at 2 and leaves at 4, with the normal at
// -x.
std::optional<SurfaceHit> raycastBox(const btBoxShape& box, const Ray& ray, float maxDistance) {
    const Vec3 half = fromBullet(box.getHalfExtentsWithMargin());
    SurfaceHit entry{-INFINITY};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = ray.direction[axis];
        if (std::abs(along) < 1e-8f) {
            // A ray parallel to these faces either misses the box or is not limited by them, and
            // dividing by its direction would blow up.
            if (std::abs(ray.origin[axis]) > half[axis]) return {};
            continue;
        }
        const float face = -sign(along);
        const float near = (face * half[axis] - ray.origin[axis]) / along;
        exit = std::min(exit, (-face * half[axis] - ray.origin[axis]) / along);
        if (near > entry.distance) {
            entry = {near};
            entry.normal[axis] = face;
        }
    }
    // A negative entry means that the ray starts inside the box or has it behind. An entry after
    // the exit is a miss, or lies beyond maxDistance, where exit began.
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

// Steps along the ray by as much as is certain to be free.
std::optional<SurfaceHit> raycastConvex(const btConvexShape& shape, const Ray& ray, float maxDistance) {
    constexpr int kMostSteps = 32;
    constexpr float kCloseEnough = 0.002f;
    const btSphereShape point(0);
    SurfaceHit hit;
    for (int step = 0; step < kMostSteps && hit.distance <= maxDistance; ++step) {
        const btTransform at = toBullet(ray.origin + ray.direction * hit.distance, kNoRotation);
        btGjkEpaSolver2::sResults result;
        const bool apart = btGjkEpaSolver2::Distance(&point, at, &shape, btTransform::getIdentity(),
                                                     toBullet(-ray.direction), result);
        // The solver measures to the core of the shape without its margin. A sphere's core is its
        // centre, so from 3 m away a radius of 1 m leaves a gap of 2 m. Once the two overlap there
        // is no new normal, and that of the step before stands.
        const float gap = apart ? result.distance - shape.getMargin() : 0;
        if (apart) hit.normal = normalized(fromBullet(result.witnesses[0] - result.witnesses[1]));
        // Touching at the first step means that the ray starts on or in the shape, which is no
        // hit, as with the box.
        if (gap < kCloseEnough) return step == 0 ? std::nullopt : std::optional(hit);
        const float closing = -dot(ray.direction, hit.normal);
        // The ray runs alongside the nearest face or away from it, and a convex shape has nothing
        // in front of that face to hit.
        if (closing <= 1e-4f) break;
        // The whole shape lies behind the plane through its nearest point, so going as far as that
        // plane cannot overshoot. A gap of 1 m closing at 0.5 allows 2 m.
        hit.distance += gap / closing;
    }
    return {};
}

std::optional<SurfaceHit> raycastTriangles(btBvhTriangleMeshShape& mesh, const Ray& ray, float maxDistance) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<Vec3> normal;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = fromBullet(hitNormal);
            // Bullet shortens the ray to the returned fraction, so later reports are nearer and
            // the last normal kept belongs to the nearest hit.
            return fraction;
        }
    };
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.origin + ray.direction * maxDistance);
    Nearest nearest(from, to);
    mesh.performRaycast(&nearest, from, to);
    if (!nearest.normal) return {};
    // The fraction is of the whole ray: 0.25 of 40 m is a hit at 10 m.
    return SurfaceHit{nearest.m_hitFraction * maxDistance, *nearest.normal};
}

}  // namespace

Geometry::Geometry() = default;
Geometry::~Geometry() = default;

std::unique_ptr<Geometry> Geometry::of(std::unique_ptr<btConvexShape> shape, Vec3 centre) {
    auto geometry = std::make_unique<Geometry>();
    geometry->centre_ = centre;
    // Taken before the move below, which leaves the local pointer null.
    geometry->convex_ = shape.get();
    geometry->shape_ = std::move(shape);
    const Vec3 size = geometry->bounds(btTransform::getIdentity()).size();
    // The smallest side of the unturned bounds: 0.1 for a box of 2 by 1 by 0.1.
    geometry->thickness_ = std::min({size.x, size.y, size.z});
    return geometry;
}

std::unique_ptr<Geometry> Geometry::box(Vec3 centre, Vec3 size, float rounding) {
    const Vec3 half = glm::max(glm::abs(size), Vec3(kLeastSize)) / 2.0f;
    auto shape = std::make_unique<btBoxShape>(toBullet(half));
    const btBoxShape* sharp = rounding > 0 ? nullptr : shape.get();
    // Bullet takes the margin out of the box's inside, so the outer size stays. The cap leaves a
    // core: a side of 0.2 m allows at most 0.09. Rounded boxes get no sharpBox_, as raycastBox
    // knows only flat faces and sharp edges.
    if (!sharp) shape->setMargin(std::min(rounding, 0.9f * std::min({half.x, half.y, half.z})));
    auto geometry = of(std::move(shape), centre);
    geometry->sharpBox_ = sharp;
    return geometry;
}

std::unique_ptr<Geometry> Geometry::sphere(Vec3 centre, float radius) {
    return of(std::make_unique<btSphereShape>(std::max(radius, kLeastSize)), centre);
}

std::unique_ptr<Geometry> Geometry::capsule(Vec3 centre, float radius, float height, int axis) {
    radius = std::max(radius, kLeastSize);
    // The height includes both caps, while Bullet wants only the part between their centres: 2 m
    // with a radius of 0.5 leaves 1 m. A height below two radii makes a sphere.
    const float shaft = std::max(height - 2 * radius, 0.0f);
    if (axis == 0) return of(std::make_unique<btCapsuleShapeX>(radius, shaft), centre);
    if (axis == 2) return of(std::make_unique<btCapsuleShapeZ>(radius, shaft), centre);
    return of(std::make_unique<btCapsuleShape>(radius, shaft), centre);
}

std::unique_ptr<Geometry> Geometry::hull(const Mesh& mesh, Vec3 scale) {
    // No vertices, no shape: callers get null.
    if (mesh.vertices().empty()) return {};
    const Vec3 centre = mesh.bounds().centre() * scale;
    auto shape = std::make_unique<btConvexHullShape>();
    // The points are centred on the origin, and false puts off the bounds, which are worked out
    // once at the end, when points and margin are final.
    for (const Vec3& vertex : mesh.vertices()) shape->addPoint(toBullet(vertex * scale - centre), false);
    shape->setMargin(kHullMargin);
    shape->optimizeConvexHull();
    shape->recalcLocalAabb();
    return of(std::move(shape), centre);
}

std::unique_ptr<Geometry> Geometry::triangles(const Mesh& mesh, Vec3 scale) {
    if (mesh.triangles().empty()) return {};
    auto geometry = std::make_unique<Geometry>();
    // Bullet keeps pointers to these lists instead of copying them, so they have to live as long
    // as the shape and must not be resized. Both are filled before the mesh is told to release its
    // own.
    geometry->vertices_ = mesh.vertices();
    for (Vec3& vertex : geometry->vertices_) vertex *= scale;
    geometry->indices_.assign(mesh.triangles().begin(), mesh.triangles().end());
    mesh.releaseLists();
    // Three indices make a triangle, so 36 of them count as 12. The strides are in bytes.
    geometry->triangleData_ = std::make_unique<btTriangleIndexVertexArray>(
        countOf(geometry->indices_) / 3, geometry->indices_.data(), 3 * sizeof(int),
        countOf(geometry->vertices_), &geometry->vertices_.front().x, sizeof(Vec3));
    geometry->shape_ = std::make_unique<btBvhTriangleMeshShape>(geometry->triangleData_.get(), true);
    return geometry;
}

Bounds Geometry::bounds(const btTransform& pose) const {
    btVector3 min, max;
    shape_->getAabb(pose, min, max);
    return {fromBullet(min), fromBullet(max)};
}

void Geometry::forEachTriangle(const btTransform& pose, const Bounds& region,
                               const std::function<void(const Triangle&)>& visit) const {
    struct Visitor final : btTriangleCallback {
        const btTransform& pose;
        const std::function<void(const Triangle&)>& visit;
        Visitor(const btTransform& pose, decltype(visit) visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            visit({pose(corners[0]), pose(corners[1]), pose(corners[2])});
        }
    } visitor(pose, visit);
    btVector3 min, max;
    // The region is turned into the mesh's space and boxed in again, which can make it larger, so
    // visit may also get triangles that lie outside the region.
    btTransformAabb(toBullet(region.min), toBullet(region.max), 0, pose.inverse(), min, max);
    // The cast is unchecked: this may be called only on geometry made by triangles.
    static_cast<const btBvhTriangleMeshShape&>(*shape_).processAllTriangles(&visitor, min, max);
}

std::optional<SurfaceHit> Geometry::raycast(const btTransform& pose, const Ray& ray,
                                            float maxDistance) const {
    // Multiplying by the basis from the right applies its transpose, which undoes the rotation. A
    // pose without scale keeps lengths, so the distance found holds in the world as it is and only
    // the normal has to be turned back.
    const Ray local{fromBullet(pose.invXform(toBullet(ray.origin))),
                    fromBullet(toBullet(ray.direction) * pose.getBasis())};
    std::optional<SurfaceHit> hit;
    // A sharp box has convex_ set as well, so it must be asked for first to get the exact test.
    if (sharpBox_) {
        hit = raycastBox(*sharpBox_, local, maxDistance);
    } else if (convex_) {
        hit = raycastConvex(*convex_, local, maxDistance);
    } else {
        hit = raycastTriangles(static_cast<btBvhTriangleMeshShape&>(*shape_), local, maxDistance);
    }
    if (hit) hit->normal = fromBullet(pose.getBasis() * toBullet(hit->normal));
    return hit;
}

}  // namespace adeda::physics
