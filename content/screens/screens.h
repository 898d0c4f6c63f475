#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::content {

/// The UI root with every menu, panel and HUD, and the minimap's camera and map. All of it outlives scene
/// loads. `manager` is the object that carries the Screen_Manager.
void addScreens(Handle<SceneObject> manager);

}  // namespace adeda::content
