#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::content {

// Builds the workshop, far out of the city's sight, and returns its container. The first child, which the
// screens switch on and off, holds the room, its mirror floor, its light, the turntable and the camera.
Handle<SceneObject> addGarage();

}  // namespace adeda::content
