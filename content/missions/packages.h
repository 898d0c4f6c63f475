#pragma once

namespace adeda::content {

struct CityPlan;

/// Numbered as the game counts them.
enum class PackageGroup { yellow, blue, red, green, black };

constexpr bool ridesOnZombie(PackageGroup group) {
    return group == PackageGroup::blue || group == PackageGroup::green;
}

/// Call it once the navigation mesh is baked, which tells where a vehicle can get to.
void addPackages(const CityPlan& plan);

}  // namespace adeda::content
