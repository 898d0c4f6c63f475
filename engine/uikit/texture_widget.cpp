/*
 * Draws a texture stretched, cropped, as a disc or as a frame. The draw method first selects the
 * texture and blending on the canvas, then adds quads, whose corners come from parts of the unit
 * square used for both position and texture.
 */
#include "engine/uikit/texture_widget.h"

#include "engine/render/texture.h"
#include "engine/uikit/widget_canvas.h"

namespace adeda {

ADEDA_COMPONENT(TextureWidget);

namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr int kDiscQuads = 16;

// A texture of 200 by 100 in a square of 100 has stretches of 0.5 and 1, so the middle half of its
// width shows, from 0.25 to 0.75. The tiny floor avoids dividing by zero for a widget without
// size.
Rect croppedToFit(const Texture& texture, Vec2 size) {
    const Vec2 stretch = size / Vec2{texture.width(), texture.height()};
    const Vec2 seen = stretch / std::max({stretch.x, stretch.y, 1e-6f});
    return {(1 - seen.x) / 2, (1 - seen.y) / 2, seen.x, seen.y};
}

void drawDisc(WidgetCanvas& canvas, const Rect& area, Color color) {
    const auto corner = [&](Vec2 uv) { return WidgetCanvas::Corner{pointIn(area, uv), uv, color}; };
    const auto rim = [&](int step) {
        // Steps of 11.25 degrees, clockwise from the top. A quad spans two of them around the
        // centre, so sixteen close the circle.
        const float angle = kPi * static_cast<float>(step) / kDiscQuads;
        return corner(0.5f + 0.5f * Vec2{std::sin(angle), std::cos(angle)});
    };
    for (int i = 0; i < kDiscQuads; ++i) {
        canvas.quad({corner({0.5f, 0.5f}), rim(2 * i), rim(2 * i + 1), rim(2 * i + 2)});
    }
}

void drawFrame(WidgetCanvas& canvas, const Rect& area, float thickness, Color color) {
    // The upright sides fit between the bottom and top strips. Overlapping corners would be
    // blended twice, which shows when additive or see-through.
    const float inner = 1 - 2 * thickness;
    for (const Rect& side :
         {Rect{0, 0, 1, thickness}, Rect{0, 1 - thickness, 1, thickness},
          Rect{0, thickness, thickness, inner}, Rect{1 - thickness, thickness, thickness, inner}}) {
        canvas.rect(partOf(area, side), side, color);
    }
}

}  // namespace

void TextureWidget::draw(WidgetCanvas& canvas) {
    if (!texture_) return;
    canvas.use({.texture = texture_.get(), .additive = additive});
    switch (shape) {
        case Shape::Stretched: return canvas.rect(localRect(), kWhole, color());
        case Shape::Cropped: return canvas.rect(localRect(), croppedToFit(*texture_, size()), color());
        case Shape::Disc: return drawDisc(canvas, localRect(), color());
        case Shape::Frame: return drawFrame(canvas, localRect(), frameThickness, color());
    }
}

}  // namespace adeda
