/*
 * Draws marked-up text in up to three passes: outlines with their shadow, the letters, then
 * symbols from the font's atlas. The placed pieces are cached and laid out anew only when the text
 * or its format changes. The widget's colour and alpha are applied while drawing, so a fade costs
 * no new layout.
 */
#include "engine/uikit/label.h"

#include "engine/render/texture.h"
#include "engine/uikit/markup.h"
#include "engine/uikit/sprite_atlas.h"
#include "engine/uikit/text_layout.h"
#include "engine/uikit/widget_canvas.h"

namespace adeda {

ADEDA_COMPONENT(Label);

namespace {

constexpr float kDarkBrightness = 0.15f;

bool isDark(Color color) {
    // Judged by the strongest channel, so a pure blue is not dark.
    return std::max({color.r, color.g, color.b}) < kDarkBrightness;
}

Rect moved(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

}  // namespace

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The format that layout() compares does not include the text, so new text must drop the cache
    // here.
    layout_.reset();
}

std::string Label::plainText() const {
    return font ? withoutMarkup(text_, font->symbols) : withoutMarkup(text_, {});
}

const TextLayout& Label::layout() {
    const TextFormat format{font.get(), fontSize, size(), alignment, overflow, unitScale};
    if (!layout_ || layout_->format != format)
        layout_ = std::make_shared<TextLayout>(layOutText(text_, format));
    return *layout_;
}

void Label::draw(WidgetCanvas& canvas) {
    if (!font || text_.empty()) return;
    canvas.use({.texture = font->texture.get(), .distanceField = true});
    // All outlines go under all letters, or each would cut into its neighbour.
    if (shadowDrop > 0 || outlineWidth > 0) drawOutlines(canvas);
    const Vec2 corner = pointIn(localRect(), {0, 0});
    for (const TextLayout::Piece& letter : layout().letters) {
        // A tag's colour replaces the widget's, but still fades with the widget's alpha.
        const Color own =
            letter.color ? letter.color->withAlpha(letter.color->a * clamp01(alpha())) : color();
        canvas.rect(moved(letter.box, corner), letter.uv, own);
    }
    if (layout().symbols.empty()) return;
    canvas.use({.texture = font->symbolAtlas->texture.get()});
    for (const TextLayout::Piece& symbol : layout().symbols) {
        // A symbol keeps the colours of its picture; of a tag around it only the alpha counts.
        const float opacity = clamp01(alpha()) * symbol.color.value_or(kWhite).a;
        canvas.rect(moved(symbol.box, corner), symbol.uv, kWhite.withAlpha(opacity));
    }
}

// The shadow is the outline itself, fattened and lowered by half the drop, so one pass draws both.
void Label::drawOutlines(WidgetCanvas& canvas) {
    // Uses the size from the layout, not the field, since fitting may have made the letters
    // smaller.
    const Vec2 corner = pointIn(localRect(), {0, 0}) - Vec2{0, layout().fontSize * shadowDrop / 2};
    // The field is 0.5 at the letter's edge and reaches 0 at fieldRange outside it. A width of
    // 0.05 and a drop of 0.02 with a range of 0.15 give 0.5 - 0.5 * 0.06 / 0.15 = 0.3.
    const float edge = 0.5f - 0.5f * (outlineWidth + shadowDrop / 2) / font->fieldRange;
    for (const TextLayout::Piece& letter : layout().letters) {
        const Color tagged = letter.color.value_or(kWhite);
        // Black words must read over a dark picture too.
        const Color outline = isDark(tagged) ? kWhite : outlineColor;
        canvas.rect(moved(letter.box, corner), letter.uv,
                    outline.withAlpha(outline.a * tagged.a * clamp01(alpha())), edge);
    }
}

}  // namespace adeda
