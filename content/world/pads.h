// Things on the road that help the player's vehicle along. Positions are on the road's surface, in the world.
#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::content {

/// Fires a short, free boost.
Handle<SceneObject> addBoostPad(Handle<SceneObject> parent, Vec3 position, float yaw);
/// The same on a slope.
Handle<SceneObject> addBoostPad(Handle<SceneObject> parent, Vec3 position, Quat rotation);
/// A bottle that adds a quarter of a tank, and comes back after eight seconds.
Handle<SceneObject> addFuelPickup(Handle<SceneObject> parent, Vec3 position);

}  // namespace adeda::content
