/*
 * Paints the road and ground textures in memory and wraps each one in a material. A road cell is
 * painted through chained calls that cover one another, so coarse grain comes first, then fine
 * grain, and lines last. The road canvas holds half the wanted brightness and the material's
 * colour doubles it again, so both must use the same factor.
 */
#include "content/city/scenery/atlases.h"
#include "content/kit/kit.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "tools/roadbuilder/road_uvs.h"

namespace adeda::content {
namespace {

using enum RoadUVs::roadTypes;

constexpr int kAtlasSize = 768;
constexpr float kCell = kAtlasSize / 3.0f;
/// The atlas is painted at half brightness, which leaves room for paint that is lighter than the surface.
constexpr float kHeadroom = 2;

// For example, grey(1.12f) is stored as 0.56 and shown as 1.12. Plain kWhite skips the halving, so
// a line painted with it comes out twice as bright as a surface of grey(1).
constexpr Color grey(float brightness) {
    return Color{1, 1, 1, 1}.shaded(brightness / kHeadroom);
}

// The cells sit three to a row, the first row at the top of a three-row sheet.
int columnOf(RoadUVs::roadTypes type) {
    return int(type) % 3;
}
int rowOf(RoadUVs::roadTypes type) {
    return 2 - int(type) / 3;
}

/// One cell, in coordinates from 0 to 1: x runs along the road and y across it.
class Cell {
public:
    // Seeded by the type, so a cell gets the same grain on each run and does not change when
    // another cell is edited.
    Cell(Canvas& canvas, RoadUVs::roadTypes type)
        : canvas_(canvas),
          corner_(float(columnOf(type)) * kCell, float(rowOf(type)) * kCell),
          random_(int(type) + 1) {}

    // Nothing is clipped here: a patch that leaves the range from 0 to 1 paints over the
    // neighbouring cell.
    Cell& patch(Vec2 from, Vec2 size, Color color) {
        canvas_.rect(corner_ + from * kCell, size * kCell, color);
        return *this;
    }
    Cell& lineAlong(float y, float width, Color color) {
        return patch({0, y - width / 2}, {1, width}, color);
    }

    Cell& grain(int count, float size, float contrast) {
        while (count-- > 0) {
            const Vec2 place{random_.range(0.0f, 1 - size), random_.range(0.0f, 1 - size)};
            patch(place, Vec2(size), grey(1 + random_.range(-contrast, contrast)).withAlpha(0.6f));
        }
        return *this;
    }

    // The dark coat laid first shows through as joints. With 5 by 2 slabs a slab's share is 0.2 by
    // 0.5, and an inset of 0.005 on each side leaves 0.19 by 0.49.
    Cell& slabs(int along, int across, float contrast) {
        const Vec2 size = 1.0f / Vec2(along, across);
        patch({0, 0}, {1, 1}, grey(0.84f));
        for (int x = 0; x < along; ++x)
            for (int y = 0; y < across; ++y)
                patch(Vec2(x, y) * size + 0.005f, size - 0.01f,
                      grey(1.01f + random_.range(-contrast, contrast)));
        return *this;
    }

private:
    Canvas& canvas_;
    Vec2 corner_;
    Random random_;
};

}  // namespace

Ref<Material> roadMaterial() {
    Canvas canvas(kAtlasSize, kAtlasSize);
    canvas.fill(grey(1));
    const auto asphalt = [&](RoadUVs::roadTypes type) {
        return Cell(canvas, type).grain(260, 0.06f, 0.035f).grain(5000, 0.008f, 0.16f);
    };

    asphalt(LANE_NOLINES);
    asphalt(LANE_LINED).lineAlong(0.08f, 0.04f, kWhite).patch({0.25f, 0.97f}, {0.5f, 0.03f}, kWhite);
    asphalt(CENTER).lineAlong(0.5f, 0.45f, Color::hex(0xFFD040));
    asphalt(JUNCTION);
    Cell(canvas, PLAIN)
        .grain(200, 0.08f, 0.03f)
        .grain(1500, 0.008f, 0.07f)
        .patch({0, 0}, {0.008f, 1}, grey(0.85f));
    Cell(canvas, unknown).slabs(5, 2, 0.035f).lineAlong(0.94f, 0.12f, grey(1.12f));
    Cell(canvas, GROUND).grain(3500, 0.016f, 0.13f);
    Cell(canvas, WOOD).slabs(14, 1, 0.1f);
    Cell warning(canvas, WARNING);
    // Stripes start at 0, 0.25, 0.5 and 0.75 and are 0.125 wide, so half the cell keeps the first
    // fill.
    for (int stripe = 0; stripe < 4; ++stripe) warning.patch({stripe / 4.0f, 0}, {0.125f, 1}, grey(0.2f));

    Ref<Material> material = materials::textured("road atlas", canvas.texture("road atlas"));
    material->color = kWhite.shaded(kHeadroom);
    return material;
}

Ref<Material> groundMaterial() {
    Canvas canvas(128, 128);
    canvas.fill(kWhite.shaded(0.96f));
    canvas.speckle(40, 9, kWhite.withAlpha(0.35f), 1).speckle(40, 8, kBlack.withAlpha(0.025f), 2);
    canvas.speckle(500, 0.9f, kBlack.withAlpha(0.06f), 3).speckle(300, 0.9f, kWhite.withAlpha(0.8f), 4);
    return materials::textured("ground", canvas.texture("ground grain"));
}

}  // namespace adeda::content
