// The steps that lay out the plan, in their order.
#pragma once

#include "content/city/city_plan.h"

namespace adeda::content {

/// Streets, junctions, courses and traffic loops.
void layOutStreets(CityPlan& plan);
void reserveSites(CityPlan& plan);
/// Coast, hills and harbour, levelled under the streets and sites.
void shapeGround(CityPlan& plan);
void reserveGardens(CityPlan& plan);
/// Puts the unpaved sites down on the finished ground.
void settleSites(CityPlan& plan);

}  // namespace adeda::content
