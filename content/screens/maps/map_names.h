// The pictures that are drawn from the city's plan.
#pragma once

#include <string>

#include "engine/base/color.h"

namespace adeda::content {

inline constexpr const char* kStreetMap = "ui/street_map";
/// What it covers, in metres east and north.
inline constexpr Rect kStreetMapArea{-60, -60, 1320, 1320};
inline constexpr Color kMapSea = Color::hex(0x2277C8);

inline constexpr int kRacePictureCount = 16;
inline constexpr Vec2 kRacePictureSize{248, 130};  ///< UI units
inline std::string racePictureName(int race) {
    return "ui/race_picture" + std::to_string(race);
}

}  // namespace adeda::content
