// What every mission is furnished with.
#pragma once

#include "content/city/geometry.h"
#include "engine/base/color.h"

namespace adeda {
class MissionHandler;
}

namespace adeda::content {

/// The giver with her stand and help bubble, and her seated double for open cars.
void addGiver(MissionHandler& mission, const Pose& pose);
/// The two teams' targets, the package and the drop-off markers.
void addTargets(MissionHandler& mission);

}  // namespace adeda::content
