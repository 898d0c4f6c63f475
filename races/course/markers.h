// Components that only label objects of the level.
#pragma once

#include "engine/scene/component.h"

namespace adeda {

class RaceWaypointManager : public Component {};
class RacePickupManager : public Component {};
class VeinNotify : public Component {};
/// Vehicles know water by its tag, not by this.
class WaterCollision : public Component {};

}  // namespace adeda
