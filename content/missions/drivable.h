#pragma once

#include <string>

#include "content/city/city_plan.h"

namespace adeda::content {

/// The ground nearest to that point of the map which can be driven to from the start. Without any close by,
/// the bake stops with `name`.
Vec3 drivableGround(const CityPlan& plan, Vec2 point, const std::string& name);

}  // namespace adeda::content
