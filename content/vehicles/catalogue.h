#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::content {

/// The object that carries the VehicleManager, with every vehicle of the garage and the races. It outlives
/// scene loads.
Handle<SceneObject> addVehicleManager();

}  // namespace adeda::content
