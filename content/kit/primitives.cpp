/*
 * Builds the solids and flat pieces that models are made of. Most solids come down to three
 * routes: loft() skins a row of rings, lathe() turns a profile about the Y axis, and polygon()
 * fills flat outlines through triangulate(). The extrusions, beams and tubes are lofts, and the
 * round bodies are lathes. Rings joined to each other must have equal numbers of points in
 * matching order. Loft corrects its own facing, whereas a lathe depends on the direction of its
 * profile.
 */
#include "content/kit/primitives.h"

#include <algorithm>

namespace adeda::content {
namespace {

// Below this a round shape is meant to look faceted and keeps its hard edges.
constexpr int kFewestSmoothSides = 6;

Shape smoothIfRound(const Shape& shape, int sides) {
    // Neighbouring sides meet at 360 / sides degrees, and the limit must lie above that for them
    // to blend: 6 sides give 65, while 12 would give 35 and get the minimum of 40.
    return sides < kFewestSmoothSides ? shape : shape.smooth(std::max(40.f, 360.f / sides + 5));
}

Path ringAt(const Outline& outline, float z) {
    Path ring;
    for (const Vec2& point : outline) ring.emplace_back(point, z);
    return ring;
}

// Six times the volume inside the faces; negative when they face inwards.
float signedVolume(const Shape& shape) {
    const auto& corners = shape.corners();
    // Measured from the middle to keep the numbers small for shapes far from the origin.
    const Vec3 centre = shape.bounds().centre();
    float volume = 0;
    for (size_t i = 0; i < corners.size(); i += 3)
        volume += dot(corners[i].position - centre,
                      cross(corners[i + 1].position - centre, corners[i + 2].position - centre));
    return volume;
}

Shape wall(const Path& from, const Path& to) {
    Shape shape;
    // An empty ring gives an empty wall, which lathe() uses for its first ring.
    const size_t count = std::min(from.size(), to.size());
    for (size_t i = 0; i < count; ++i)
        shape.addFace({from[i], from[(i + 1) % count], to[(i + 1) % count], to[i]});
    return shape;
}

// Fills a ring, which may be concave, keeping its winding.
Shape lid(const Path& ring) {
    // Sums to a vector square to the ring, twice its area long. A ring shrunk to a point or a line
    // has next to none and gets no lid, as at a pyramid's tip.
    Vec3 area(0);
    for (size_t i = 2; i < ring.size(); ++i) area += cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    if (length(area) < 1e-8f) return {};
    const Quat flatten = fromToRotation(glm::normalize(area), kForward);
    Outline flat;
    for (const Vec3& point : ring) flat.emplace_back(flatten * (point - ring[0]));
    // Finds the original point by exact match, which works because triangulate() hands its input
    // points back unchanged. Rotating them back would round them and open cracks against the wall.
    const auto original = [&](Vec2 point) { return ring[std::ranges::find(flat, point) - flat.begin()]; };
    Shape shape;
    for (const auto& [a, b, c] : triangulate({flat})) shape.addFace({original(a), original(b), original(c)});
    return shape;
}

std::vector<Vec2> arc(float radius, float fromDegrees, float toDegrees, int steps, Vec2 centre = Vec2(0)) {
    std::vector<Vec2> points;
    // Both ends are included, so there are steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        const float angle = kDegToRad * lerp(fromDegrees, toDegrees, float(i) / steps);
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Shape icosahedron() {
    // Puts the ring corners on the unit sphere: 1/5 + 4/5 = 1.
    const float ringHeight = 1 / std::sqrt(5.f), ringRadius = 2 * ringHeight;
    // Even steps lie on the upper ring and odd ones on the lower, 36 degrees on. The remainder
    // makes steps past 9 return the very same points as the first.
    const auto onRing = [&](int step) {
        const float angle = kDegToRad * (36.f * (step % 10));
        return Vec3(ringRadius * std::sin(angle), step % 2 ? -ringHeight : ringHeight,
                    ringRadius * std::cos(angle));
    };
    Shape shape;
    // Five rounds of four faces make the twenty.
    for (int step = 0; step < 10; step += 2) {
        shape.addFace({{0, 1, 0}, onRing(step), onRing(step + 2)});
        shape.addFace({onRing(step), onRing(step + 1), onRing(step + 2)});
        shape.addFace({onRing(step + 1), onRing(step + 3), onRing(step + 2)});
        shape.addFace({{0, -1, 0}, onRing(step + 3), onRing(step + 1)});
    }
    return shape;
}

}  // namespace

Shape loft(const std::vector<Path>& rings, bool capped) {
    if (rings.size() < 2) return {};
    Shape skin;
    for (size_t i = 1; i < rings.size(); ++i) skin += wall(rings[i - 1], rings[i]);
    // Closed even when no caps are wanted, because the volume's sign is what tells whether the
    // faces look outwards. Rings may therefore run in either direction and wind either way.
    const Shape closed = skin + lid(rings.front()).inverted() + lid(rings.back());
    const Shape& result = capped ? closed : skin;
    return signedVolume(closed) < 0 ? result.inverted() : result;
}

Shape box(float width, float height, float depth) {
    const Shape ends = quad(width, height).at(0, 0, -depth / 2);
    // Built as a second pair of ends, `depth` wide, and then turned to face along X. Negating both
    // x and z makes a half turn, not a mirror image, so the far faces keep their winding.
    const Shape sides = quad(depth, height).at(0, 0, -width / 2);
    const auto quarterTurn = [](Vec3 p) { return Vec3(p.z, p.y, -p.x); };  // exact, unlike a rotation
    return ends + ends.scaled(-1, 1, -1) + (sides + sides.scaled(-1, 1, -1)).warped(quarterTurn) +
           tile(width, depth).at(0, height / 2, 0).paired(Axis::y);
}

Shape boxBetween(Vec3 min, Vec3 max) {
    // The corners may be given in any order, thanks to the absolute value.
    const Vec3 size = glm::abs(max - min);
    return box(size.x, size.y, size.z).at((min + max) * 0.5f);
}

Shape bevelBox(float width, float height, float depth, float bevel) {
    // Stays below half the smallest side, so the end faces keep some size and the rings their
    // order: with depth 1 and the largest bevel they lie at -0.5, -0.01, 0.01 and 0.5.
    bevel = std::min(bevel, 0.49f * std::min({width, height, depth}));
    const Outline waist = roundedRectangle({0, 0}, {width, height}, bevel, 1);
    Outline end;
    // The waist has two points per corner, so each corner of the end is doubled to match its 8.
    for (const Vec2& corner : rectangle({0, 0}, Vec2(width, height) - 2 * bevel))
        end.insert(end.end(), 2, corner);
    const float z = depth / 2;
    return loft({ringAt(end, -z), ringAt(waist, bevel - z), ringAt(waist, z - bevel), ringAt(end, z)});
}

Shape wedge(float width, float height, float depth) {
    // The slope rises towards +Z.
    return profile({{-depth / 2, -height / 2}, {depth / 2, -height / 2}, {depth / 2, height / 2}}, width);
}

Shape gable(float width, float height, float depth) {
    return extrusion({{-width / 2, -height / 2}, {width / 2, -height / 2}, {0, height / 2}}, depth);
}

Shape pyramid(float width, float height, float depth) {
    Path base;
    for (const Vec2& corner : rectangle({0, 0}, {width, depth}))
        base.emplace_back(corner.x, -height / 2, corner.y);
    // The tip is four equal points, to pair with the four of the base.
    return loft({base, Path(4, Vec3(0, height / 2, 0))});
}

Shape beam(Vec3 from, Vec3 to, float width, float height) {
    return sweep(rectangle({0, 0}, {width, height}), {from, to});
}

// In `profile` x is the distance from the axis and y the height. The outer side must run upwards
// for the faces to look outwards, as nothing here checks it. No lids are added, so an end away
// from the axis stays open.
Shape lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    const Outline around = circle({0, 0}, 1, sides);
    Shape shape;
    Path previous;
    for (const Vec2& point : profile) {
        Path ring;
        for (const Vec2& spoke : around) ring.emplace_back(spoke.x * point.x, point.y, -spoke.y * point.x);
        shape += wall(previous, ring);
        previous = std::move(ring);
    }
    return sides < kFewestSmoothSides ? shape : shape.smooth(std::max(creaseDegrees, 360.f / sides + 5));
}

Shape frustum(float bottomRadius, float topRadius, float height, int sides) {
    // The lower disc is turned over to face down. With a top radius of 0 the upper disc has no
    // area and adds no triangles, which is how cone() gets its tip.
    const float y = height / 2;
    return lathe({{bottomRadius, -y}, {topRadius, y}}, sides) + disc(topRadius, sides).at(0, y, 0) +
           disc(bottomRadius, sides).inverted().at(0, -y, 0);
}

Shape cylinder(float radius, float height, int sides) {
    return frustum(radius, radius, height, sides);
}

Shape cone(float radius, float height, int sides) {
    return frustum(radius, 0, height, sides);
}

Shape sphere(float radius, int sides) {
    // Picks steps about as long as the sides: 12 sides give 6 steps of 30 degrees from pole to
    // pole.
    return lathe(arc(radius, -90, 90, std::max(3, (sides + 1) / 2)), sides, 80);
}

Shape dome(float radius, int sides) {
    // Starts at y = 0 and is open below.
    return lathe(arc(radius, 0, 90, std::max(2, (sides + 2) / 4)), sides, 80);
}

Shape capsule(float radius, float height, int sides) {
    // Half the straight part, as `height` includes both caps. A height under twice the radius
    // gives a plain sphere. The straight wall comes from joining the end of the lower arc to the
    // start of the upper.
    const float y = std::max(height / 2 - radius, 0.f);
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> profile = arc(radius, -90, 0, steps, {0, -y});
    for (const Vec2& point : arc(radius, 0, 90, steps, {0, y})) profile.push_back(point);
    return lathe(profile, sides, 80);
}

Shape torus(float radius, float thickness, int sides, int tubeSides) {
    // The profile starts and ends on the inner side of the tube, which closes it.
    return lathe(arc(thickness, -180, 180, tubeSides, {radius, 0}), sides, 100);
}

Shape boulder(float radius, unsigned seed) {
    const Shape coarse = icosahedron();
    Shape fine;
    for (auto corner = coarse.corners().begin(); corner != coarse.corners().end(); corner += 3) {
        const Vec3 a = corner[0].position, b = corner[1].position, c = corner[2].position;
        // Splits each of the 20 faces into 4, with the midpoints pushed out to the unit sphere.
        // Adding two corners gives the same sum in either order, so neighbouring faces get
        // identical midpoints.
        const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        for (const Path& face : {Path{a, ab, ca}, Path{b, bc, ab}, Path{c, ca, bc}, Path{ab, bc, ca}})
            fine.addFace(face);
    }
    // Jitter comes before scaling, so it is a share of the radius: 0.12 becomes 0.24 at radius 2.
    return fine.jittered(0.12f, seed).scaled(radius);
}

Shape rod(Vec3 from, Vec3 to, float radius, int sides) {
    return taperedRod(from, to, radius, radius, sides);
}

Shape taperedRod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // Made upright about the origin, then turned and moved to the midpoint, with the bottom radius
    // at `from`.
    return frustum(fromRadius, toRadius, distance(from, to), sides).aimed(to - from).at((from + to) * 0.5f);
}

