#pragma once

#include "content/city/city_plan.h"

namespace adeda::content {

/// Checks the finished city against what the game's code takes for granted, and stops the bake at the first
/// rule that is broken. Races and vehicles check their own.
void checkLevelRules(const CityPlan& plan);

}  // namespace adeda::content
