#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::content {

/// The camera that follows the player, and the tilt reader. Both are roots of the city.
Handle<SceneObject> addGameCamera();

}  // namespace adeda::content
