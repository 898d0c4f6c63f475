#pragma once

#include "content/city/city_plan.h"

namespace adeda::content {

/// Everything in the city that moves, breaks or answers the player, with the registry that shows and ticks
/// it.
void addWorldObjects(const CityPlan& plan);

}  // namespace adeda::content
