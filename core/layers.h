#pragma once

#include "engine/scene/scene_object.h"

/// The game's layers, for camera masks, ray casts and the collision matrix.
namespace adeda::layers {

inline constexpr Layer kDefault = 0;  ///< roads and buildings
inline constexpr Layer kIgnoreRaycast = 2;
inline constexpr Layer kWater = 4;
inline constexpr Layer kUi = 5;
inline constexpr Layer kBases = 8;          ///< "bases": paved lots and decks
inline constexpr Layer kGroundTerrain = 9;  ///< "ground_terrain"
inline constexpr Layer kVehicles = 10;
inline constexpr Layer kTriggers = 11;
inline constexpr Layer kProps = 12;   ///< what can be knocked about: fences, cones, zombies
inline constexpr Layer kDebris = 13;  ///< parts that have come off a vehicle
inline constexpr Layer kMinimap = 14;
inline constexpr Layer kGarage = 15;
inline constexpr Layer kSensors = 20;  ///< the triggers that vehicles carry
inline constexpr Layer kWeapons = 21;

inline constexpr LayerMask kGroundMask = maskOf(kDefault, kBases, kGroundTerrain);

/// Tells the physics which layers pass through each other.
void setUpCollisions();

}  // namespace adeda::layers
