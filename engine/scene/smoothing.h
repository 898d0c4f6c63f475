// What moves in physics steps would stutter on screen, above all in slow motion. A smoothed object is drawn
// between its poses before and after the latest step. Game code never sees that pose, and moves made outside
// the steps show at once. Bodies are smoothed by the physics; ask for it for anything else that is moved in
// onPhysicsStep and watched closely, such as a camera.
#pragma once

#include "engine/scene/scene_object.h"

namespace adeda::smoothing {

/// Calls are counted: an object is smoothed until each `add` has had its `remove`, or it is destroyed.
void add(SceneObject& object);
void remove(SceneObject& object);

}  // namespace adeda::smoothing
