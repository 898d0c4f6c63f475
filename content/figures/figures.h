// The people of the game, ready to be placed.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace adeda::content {

struct VehicleModel;

// Seats an animated rider, with its ragdoll, grips and crash probe, on a bike. `bike` is the root that
// carries the BikeControl; the hands follow `handlebar`. Returns the object with the BikeAnimation.
Handle<SceneObject> addRider(Handle<SceneObject> bike, Handle<SceneObject> handlebar,
                             const VehicleModel& model);

// A whole zombie standing at `position`, under `parent` or as a root. A package's carrier template is
// `saveTemplate(addZombie(nullptr, "package_1_new"))`.
Handle<SceneObject> addZombie(Handle<SceneObject> parent, const std::string& name, Vec3 position = kZero,
                              float yaw = 0);
// The same for an empty object that is already there.
void turnIntoZombie(Handle<SceneObject> object);

// Gives `giver` the mission giver's body: bones, a skinned renderer on a child, and an Animation with
// her five clips. She stands on the object's origin and is 1.75 m tall.
void dressMissionGiver(Handle<SceneObject> giver);

// The same woman seated and waving, as a new child whose origin is her hips: the passenger of open cars.
Handle<SceneObject> addPassenger(Handle<SceneObject> parent, const std::string& name);

}  // namespace adeda::content
