// Slicing faces by planes: stripes, holes and stickers.
#include <algorithm>

#include "content/kit/palette.h"
#include "content/kit/shape.h"

namespace adeda::content {
namespace {

using Polygon = std::vector<Corner>;

// The points whose dot product with the normal is at least the offset.
struct HalfSpace {
    Vec3 normal;
    // The border's distance from the origin along the normal, which must have unit length for
    // depths to be in metres.
    float offset;
    // Negating both parts keeps the same border but selects its other side.
    HalfSpace opposite() const { return {-normal, -offset}; }
};
using Region = std::vector<HalfSpace>;

// How a side's outline coordinates lie in space.
struct View {
    Vec3 u, v, outwards;
    float readingDirection;  // -1 where u runs to the viewer's left
};

// Outlines use the same axes from opposite sides, so u runs to the viewer's left from the left and
// the front. Only designs that must be readable need to correct for that.
View viewFrom(Side side) {
    const Vec3 x = kRight, y = kUp, z = kForward;
    switch (side) {
        case Side::left: return {z, y, -x, -1};
        case Side::right: return {z, y, x, 1};
        case Side::front: return {x, y, z, -1};
        case Side::back: return {x, y, -z, 1};
        case Side::top: break;
    }
    return {x, z, y, 1};
}

// Makes one half-space per edge; their overlap is the outline drawn out endlessly along the view,
// which holds only for convex outlines. With anticlockwise order the inside lies to the left of
// each edge: the edge from (0, 0) to (2, 0) yields the inward direction (0, 1) and offset 0.
Region prism(const Outline& convexOutline, const View& view) {
    const Outline outline = anticlockwise(convexOutline);
    Region region;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
        // A repeated point makes an edge without direction, which cannot be normalized.
        if (length(along) < 1e-6f) continue;
        const Vec2 inwards = glm::normalize(Vec2(-along.y, along.x));
        region.push_back({view.u * inwards.x + view.v * inwards.y, dot(inwards, outline[i])});
    }
    return region;
}

Region layer(Axis axis, float from, float to) {
    // For 1 to 3 along y this reads y >= 1 and -y >= -3.
    return {{unit(axis), from}, {-unit(axis), -to}};
}

Corner between(const Corner& a, const Corner& b, float share) {
    return {glm::mix(a.position, b.position, share), glm::normalize(glm::mix(a.normal, b.normal, share)),
            lerp(a.color, b.color, share), glm::mix(a.uv, b.uv, share)};
}

// A face lying in the border itself counts as inside only with `keepBorder`.
Polygon clip(const Polygon& polygon, const HalfSpace& space, bool keepBorder = true) {
    // Corners this close to the border count as lying on it, so rounding errors don't shave off
    // slivers.
    constexpr float kOnBorder = 1e-5f;
    const auto depthOf = [&](const Corner& corner) {
        const float depth = dot(corner.position, space.normal) - space.offset;
        return std::abs(depth) < kOnBorder ? 0 : depth;
    };
    // Without this, a face in the border would come back from both sides of a cut and be added
    // twice.
    if (!keepBorder && std::ranges::none_of(polygon, [&](const Corner& c) { return depthOf(c) > 0; }))
        return {};
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = depthOf(from), b = depthOf(to);
        if (a >= 0) kept.push_back(from);
        // Only a true change of sign adds a corner, so one on the border isn't doubled. Depths of
        // 3 and -1 cut the edge at a share of 3 / 4.
        if (a * b < 0) kept.push_back(between(from, to, a / (a - b)));
    }
    return kept;
}

void addPolygon(Shape& shape, const Polygon& polygon) {
    for (size_t i = 2; i < polygon.size(); ++i) shape.addTriangle(polygon[0], polygon[i - 1], polygon[i]);
}

struct Halves {
    Shape inside, outside;
};

// Each half-space in turn cuts an offcut from what the earlier ones left. The offcuts therefore
// don't overlap, and together with the rest they cover the triangle.
Halves divide(const Shape& shape, const Region& region) {
    Halves halves;
    for (auto first = shape.corners().begin(); first != shape.corners().end(); first += 3) {
        const Polygon whole(first, first + 3);
        Polygon rest = whole;
        std::vector<Polygon> offcuts;
        for (const HalfSpace& space : region) {
            offcuts.push_back(clip(rest, space.opposite(), false));
            rest = clip(rest, space);
        }
        // A face that the region misses stays in one piece.
        if (rest.size() < 3) offcuts = {whole};
        addPolygon(halves.inside, rest);
        for (const Polygon& offcut : offcuts) addPolygon(halves.outside, offcut);
    }
    return halves;
}

Shape facing(const Shape& shape, const View& view) {
    // A cosine: faces turned more than about 83 degrees from the viewer are left out, and with
    // them the far side, which an endless prism would reach too.
    constexpr float kGrazing = 0.12f;
    return shape.where([&](Vec3, Vec3 normal) { return dot(normal, view.outwards) > kGrazing; });
}

}  // namespace

Shape Shape::inverted() const {
    // Normals and winding must flip together, or the lighting would contradict the visible side.
    Shape result = withEachCorner([](Corner& corner) { corner.normal = -corner.normal; });
    for (size_t i = 0; i < corners_.size(); i += 3) std::swap(result.corners_[i + 1], result.corners_[i + 2]);
    return result;
}

Shape Shape::doubleSided() const {
    return *this + inverted();
}

Shape Shape::clipped(Axis axis, float from, float to) const {
    return divide(*this, layer(axis, from, to)).inside;
}

Shape Shape::banded(Axis axis, float from, float to, Color color) const {
    const Halves halves = divide(*this, layer(axis, from, to));
    return halves.outside + halves.inside.painted(color);
}

Shape Shape::pierced(const Outline& outline, Side side) const {
    // The prism has no ends, so the hole passes through near and far walls alike. No inner walls
    // are built.
    return divide(*this, prism(outline, viewFrom(side))).outside;
}

Shape Shape::decal(const Outline& outline, Side side, float lift) const {
    const View view = viewFrom(side);
    return divide(facing(*this, view), prism(outline, view)).inside.inflated(lift);
}

Shape Shape::decal(const Shape& design, Side side, Vec2 centre, float lift) const {
    const View view = viewFrom(side);
    const Shape surface = facing(*this, view);
    Shape result;
    for (auto first = design.corners_.begin(); first != design.corners_.end(); first += 3) {
        Outline outline;
        // Flips the design where u runs to the viewer's left, so lettering isn't mirrored: from
        // the front, x = 0.1 lands at centre.x - 0.1. This reverses the winding, which prism()
        // evens out. The design's z is ignored.
        for (const Corner& corner : std::span(first, 3))
            outline.push_back(centre + Vec2(corner.position.x * view.readingDirection, corner.position.y));
        // Each design triangle cuts its own patch and colours it by its first corner, so the cost
        // grows with design triangles times surface triangles.
        result += divide(surface, prism(outline, view)).inside.painted(first->color);
    }
    return result.inflated(lift);
}

}  // namespace adeda::content
