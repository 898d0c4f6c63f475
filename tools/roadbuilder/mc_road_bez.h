#pragma once

#include "engine/base/math.h"

namespace adeda::MeshCore {

/// A cubic Bezier curve. Each handle is an offset from its own end.
class MCRoadBez {
public:
    MCRoadBez(Vec3 inPoint1, Vec3 inHandle1, Vec3 inHandle2, Vec3 inPoint2)
        : point1(inPoint1), handle1(inHandle1), handle2(inHandle2), point2(inPoint2) {}

    /// Times outside 0..1 extrapolate.
    Vec3 pointAtTime(float inTime) const {
        const Vec3 c = 3.0f * ((point1 + handle1) - point1);
        const Vec3 b = 3.0f * ((point2 + handle2) - (point1 + handle1)) - c;
        const Vec3 a = point2 - point1 - c - b;
        const float squared = inTime * inTime;
        return point1 + (squared * inTime * a + squared * b + inTime * c);
    }

    Vec3 point1;
    Vec3 handle1;
    Vec3 handle2;
    Vec3 point2;
};

}  // namespace adeda::MeshCore
