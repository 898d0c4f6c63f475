#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/simulation/bullet.h"

class btBoxShape;
class btCollisionShape;
class btConvexShape;
class btTriangleIndexVertexArray;

namespace adeda {
class Mesh;
}

namespace adeda::physics {

using Triangle = std::array<btVector3, 3>;

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

/// A collider's form at its real size: one convex solid, or a heap of triangles.
class Geometry {
public:
    static std::unique_ptr<Geometry> box(Vec3 centre, Vec3 size, float rounding);
    static std::unique_ptr<Geometry> sphere(Vec3 centre, float radius);
    static std::unique_ptr<Geometry> capsule(Vec3 centre, float radius, float height, int axis);
    static std::unique_ptr<Geometry> hull(const Mesh& mesh, Vec3 scale);
    static std::unique_ptr<Geometry> triangles(const Mesh& mesh, Vec3 scale);

    Geometry();
    ~Geometry();

    /// Where the form's own origin lies in the collider's object.
    Vec3 centre() const { return centre_; }
    /// Null for triangles.
    const btConvexShape* convex() const { return convex_; }
    /// Null unless it is a box with sharp edges.
    const btBoxShape* sharpBox() const { return sharpBox_; }
    /// Across its thinnest direction.
    float thickness() const { return thickness_; }

    Bounds bounds(const btTransform& pose) const;
    /// Visits, in world space, the triangles that may reach into `region`.
    void forEachTriangle(const btTransform& pose, const Bounds& region,
                         const std::function<void(const Triangle&)>& visit) const;
    std::optional<SurfaceHit> raycast(const btTransform& pose, const Ray& ray, float maxDistance) const;

private:
    static std::unique_ptr<Geometry> of(std::unique_ptr<btConvexShape> shape, Vec3 centre);

    // Bullet's triangle shape only points at its data.
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangleData_;

    std::unique_ptr<btCollisionShape> shape_;
    const btConvexShape* convex_ = nullptr;
    const btBoxShape* sharpBox_ = nullptr;
    Vec3 centre_;
    float thickness_ = 0;
};

}  // namespace adeda::physics
