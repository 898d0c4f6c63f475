/*
 * Paints every sprite design onto one sheet and stores the texture together with a table of where
 * each sprite lies. It takes two passes, because the sheet's height is known only once all designs
 * have a place: the first collects the corners, the second draws at them and fills the table by
 * the same index.
 */
#include <cairo.h>

#include "content/recipe.h"
#include "content/screens/art/asset_names.h"
#include "content/screens/art/picture_sheet.h"
#include "content/screens/art/sprite_designs.h"
#include "engine/uikit/sprite_atlas.h"

namespace adeda::content {
namespace {

constexpr float kPixelsPerUnit = 3;
constexpr int kFullSizeScreenHeight = 2160;
constexpr int kSheetWidth = 2048;
constexpr int kGap = 12;  // keeps neighbours apart in the mip-maps

std::vector<SpriteDesign> designsTallestFirst() {
    std::vector<SpriteDesign> all;
    for (const auto& group : {shapeDesigns(), iconDesigns(), markerDesigns()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    // Tall designs go first so that neighbours in the packing are of similar height. The sort is
    // stable, so equal heights keep their listed order and the sheet comes out the same each time.
    std::ranges::stable_sort(all, std::greater{}, [](const SpriteDesign& design) { return design.size.y; });
    return all;
}

void drawAt(cairo_t* cairo, const SpriteDesign& design, Vec2 corner) {
    cairo_save(cairo);
    // cairo_save does not cover the current path, so what an earlier design left would otherwise
    // join this one.
    cairo_new_path(cairo);
    cairo_translate(cairo, corner.x, corner.y);
    cairo_scale(cairo, kPixelsPerUnit * design.drawingScale, kPixelsPerUnit * design.drawingScale);
    Pen pen{cairo};
    design.draw(pen);
    cairo_restore(cairo);
}

}  // namespace

ADEDA_RECIPE(interfaceAtlas) {
    const std::vector<SpriteDesign> designs = designsTallestFirst();
    SheetPacker packer{kSheetWidth, kGap};
    std::vector<Vec2> corners;
    corners.reserve(designs.size());
    for (const SpriteDesign& design : designs)
        corners.emplace_back(packer.place(design.size * kPixelsPerUnit));

    Canvas canvas{kSheetWidth, packer.height()};
    const Vec2 sheet{canvas.width(), canvas.height()};
    const Ref<SpriteAtlas> atlas = makeAsset<SpriteAtlas>();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const SpriteDesign& design = designs[i];
        drawAt(canvas.cairo(), design, corners[i]);
        const Vec2 corner = corners[i] / sheet;
        const Vec2 size = design.size * kPixelsPerUnit / sheet;
        // Sheet rows count down from the top but v counts up from the bottom. A sprite 192 pixels
        // high at the top of a sheet of 960 has size.y 0.2 and gets v = 1 - 0 - 0.2 = 0.8.
        atlas->sprites.push_back(
            {design.name, {corner.x, 1 - corner.y - size.y, size.x, size.y}, design.size, design.border});
    }
    atlas->texture = interfaceTexture(canvas);
    atlas->texture->mipmaps = true;
    atlas->texture->keepsFullDetail = true;
    atlas->texture->fullSizeScreenHeight = kFullSizeScreenHeight;
    saveAsset(ui_art::kAtlas, atlas);
}

}  // namespace adeda::content
