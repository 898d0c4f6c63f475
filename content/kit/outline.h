// Closed flat figures, to extrude, loft or project. Either winding will do.
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace adeda::content {

using Outline = std::vector<Vec2>;

Outline rectangle(Vec2 centre, Vec2 size);
Outline roundedRectangle(Vec2 centre, Vec2 size, float radius, int steps = 2);
Outline circle(Vec2 centre, float radius, int sides = 12);
Outline ellipse(Vec2 centre, Vec2 radii, int sides = 12);
Outline star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);

// Moves every edge inwards (outwards when negative).
Outline inset(const Outline& outline, float metres);
Outline anticlockwise(Outline outline);
float signedArea(const Outline& outline);  // positive when anticlockwise

// Anticlockwise triangles that fill the outlines. An outline inside another is a hole in it.
std::vector<std::array<Vec2, 3>> triangulate(const std::vector<Outline>& outlines);

}  // namespace adeda::content
