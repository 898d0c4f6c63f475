/*
 * Takes a camera's matrices, derives the view in a mirror and tests boxes against the visible
 * volume. A plane is a normal and an offset d, and a point p is on its inner side where n . p + d
 * >= 0. mirrored() reflects the world before viewing it, then moves the near plane onto the
 * mirror.
 */
#include "engine/render/view.h"

#include <glm/matrix.hpp>

#include "engine/render/camera.h"

namespace adeda::render {
namespace {

// Takes p to p - 2(n . p + d)n, which needs a normal of length 1. In the plane y = 1, a point at y
// = 3 goes to 3 - 2 * 2 = -1.
Mat4 reflectionIn(Vec4 plane) {
    return Mat4(1) - 2.0f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
}

/// Tilts the near plane onto `plane`, given in view space, so that the device clips there for free.
Mat4 withNearPlane(const Mat4& viewToClip, Vec4 plane) {
    const Vec4 farCorner = glm::inverse(viewToClip) * Vec4(sign(plane.x), sign(plane.y), 1, 1);
    Mat4 rows = glm::transpose(viewToClip);
    // On the plane the first term is 0, so z = -w, the near limit. At farCorner it is 2 and w is
    // 1, so z = 1, the far limit.
    rows[2] = plane * (2 / dot(plane, farCorner)) - rows[3];
    return glm::transpose(rows);
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // From -w <= x <= w, and likewise for y and z. The planes are not normalised, so only the
        // sign of a result counts.
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    return std::ranges::all_of(planes_, [&bounds](const Vec4& plane) {
        const Vec3 normal(plane);
        // Sums to the corner farthest along the normal; if even that is outside, the whole box is.
        const Vec3 deepest = glm::max(normal * bounds.min, normal * bounds.max);
        return deepest.x + deepest.y + deepest.z + plane.w >= 0;
    });
}

View::View(const Camera& camera)
    : worldToView(camera.viewMatrix()),
      viewToClip(camera.projectionMatrix()),
      eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      orthographic(camera.orthographic) {}

View View::mirrored(Vec3 planePoint, Vec3 planeNormal) const {
    const Vec4 plane(planeNormal, -dot(planeNormal, planePoint));
    const Mat4 reflection = reflectionIn(plane);
    View seen = *this;
    seen.worldToView = worldToView * reflection;
    seen.viewToClip = withNearPlane(viewToClip, glm::transpose(glm::inverse(seen.worldToView)) * plane);
    seen.eye = reflection * Vec4(eye, 1);
    // With w = 0 the plane's offset drops out, as it must for directions.
    for (Vec3* axis : {&seen.right, &seen.up, &seen.forward}) *axis = reflection * Vec4(*axis, 0);
    // A reflection reverses the winding of faces, and a second one restores it.
    seen.insideOut = !insideOut;
    return seen;
}

}  // namespace adeda::render
