// The shapes that models start from: white, and centred on the origin unless they are given points.
#pragma once

#include "content/kit/shape.h"

namespace adeda::content {

using Path = std::vector<Vec3>;

// Angular things, flat-shaded.
Shape box(float width, float height, float depth);
Shape boxBetween(Vec3 min, Vec3 max);
Shape bevelBox(float width, float height, float depth, float bevel);  // 44 triangles
Shape wedge(float width, float height, float depth);                  // a ramp rising towards +Z
Shape gable(float width, float height, float depth);                  // a roof whose ridge runs along Z
Shape pyramid(float width, float height, float depth);
Shape beam(Vec3 from, Vec3 to, float width, float height);

// Round things about the Y axis, smooth from six sides up; call flat() for facets.
Shape cylinder(float radius, float height, int sides = 12);
Shape cone(float radius, float height, int sides = 12);
Shape frustum(float bottomRadius, float topRadius, float height, int sides = 12);
Shape sphere(float radius, int sides = 10);
Shape dome(float radius, int sides = 10);  // stands on y = 0
Shape capsule(float radius, float height, int sides = 8);
Shape torus(float radius, float thickness, int sides = 16,
            int tubeSides = 6);                  // thickness: the tube's radius
Shape boulder(float radius, unsigned seed = 0);  // 80 uneven facets: rocks, bushes, tree crowns, clouds
// Spins (radius, y) points, which run from the bottom over the outside to the top.
Shape lathe(const std::vector<Vec2>& profile, int sides = 12, float creaseDegrees = 40);

// Things along a line.
Shape rod(Vec3 from, Vec3 to, float radius, int sides = 6);
Shape taperedRod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
Shape tube(const Path& path, float radius, int sides = 6);
Shape sweep(const Outline& section, const Path& path);  // the section's y stays up where it can
Path curve(const Path& through, int stepsPerSpan = 4);
// A skin over closed rings of equally many points, flat-shaded and facing outwards.
Shape loft(const std::vector<Path>& rings, bool capped = true);

// Flat things. An upright one is seen from -Z, where +X is to the right; texture coordinates span 0..1.
Shape quad(float width, float height);
Shape tile(float width, float depth);      // faces up
Shape disc(float radius, int sides = 16);  // faces up
Shape polygon(const Outline& outline);
Shape polygon(const std::vector<Outline>& outlinesAndHoles);

// Outlines given thickness.
Shape extrusion(const Outline& xy, float depth, float bevel = 0);
Shape extrusion(const std::vector<Outline>& outlinesAndHoles, float depth);
Shape profile(const Outline& zy, float width, float bevel = 0);  // a side view, widened along X
Shape slab(const Outline& xz, float height, float bevel = 0);    // a plan, standing on y = 0

}  // namespace adeda::content
