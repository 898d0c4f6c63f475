// Angles as the computer drivers reckon them.
#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::steering {

/// Into (-180, 180].
inline float wrapDegrees(float degrees) {
    const float wrapped = repeat(degrees, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

/// How far a point lies off the vehicle's heading, in turns: -0.5..0.5, positive to the right.
inline float turnsTo(const SceneObject& vehicle, Vec3 point) {
    const Vec3 offset = point - vehicle.position();
    return wrapDegrees(std::atan2(offset.x, offset.z) * kRadToDeg - vehicle.eulerAngles().y) / 360;
}

/// Metres to move the aim sideways, away from a bend that lies `turns` off the heading.
inline float lineShift(float turns) {
    return clamp(-28 * turns, -2, 2);
}

/// A motorbike's handbrake in a bend of sharpness `bend` (1 - cosine): pulses in sharp ones, else a light
/// drag.
inline float bikeHandbrake(float current, float wantedAngle, float bend, int step) {
    const int pulsePeriod = truncateToInt(bend * 10);
    if (std::abs(wantedAngle) > 0.284f && pulsePeriod >= 1) return step % pulsePeriod == 0 ? 1 : current;
    return bend > 0 ? bend * 0.26f : current;
}

}  // namespace adeda::steering
