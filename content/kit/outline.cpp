/*
 * Builds closed 2D figures, measures and insets them, and cuts them into triangles. An outline's
 * last corner joins its first without being repeated, and many steps rely on the sign of one turn
 * test, positive to the left. Triangulation sorts outlines into borders and holes by nesting,
 * joins each hole to its border by a cut that is walked both ways, and clips ears off the single
 * outline that results.
 */
#include "content/kit/outline.h"

#include <algorithm>
#include <limits>

namespace adeda::content {
namespace {

using Triangles = std::vector<std::array<Vec2, 3>>;

// An angle in whole turns from +X, anticlockwise: 0.25 points to +Y.
Vec2 direction(float turns) {
    const float angle = turns * 2 * kPi;
    return {std::cos(angle), std::sin(angle)};
}

// Positive when a, b, c turn left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the triangle's signed area: (0,0), (1,0), (0,1) give 1. Points in a line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        // Counts the edges that a ray from the point towards +X crosses; an odd number means
        // inside. Comparing with > at both ends counts a corner at the point's own height once,
        // not twice. The turn test keeps the edges to the right of the point.
        if ((a.y > point.y) != (b.y > point.y) && (turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

bool crossesAnEdge(const Outline& outline, Vec2 from, Vec2 to) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        // Strict on both sides, so merely touching does not count. It has to be so, since a cut
        // starts and ends on corners of the very outlines it is tested against.
        if (turn(from, to, a) * turn(from, to, b) < 0 && turn(a, b, from) * turn(a, b, to) < 0) return true;
    }
    return false;
}

// Whether a point lies within the inner angle at a corner. A corner that an earlier bridge doubled is
// told from its twin by this.
bool opensTowards(const Outline& outline, size_t corner, Vec2 point) {
    const size_t count = outline.size();
    const Vec2& before = outline[(corner + count - 1) % count];
    const Vec2& at = outline[corner];
    const Vec2& after = outline[(corner + 1) % count];
    const bool leftOfIncoming = turn(before, at, point) > 0, leftOfOutgoing = turn(at, after, point) > 0;
    // At a convex corner the point must be left of both edges; at a reflex one, where the inner
    // angle exceeds half a turn, left of either will do.
    return turn(before, at, after) > 0 ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
}

// Joins a clockwise hole to its border by the shortest cut that crosses nothing.
void bridge(Outline& border, const Outline& hole, const std::vector<Outline>& allHoles) {
    float shortest = std::numeric_limits<float>::max();
    size_t onBorder = 0, onHole = 0;
    for (size_t b = 0; b < border.size(); ++b) {
        for (size_t h = 0; h < hole.size(); ++h) {
            const float span = distance(border[b], hole[h]);
            const auto blocks = [&](const Outline& other) {
                return crossesAnEdge(other, border[b], hole[h]);
            };
            // The cheap tests come first, since the crossing tests below walk whole outlines.
            if (span >= shortest || !opensTowards(border, b, hole[h])) continue;
            if (blocks(border) || std::ranges::any_of(allHoles, blocks)) continue;
            shortest = span;
            onBorder = b;
            onHole = h;
        }
    }
    Outline detour;
    // The <= repeats the hole's first corner, so the walk goes right round and comes back before
    // returning to the border. A border of 4 with a hole of 4 becomes 4 + 5 + 1 = 10 corners. The
    // hole must run clockwise to keep the filled side on the left.
    for (size_t i = 0; i <= hole.size(); ++i) detour.push_back(hole[(onHole + i) % hole.size()]);
    detour.push_back(border[onBorder]);
    border.insert(border.begin() + long(onBorder) + 1, detour.begin(), detour.end());
}

bool isEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    // Points equal to a corner of the ear are passed over by value, or the twins left by a bridge
    // would block it. Points on the ear's edges do block it.
    return turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                      turn(c, a, p) >= 0;
           });
}

void clipEars(Outline outline, Triangles& triangles) {
    size_t corner = 0;
    // A whole round without removing a corner ends the loop, so an outline with no ear left cannot
    // hang it.
    for (size_t misses = 0; outline.size() >= 3 && misses < outline.size();) {
        const size_t count = outline.size();
        corner %= count;
        const Vec2 a = outline[(corner + count - 1) % count], b = outline[corner],
                   c = outline[(corner + 1) % count];
        const bool ear = isEar(outline, a, b, c);
        if (ear) triangles.push_back({a, b, c});
        // A corner on a straight line adds no area, so it goes without leaving a triangle.
        if (ear || turn(a, b, c) == 0) {
            outline.erase(outline.begin() + long(corner));
            misses = 0;
        } else {
            ++misses;
        }
        // After a removal this skips a corner, so clipping moves round the outline instead of
        // fanning out from one place.
        ++corner;
    }
}

}  // namespace

