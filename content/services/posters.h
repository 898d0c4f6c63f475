// The game's own posters, which the city's billboards show until a banner of the maker's other games arrives.
#pragma once

#include <vector>

#include "engine/base/asset.h"

namespace adeda {
class Texture;
}

namespace adeda::content {

constexpr int kPosterWidth = 1024;  // px; twice as wide as high, like the billboards' panels
constexpr int kPosterHeight = 512;

/// Races, the stunt park, the garage, packages, missions and boosts: one each.
std::vector<Ref<Texture>> paintPosters();

}  // namespace adeda::content
