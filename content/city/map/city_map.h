#pragma once

#include <string>

#include "content/city/city_plan.h"

namespace adeda::content {

/// Draws the plan as a PNG picture, north up, for the documentation.
void drawCityMap(const CityPlan& plan, const std::string& file);

}  // namespace adeda::content
