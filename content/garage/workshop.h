#pragma once

#include "content/kit/kit.h"

namespace adeda::content {

// The room is an octagon about the origin, with its sign on the wall at +Z.
inline constexpr int kWorkshopWalls = 8;
inline constexpr float kWorkshopReach = 11.5f;  // to the middle of a wall

struct Decor {
    Shape solid;
    Shape lit;  // shines by itself
};

// Walls, roof and all that stands round the turntable.
Decor workshopDecor();

}  // namespace adeda::content
