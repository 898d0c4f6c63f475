#pragma once

#include <vector>

#include "engine/uikit/label.h"

namespace adeda {

/// Everything but the text that decides where a label's letters go.
struct TextFormat {
    const Font* font = nullptr;
    float fontSize = 0;
    Vec2 boxSize;
    Vec2 alignment;
    Label::Overflow overflow = Label::Overflow::Spill;
    float unitScale = 0;

    bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
    struct Piece {
        Rect box;  ///< UI units from the label's bottom left corner
        Rect uv;
        std::optional<Color> color;
    };

    TextFormat format;
    float fontSize = 0;  ///< after shrinking to fit
    int lineCount = 0;
    std::vector<Piece> letters;
    std::vector<Piece> symbols;
};

TextLayout layOutText(std::string_view text, const TextFormat& format);

}  // namespace adeda
