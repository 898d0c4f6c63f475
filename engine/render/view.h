#pragma once

#include <array>

#include "engine/base/math.h"

namespace adeda {

class Camera;

namespace render {

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just off a corner.
    bool touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;  ///< facing inward
};

/// Where a picture is taken from.
struct View {
    View() = default;
    explicit View(const Camera& camera);

    /// The same view as seen in a mirror, without what lies behind the mirror.
    View mirrored(Vec3 planePoint, Vec3 planeNormal) const;
    /// From a point toward the viewer.
    Vec3 toViewer(Vec3 point) const { return orthographic ? -forward : normalized(eye - point); }

    Mat4 worldToView;
    Mat4 viewToClip;
    Vec3 eye;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    bool orthographic = false;
    bool insideOut = false;  ///< mirrored, so that front faces run anticlockwise
};

}  // namespace render
}  // namespace adeda
