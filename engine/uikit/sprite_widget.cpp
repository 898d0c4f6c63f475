/*
 * Draws a picture of an atlas into the widget's rectangle in one of three ways: as sectors for a
 * partial clockwise fill, as one plain quad when the sprite has no border, or else as nine slices.
 * The sprite is looked up by name on first use, and the outcome is kept until the name changes.
 */
#include "engine/uikit/sprite_widget.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/uikit/sprite_atlas.h"
#include "engine/uikit/widget_canvas.h"

namespace adeda {

ADEDA_COMPONENT(SpriteWidget);

namespace {

constexpr float kSectorAngle = 45;  // a sector never passes a corner of the rectangle

/// The edges of the three slices along one axis, as shares of the rectangle or of the picture.
std::array<float, 4> sliceEdges(float border, float length) {
    // A border of 10 on a length of 40 gives the edges 0, 0.25, 0.75 and 1. The cap of a half
    // keeps the two ends from overlapping when the rectangle is short.
    const float share = length > 0 ? std::min(border / length, 0.5f) : 0;
    return {0, share, 1 - share, 1};
}

// A sprite sliced along one axis only keeps the proportions of its ends.
Vec2 drawnBorder(const AtlasSprite& sprite, const Rect& area) {
    // With no vertical border, the horizontal one grows with the height: 12 units on a sprite 40
    // high become 24 when it is drawn 80 high.
    return sprite.border.y > 0 ? sprite.border : sprite.border * (area.height / sprite.size.y);
}

void drawSliced(WidgetCanvas& canvas, const AtlasSprite& sprite, const Rect& area, Color color, bool hollow) {
    const Vec2 border = drawnBorder(sprite, area);
    const auto x = sliceEdges(border.x, area.width);
    const auto y = sliceEdges(border.y, area.height);
    // The picture is cut by the sprite's own size and the rectangle by its drawn size, so the
    // stretching falls on the middle slices.
    const auto u = sliceEdges(sprite.border.x, sprite.size.x);
    const auto v = sliceEdges(sprite.border.y, sprite.size.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            const auto cell = [&](const auto& across, const auto& up) {
                return Rect{across[column], up[row], across[column + 1] - across[column],
                            up[row + 1] - up[row]};
            };
            canvas.rect(partOf(area, cell(x, y)), partOf(sprite.uv, cell(u, v)), color);
        }
    }
}

/// Where a ray from the middle leaves the unit square.
Vec2 rimPoint(float degrees) {
    // Zero degrees points up and angles grow clockwise. Dividing by the larger part pushes the
    // direction out to the rim: 45 degrees gives the top right corner, 90 the middle of the right
    // side.
    const Vec2 direction{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void drawSectors(WidgetCanvas& canvas, const AtlasSprite& sprite, const Rect& area, Color color, float from,
                 float to) {
    const auto corner = [&](Vec2 shares) {
        return WidgetCanvas::Corner{pointIn(area, shares), pointIn(sprite.uv, shares), color};
    };
    // From 0 to 120 degrees this takes sectors 0, 1 and 2, the last cut short at 120 instead of
    // 135.
    for (int sector = floorToInt(from / kSectorAngle); static_cast<float>(sector) * kSectorAngle < to;
         ++sector) {
        const float start = static_cast<float>(sector) * kSectorAngle;
        const auto last = corner(rimPoint(std::min(start + kSectorAngle, to)));
        // The last corner is given twice, which folds the quad into a triangle.
        canvas.quad({corner({0.5f, 0.5f}), corner(rimPoint(std::max(start, from))), last, last});
    }
}

}  // namespace

void SpriteWidget::setSpriteName(std::string name) {
    if (name == spriteName_) return;
    spriteName_ = std::move(name);
    found_.reset();
}

const AtlasSprite* SpriteWidget::sprite() {
    // An empty optional means not yet looked up, and a null inside it means looked up and missing.
    // So the warning comes once for a name, not in every frame.
    if (!found_ && atlas) {
        found_ = atlas->find(spriteName_);
        if (!*found_) log::warning("No sprite \"{}\" for {}", spriteName_, object().path());
    }
    return found_.value_or(nullptr);
}

void SpriteWidget::draw(WidgetCanvas& canvas) {
    const AtlasSprite* const picture = sprite();
    if (!picture || fillAmount_ <= 0) return;
    const Color tint = color().withAlpha(clamp01(alpha()) * opacity);
    canvas.use({.texture = atlas->texture.get()});
    // A full circle falls through to the ordinary drawing below, with its slices.
    if (fill == Fill::Clockwise && fillAmount_ < 1) {
        return drawSectors(canvas, *picture, localRect(), tint, fillStartAngle,
                           fillStartAngle + 360 * fillAmount_);
    }
    const Rect filled = fill == Fill::Upwards ? Rect{0, 0, 1, fillAmount_} : Rect{0, 0, fillAmount_, 1};
    if (picture->border == Vec2{0, 0}) {
        // Rectangle and picture are cut by the same share, so a plain sprite is uncovered rather
        // than squeezed.
        canvas.rect(partOf(localRect(), filled), partOf(picture->uv, filled), tint);
    } else {
        // A bordered sprite is fitted whole into the filled part, so a half-full bar still shows
        // both its ends.
        drawSliced(canvas, *picture, partOf(localRect(), filled), tint, hollow);
    }
}

}  // namespace adeda
