#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::content {

/// The manager object of the first scene, with the voices and the music. It outlives scene loads.
Handle<SceneObject> addManagers();
/// What the city needs of its own: the pools, and the guard against being started without the first scene.
void addCityManagers();

}  // namespace adeda::content
