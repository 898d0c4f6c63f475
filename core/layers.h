#pragma once

#include "engine/scene/scene_object.h"

/// The game's layers, for camera masks, ray casts and the collision matrix.
namespace adeda::layers {

inline constexpr Layer kDefault = 0;  ///< ground, roads and buildings
inline constexpr Layer kIgnoreRaycast = 2;
inline constexpr Layer kWater = 4;
inline constexpr Layer kUi = 5;

}  // namespace adeda::layers
