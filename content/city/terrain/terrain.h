#pragma once

#include "content/city/city_plan.h"
#include "content/city/scenery/scenery.h"

namespace adeda::content {

/// The ground with its beaches, and the rock faces that the tunnel enters.
void addTerrain(const CityPlan& plan, Scenery& scenery);
/// The paved sites, with the bays of the car parks.
void addPaving(const CityPlan& plan, Scenery& scenery);
void addQuay(const CityPlan& plan, Scenery& scenery);
/// The sea's surface, and the "Water" volume round and under the island.
void addSea();

/// Of level ground.
Color groundColorOf(District district);

/// How far the quay wall stands out from the edge of the land.
inline constexpr float kQuayWidth = 3.5f;

}  // namespace adeda::content
