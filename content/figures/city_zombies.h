#pragma once

namespace adeda::content {

struct CityPlan;

// Small packs of plain zombies, on open ground that the player passes and no race runs over.
void addCityZombies(const CityPlan& plan);

}  // namespace adeda::content
