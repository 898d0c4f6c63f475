/*
 * Finds glyphs and kerning pairs by binary search, so both lists must be stored in ascending
 * order.
 */
#include "engine/uikit/font.h"

namespace adeda {

ADEDA_ASSET(Font);

const Font::Glyph* Font::glyph(char32_t code) const {
    const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
    // The search gives the first glyph not below the code, which may be another character's, hence
    // the second test.
    return found != glyphs.end() && found->code == code ? &*found : nullptr;
}

float Font::kerningBetween(char32_t left, char32_t right) const {
    const auto keyOf = [](const KerningPair& pair) { return std::pair{pair.left, pair.right}; };
    const std::pair key{left, right};
    const auto found = std::ranges::lower_bound(kerning, key, {}, keyOf);
    return found != kerning.end() && keyOf(*found) == key ? found->shift : 0;
}

}  // namespace adeda
