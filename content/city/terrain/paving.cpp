/*
 * Covers each paved site with slabs, slopes its edges into the ground and paints the bays of car
 * parks. Every site gets two surfaces of the same extent: a chequered one to draw, and a plain one
 * of larger faces for collision. Both share one rim, so what is seen and what is driven on end at
 * the same line.
 */
#include "content/city/terrain/terrain.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kRimWidth = 1.5f;  // m in which the paving slopes down into the ground
constexpr float kRimDepth = 0.3f;
// Lifts the paint clear of the paving, as two surfaces at one height would flicker through each
// other.
constexpr float kPaintLift = 0.025f;
constexpr float kGrainTile = 9;  // m

struct Slabs {
    Color color;
    float size;      // m
    // A share of the brightness: at 0.05 the slabs alternate between 0.95 and 1.05 of their
    // colour, and at 0 they all look alike.
    float contrast;  // between neighbours
};

Slabs slabsOf(SiteKind kind) {
    switch (kind) {
        case SiteKind::carPark: return {lighter(kAsphalt, 0.1f), 40, 0};
        case SiteKind::stuntPad: return {lighter(kAsphalt, 0.22f), 16, 0.035f};
        case SiteKind::apron: return {kConcrete, 12, 0.04f};
        default: return {lerp(kSandstone, kPavement, 0.4f), 6, 0.05f};
    }
}

Shape surfaceOf(const Footprint& area, const Slabs& slabs) {
    // A whole number of slabs must fill the area, so the size is only a target: 100 m at 16 m
    // gives 6 slabs of 16.7 m. The lower limit of 1 keeps a site smaller than half a slab from
    // vanishing.
    const glm::ivec2 count = glm::max(glm::round(area.size / slabs.size), 1.0f);
    const auto at = [&](int x, int z) {
        const Vec2 local = (Vec2(x, z) / Vec2(count) - 0.5f) * area.size;
        return area.at(local.x, local.y);
    };
    Shape surface;
    for (int z = 0; z < count.y; ++z)
        for (int x = 0; x < count.x; ++x)
            surface.addFace({at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)},
                            slabs.color.shaded(1 + ((x + z) % 2 ? slabs.contrast : -slabs.contrast)));
    return surface;
}

// Joins each edge of the area to the matching edge of a larger, lower one, which relies on both
// lists of corners having the same order. The last edge wraps round to corner 0.
Shape rimOf(const Footprint& area, Color color) {
    const auto inner = area.corners();
    const auto outer = area.grown(kRimWidth).corners();
    Shape rim;
    for (size_t i = 0; i < 4; ++i) {
        const size_t next = (i + 1) % 4;
        rim.addFace({inner[i], outer[i] - kUp * kRimDepth, outer[next] - kUp * kRimDepth, inner[next]},
                    color);
    }
    return rim;
}

Shape bayLines(const Footprint& park) {
    constexpr float kBayWidth = 3;
    constexpr float kBayDepth = 5.6f;
    // One line more than there are bays: a park 31 m wide has 10 bays and 11 lines.
    const Shape lines = tile(0.15f, kBayDepth).row(int(park.size.x / kBayWidth) + 1, {kBayWidth, 0, 0});
    return placedOn(park,
                    lines.at(0, kPaintLift, (kBayDepth - park.size.y) / 2 + 0.4f).painted(palette::kWhite));
}

}  // namespace

void addPaving(const CityPlan& plan, Scenery& scenery) {
    for (const Site& site : plan.sites) {
        if (!site.isPaved()) continue;
        const Slabs slabs = slabsOf(site.kind);
        const Shape rim = rimOf(site.area, slabs.color);
        scenery.add(Look::ground, (surfaceOf(site.area, slabs) + rim).tiled(kGrainTile));
        // Collision needs no pattern, so faces of about 40 m do.
        scenery.addSolid(surfaceOf(site.area, {slabs.color, 40, 0}) + rim, Surface::road);
        if (site.kind == SiteKind::carPark) scenery.add(Look::marking, bayLines(site.area));
    }
}

}  // namespace adeda::content
