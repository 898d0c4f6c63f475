#pragma once

#include <array>

namespace adeda::render {

/// What a quality level asks of the drawing.
struct Quality {
    int shadowMapSize;  ///< pixels across; 0 for no shadows
    bool farShadows;
    float nearShadowReach;  ///< metres across the near map
    float detailReach;      ///< scales draw distances
    float smallestDrawn;    ///< pixels; a renderer that would look smaller is left out
    bool smoothEdges;
};

inline constexpr std::array<Quality, 3> kQualities{{
    {1280, true, 88, 1.0f, 4, true},
    {1024, false, 88, 0.8f, 6, false},
    {0, false, 0, 0.6f, 8, false},
}};

}  // namespace adeda::render
