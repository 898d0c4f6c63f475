#pragma once

#include <memory>
#include <string>

#include "engine/uikit/widget.h"

namespace adeda {

class Font;
struct TextLayout;

/// Text with colour markup ("[ffff60]gold[-]", or "[88ffffff]" with the alpha first) and the font's symbols.
class Label : public Widget {
public:
    enum class Overflow {
        Spill,   ///< lines break only where the text says so, and may leave the rectangle
        Shrink,  ///< the same, but drawn small enough to fit
        Wrap,    ///< lines break between words; drawn smaller if they are too many
    };

    Ref<Font> font;
    float fontSize = 24;  ///< UI units to an em
    /// Where the text sits in the rectangle: 0 is left or bottom, 1 right or top.
    Vec2 alignment{0.5f, 0.5f};
    Overflow overflow = Overflow::Shrink;
    /// Above 0, what follows the leading number goes under it at this scale: "88" over "km/h".
    float unitScale = 0;
    Color outlineColor = kBlack;
    float outlineWidth = 0;  ///< ems
    float shadowDrop = 0;    ///< ems; the shadow has the outline's colour

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The text as it reads, without tags or symbols.
    std::string plainText() const;

    void draw(WidgetCanvas& canvas) override;
    void storedFields(Fields& f) override {
        Widget::storedFields(f);
        f(font, fontSize, alignment, overflow, unitScale, outlineColor, outlineWidth, shadowDrop, text_);
    }

private:
    const TextLayout& layout();
    void drawOutlines(WidgetCanvas& canvas);

    std::string text_;
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace adeda
