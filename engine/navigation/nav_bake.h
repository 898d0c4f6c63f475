#pragma once

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace adeda {

/// A triangle of the solid world, in world space and clockwise seen from outside.
struct NavTriangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;
    int area = 0;  ///< below kNavAreaCount; where surfaces coincide, the higher area wins
};

struct NavBakeSettings {
    Bounds bounds;  ///< what lies outside is left out; empty for everything
    float cellSize = 1;
    float cellHeight = 0.2f;
    float agentRadius = 1;
    float agentHeight = 2.4f;
    float maxStep = 0.6f;
    float maxSlope = 30;         ///< degrees
    float smallestIsland = 200;  ///< square metres
};

Ref<NavMesh> bakeNavMesh(const std::vector<NavTriangle>& triangles, const NavBakeSettings& settings = {});

}  // namespace adeda
