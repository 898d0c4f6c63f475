#pragma once

#include "engine/base/math.h"

namespace adeda::content {

struct CityPlan;

// At the edge of its grid cell, a zombie would stand and flail for ever.
Vec3 awayFromCellEdges(Vec3 point);

// Small packs of plain zombies, on open ground that the player passes and no race runs over.
void addCityZombies(const CityPlan& plan);

}  // namespace adeda::content
