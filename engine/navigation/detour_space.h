// Recast and Detour are right-handed. Swapping X and Z takes a point there and back, and turns clockwise
// triangles into the anticlockwise ones that they expect.
#pragma once

#include "engine/base/math.h"

namespace adeda {

constexpr Vec3 swapHands(Vec3 point) {
    return {point.z, point.y, point.x};
}

/// The one flag of every polygon.
inline constexpr unsigned short kDrivable = 1;

}  // namespace adeda