Shape tube(const Path& path, float radius, int sides) {
    return smoothIfRound(sweep(circle({0, 0}, radius, sides), path), sides);
}

Shape sweep(const Outline& section, const Path& path) {
    if (path.size() < 2) return {};
    Vec3 heading = normalized(path[1] - path[0]);
    // A nearly vertical heading would run along the usual up direction and leave the section's
    // roll undefined, so Z stands in for it.
    const bool upright = std::abs(heading.y) > 0.999f;
    Quat frame = lookRotation(heading, unit(upright ? Axis::z : Axis::y));
    std::vector<Path> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 onward = i + 1 < path.size() ? normalized(path[i + 1] - path[i]) : heading;
        // The ring lies in the plane that halves the bend, so both legs keep their thickness.
        const Vec3 mitre = heading + onward;
        Path& ring = rings.emplace_back();
        for (const Vec2& point : section) {
            const Vec3 offset = frame * Vec3(point, 0);
            // Slides the point along the incoming leg until it meets the mitre plane. The divisor
            // is 2 on a straight run and 1 at a right angle; the floor of 0.2 keeps a hairpin from
            // throwing out a long spike. At both ends `onward` equals `heading`, so they are cut
            // square.
            ring.push_back(path[i] + offset -
                           heading * dot(offset, mitre) / std::max(dot(heading, mitre), 0.2f));
        }
        // Turns the section just as far as the bend does, so it does not twist along the path.
        frame = fromToRotation(heading, onward) * frame;
        heading = onward;
    }
    return loft(rings);
}

