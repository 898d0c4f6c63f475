#pragma once

#include "content/races/track.h"
#include "engine/base/color.h"
#include "engine/scene/scene_object.h"

namespace adeda::content {

/// The colour of a course's flags and gantry.
Color liveryOf(const Track& track);

/// What shows the way and is cleared away after the race: the gantry, barriers, arrows, ramps and pads.
void addTrackside(const Track& track, Handle<SceneObject> parent);

/// The decorations of a course. They stay up after a race, so none of them is in a driver's way.
void addScenerySet(const Track& track, Handle<SceneObject> parent);

/// What floats over the island at the higher qualities.
void addSkyScenery(Handle<SceneObject> parent);

}  // namespace adeda::content