Outline rectangle(Vec2 centre, Vec2 size) {
    const Vec2 low = centre - size * 0.5f, high = centre + size * 0.5f;
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline roundedRectangle(Vec2 centre, Vec2 size, float radius, int steps) {
    // The centres of the four corner arcs. Each arc spans a quarter turn, the first from left to
    // down, and gives steps + 1 points; `steps` divides below, so it must be at least 1.
    const Outline pivots = rectangle(centre, size - 2 * radius);
    Outline outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= steps; ++step)
            outline.push_back(pivots[corner] + radius * direction((corner + 2 + float(step) / steps) / 4));
    return outline;
}

Outline circle(Vec2 centre, float radius, int sides) {
    return ellipse(centre, Vec2(radius), sides);
}

Outline ellipse(Vec2 centre, Vec2 radii, int sides) {
    Outline outline;
    // The half step puts a flat side at the bottom: 4 sides start at -45 degrees and give an
    // upright square. Corners lie on the ellipse, so the sides cut slightly inside it.
    for (int i = 0; i < sides; ++i) outline.push_back(centre + radii * direction((i + 0.5f) / sides - 0.25f));
    return outline;
}

// Starts with a tip pointing to +Y and alternates the radii: 5 points make 10 corners, 36 degrees
// apart.
Outline star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(centre +
                          (i % 2 ? innerRadius : outerRadius) * direction(0.25f + 0.5f * i / points));
    return outline;
}

float signedArea(const Outline& outline) {
    float twice = 0;
    // A fan from the first corner. In a concave outline the surplus triangles count negative and
    // cancel out. Fewer than three corners give 0.
    for (size_t i = 2; i < outline.size(); ++i) twice += turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

Outline anticlockwise(Outline outline) {
    if (signedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

Outline inset(const Outline& outline, float metres) {
    constexpr float kSharpestMitre = 0.3f;  // keeps needle corners from shooting away
    // The normals below point left, which is inwards when the outline is anticlockwise, so a
    // clockwise one needs the sign turned.
    const float inwards = signedArea(outline) < 0 ? -metres : metres;
    const auto leftOf = [](Vec2 along) {
        return along == Vec2(0) ? along : glm::normalize(Vec2(-along.y, along.x));
    };
    const size_t count = outline.size();
    Outline result;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 incoming = leftOf(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 outgoing = leftOf(outline[(i + 1) % count] - outline[i]);
        // Makes the edges, not the corners, move by `metres`. At a right angle the normals' dot is
        // 0, the divisor 1, and the corner shifts by both normals; on a straight run the divisor
        // is 2 and it shifts by one. Each corner yields one corner, which bevels need to pair up
        // their rings.
        const float mitre = std::max(1 + dot(incoming, outgoing), kSharpestMitre);
        result.push_back(outline[i] + (incoming + outgoing) * inwards / mitre);
    }
    return result;
}

Triangles triangulate(const std::vector<Outline>& outlines) {
    std::vector<Outline> borders, holes;
    for (const Outline& outline : outlines) {
        if (outline.size() < 3) continue;
        // Being inside an odd number of others makes an outline a hole. One inside a hole is
        // inside two, so it is filled again, like an island.
        const auto around = [&](const Outline& other) {
            return &other != &outline &&
                   std::ranges::all_of(outline, [&](Vec2 p) { return encloses(other, p); });
        };
        (std::ranges::count_if(outlines, around) % 2 ? holes : borders).push_back(anticlockwise(outline));
    }
    // Made anticlockwise above, holes are turned clockwise here because bridge() expects that.
    for (Outline& hole : holes) std::ranges::reverse(hole);

    Triangles triangles;
    for (const Outline& border : borders) {
        // The copy grows with each bridge, while the area and enclosure tests go on using the
        // plain border.
        Outline joined = border;
        for (const Outline& hole : holes)
            if (std::abs(signedArea(hole)) < signedArea(border) && encloses(border, hole[0]))
                bridge(joined, hole, holes);
        clipEars(std::move(joined), triangles);
    }
    return triangles;
}

}  // namespace adeda::content
