#pragma once

#include "engine/scene/scene.h"

namespace adeda::content {

/// The late-afternoon sun stands in the south-west (toward -X and -Z).
inline constexpr float kSunHeight = 38;   // degrees above the horizon
inline constexpr float kSunHeading = 55;  // degrees; the yaw in which its light travels

/// A root object with the sun (a Light) and the sky, clouds and fog (an Atmosphere).
Handle<SceneObject> addDaylight();

}  // namespace adeda::content
