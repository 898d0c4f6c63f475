#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace adeda {

class SpriteAtlas;
class Texture;

/// Letters as distance fields, which stay sharp at any size. Lengths are in ems.
class Font : public Asset {
public:
    struct Glyph {
        static constexpr bool kPlainData = true;
        char32_t code = 0;
        float advance = 0;
        Rect box;  ///< from the pen on the baseline, the field's margin included
        Rect uv;
    };
    struct KerningPair {
        static constexpr bool kPlainData = true;
        char32_t left = 0;
        char32_t right = 0;
        float shift = 0;
    };
    /// A run of characters, such as ":star:", that is drawn as a picture of the atlas.
    struct Symbol {
        std::string sequence;
        std::string spriteName;
        void storedFields(Fields& f) { f(sequence, spriteName); }
    };

    Ref<Texture> texture;
    std::vector<Glyph> glyphs;         ///< by code
    std::vector<KerningPair> kerning;  ///< by left, then right code
    float capHeight = 0.7f;
    float lineHeight = 1.2f;
    /// How far from a letter's edge the field runs out.
    float fieldRange = 0.15f;

    Ref<SpriteAtlas> symbolAtlas;
    std::vector<Symbol> symbols;

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t code) const;
    float kerningBetween(char32_t left, char32_t right) const;

    void storedFields(Fields& f) override {
        f(texture, glyphs, kerning, capHeight, lineHeight, fieldRange, symbolAtlas, symbols);
    }
};

}  // namespace adeda
