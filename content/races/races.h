#pragma once

namespace adeda::content {

struct CityPlan;

/// Adds the sixteen races and their eight scenery sets to the scene being built.
void addRaces(const CityPlan& plan);

}  // namespace adeda::content
