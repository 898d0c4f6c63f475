// The cross-section of each kind of street.
#pragma once

#include "content/city/city_plan.h"
#include "content/city/roads/road_chain.h"

namespace adeda::content {

/// Each street is built twice. The one that wheels meet has a ramp where the eye sees a kerb, and barriers
/// too tall to ride over.
enum class Purpose { drawing, driving };

bool hasKerbs(const Street& street);
RoadSettings crossSectionOf(const Street& street, Purpose purpose);
RoadColors colorsOf(const CityPlan& plan, const Street& street);

/// Gives a section barriers and an underside `depth` below the road.
void makeBridge(RoadSettings& section, Purpose purpose, float depth);
float barrierHeightFor(Purpose purpose);

}  // namespace adeda::content
