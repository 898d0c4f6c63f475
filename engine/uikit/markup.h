#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/uikit/font.h"

namespace adeda {

/// A character, or one of the font's symbols.
struct TextItem {
    char32_t code = 0;
    const Font::Symbol* symbol = nullptr;
    /// From the innermost colour tag, with the alpha of all the tags around it.
    std::optional<Color> color;
};

/// Reads UTF-8 text with colour tags and symbols. Brackets that are no tag stay as they are. A tag or symbol
/// that the text ends in the middle of is left out, so that text typed letter by letter never shows markup.
std::vector<TextItem> parseMarkup(std::string_view text, const std::vector<Font::Symbol>& symbols);

/// The characters alone. A symbol that stands between words leaves a space.
std::string withoutMarkup(std::string_view text, const std::vector<Font::Symbol>& symbols);

}  // namespace adeda
