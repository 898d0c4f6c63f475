#pragma once

#include "content/city/city_plan.h"
#include "content/city/scenery/scenery.h"

namespace adeda::content {

/// The rides on the stunt pad and their trigger volumes. All are entered heading north.
void addStuntPark(Scenery& scenery);

}  // namespace adeda::content
