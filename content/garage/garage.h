#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::content {

// Builds the showroom, out of the city's sight: the set, its mirror floor, "named_turntable_spawnpoint"
// and the camera with the GarageCamera. The root outlives scene loads.
Handle<SceneObject> addGarage();

}  // namespace adeda::content
