// The border with Bullet. Its formulas hold in either handedness, so numbers cross unchanged.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace adeda::physics {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(position));
}

inline Bounds grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}
/// All that the bounds pass through on the way.
inline Bounds swept(const Bounds& bounds, Vec3 motion) {
    return {bounds.min + glm::min(motion, kZero), bounds.max + glm::max(motion, kZero)};
}
inline bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
           a.min.z <= b.max.z && a.max.z >= b.min.z;
}

}  // namespace adeda::physics
