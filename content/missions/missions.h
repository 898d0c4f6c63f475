#pragma once

namespace adeda::content {

struct CityPlan;

/// Call it once the navigation mesh is baked: the computer-driven teams must find every place on it.
void addMissions(const CityPlan& plan);

}  // namespace adeda::content