Path curve(const Path& through, int stepsPerSpan) {
    if (through.size() < 3) return through;
    // Past either end the end point stands in for the missing neighbour.
    const auto point = [&](int index) { return through[std::clamp(index, 0, int(through.size()) - 1)]; };
    Path path;
    for (int span = 0; span + 1 < int(through.size()); ++span) {
        const Vec3 a = point(span - 1), b = point(span), c = point(span + 1), d = point(span + 2);
        for (int step = 0; step < stepsPerSpan; ++step) {
            const float t = float(step) / stepsPerSpan;
            // A Catmull-Rom span: t = 0 gives b and t = 1 would give c, so the curve passes
            // through the given points.
            path.push_back(
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // Steps stop short of t = 1, so the last point is added here: 4 points at 5 steps make 3 * 5 +
    // 1 = 16.
    path.push_back(through.back());
    return path;
}

Shape quad(float width, float height) {
    return polygon(rectangle({0, 0}, {width, height}));
}

Shape tile(float width, float depth) {
    return quad(width, depth).warped([](Vec3 p) { return Vec3(p.x, 0, p.y); });
}

Shape disc(float radius, int sides) {
    // Takes -y to z as lathe() does, so the rim meets a lathe of equal sides corner for corner.
    // That leaves the face looking down, hence the inversion.
    return polygon(circle({0, 0}, radius, sides))
        .warped([](Vec3 p) { return Vec3(p.x, 0, -p.y); })
        .inverted();
}

Shape polygon(const Outline& outline) {
    return polygon(std::vector<Outline>{outline});
}

Shape polygon(const std::vector<Outline>& outlines) {
    // Starts inside out so that the first point sets both. The bounds span all the outlines, which
    // then share one 0 to 1 range of texture coordinates.
    Vec2 low(1e9f), high(-1e9f);
    for (const Outline& outline : outlines) {
        for (const Vec2& point : outline) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const auto corner = [&](Vec2 point) {
        return Corner{.position = {point, 0}, .normal = {0, 0, -1}, .uv = (point - low) / (high - low)};
    };
    Shape shape;
    // Swapping b and c turns the anticlockwise triangle to face -Z, in line with the normal.
    for (const auto& [a, b, c] : triangulate(outlines)) shape.addTriangle(corner(a), corner(c), corner(b));
    return shape;
}

Shape extrusion(const Outline& xy, float depth, float bevel) {
    const float z = depth / 2;
    if (bevel <= 0) return loft({ringAt(xy, -z), ringAt(xy, z)});
    // A bevel narrows the end faces and leaves the middle at the full outline, within the same
    // depth.
    const Outline face = inset(xy, bevel);
    return loft({ringAt(face, -z), ringAt(xy, bevel - z), ringAt(xy, z - bevel), ringAt(face, z)});
}

Shape extrusion(const std::vector<Outline>& outlines, float depth) {
    const Shape face = polygon(outlines);
    const auto& corners = face.corners();
    // The next corner within the same triangle: from 5 it wraps round to 3.
    const auto next = [&](size_t i) { return corners[i - i % 3 + (i + 1) % 3].position; };
    const auto isShared = [&](size_t edge) {
        // An edge that another triangle runs the other way lies inside the face. The rest are
        // contours, those of holes included, and get a wall. The search compares all corner pairs,
        // so its cost grows with the square of their number.
        for (size_t i = 0; i < corners.size(); ++i)
            if (corners[i].position == next(edge) && next(i) == corners[edge].position) return true;
        return false;
    };
    const Vec3 half(0, 0, depth / 2);
    Shape shape = face.at(-half) + face.inverted().at(half);
    for (size_t edge = 0; edge < corners.size(); ++edge) {
        const Vec3 from = corners[edge].position, to = next(edge);
        if (!isShared(edge)) shape.addFace({to - half, from - half, from + half, to + half});
    }
    return shape;
}

Shape profile(const Outline& zy, float width, float bevel) {
    // The outline's x becomes z and the extrusion runs along X. This is a pure turn, so the faces
    // still look outwards.
    return extrusion(zy, width, bevel).warped([](Vec3 p) { return Vec3(-p.z, p.y, p.x); });
}

Shape slab(const Outline& xz, float height, float bevel) {
    // Also a pure turn, with the outline's y as z. The slab is not centred in height: it stands on
    // y = 0 and reaches up to `height`.
    return extrusion(xz, height, bevel).warped([&](Vec3 p) { return Vec3(p.x, height / 2 - p.z, p.y); });
}

}  // namespace adeda::content
