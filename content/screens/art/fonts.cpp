// Two cuts of Inter as distance fields on one sheet, so that all text shares a draw call.
#include "content/recipe.h"
#include "content/screens/art/asset_names.h"
#include "content/screens/art/letter_shape.h"
#include "content/screens/art/picture_sheet.h"
#include "engine/uikit/font.h"
#include "engine/uikit/markup.h"
#include "engine/uikit/sprite_atlas.h"

namespace adeda::content {
namespace {

// With the field range below, the distance fades over 9.6 pixels on each side of an outline.
constexpr float kPixelsPerEm = 64;
constexpr float kFieldRange = 0.15f;  // ems
constexpr int kSheetWidth = 1024;
constexpr float kLineHeight = 1.24f;
constexpr float kSpaceWidth = 0.28f;  // ems: wider than the font's own, which outlines would close up

// The font's own pairs are in a table that FreeType does not read, so pairs are closed up by their shapes.
constexpr float kKerningStrength = 0.7f;
constexpr float kMostKerning = 0.1f;  // ems
constexpr float kLeastKerning = 0.01f;

struct Letter {
    char32_t code;
    LetterShape shape;
    glm::ivec2 size;  ///< of its field, in pixels
    glm::ivec2 corner;
};

std::vector<std::string> characters() {
    std::vector<std::string> all;
    for (char c = ' '; c <= '~'; ++c) all.emplace_back(1, c);
    all.insert(all.end(), {"\u00B0", "\u00B7", "\u00D7", "\u2013", "\u2019", "\u2026", "\u2190", "\u2191",
                           "\u2192", "\u2193"});
    return all;
}

// Reserves a place for each letter but draws nothing yet, since the sheet can be made only when
// both typefaces have been packed.
std::vector<Letter> traceLetters(Typeface face, SheetPacker& packer) {
    std::vector<Letter> letters;
    for (const std::string& character : characters()) {
        const LetterShape shape{character, face};
        // The margin on all sides leaves room for the field outside the ink. Ink 0.5 ems wide
        // needs (0.5 + 0.3) * 64 = 51.2 pixels, rounded up to 52. A character without ink, such as
        // the space, gets an empty field and only advances the text.
        const Vec2 field = Vec2{shape.ink().width, shape.ink().height} + 2 * kFieldRange;
        const glm::ivec2 size = shape.ink().width > 0 ? glm::ceil(field * kPixelsPerEm) : Vec2{};
        // The space keeps a lone bracket from reading as the start of a tag.
        letters.push_back({parseMarkup(character + " ", {}).front().code, shape, size, packer.place(size)});
    }
    return letters;
}

Font::Glyph drawField(const Letter& letter, Texture& sheet) {
    const Vec2 origin = Vec2{letter.shape.ink().x, letter.shape.ink().y} - kFieldRange;
    for (int y = 0; y < letter.size.y; ++y) {
        for (int x = 0; x < letter.size.x; ++x) {
            // Sampled at the pixel's centre, hence the half.
            const float distance = letter.shape.signedDistance(origin + (Vec2{x, y} + 0.5f) / kPixelsPerEm);
            // The outline itself lies at alpha 0.5. A distance of 0.075 gives 0.75, and the full
            // range of 0.15 gives 1.
            sheet.setPixel(letter.corner.x + x, letter.corner.y + y,
                           kWhite.withAlpha(0.5f + 0.5f * distance / kFieldRange));
        }
    }
    const Vec2 sheetSize{sheet.width(), sheet.height()};
    // Taken from the rounded pixel size and not from the ink, so that the quad matches its texels:
    // 52 pixels make 0.8125 ems.
    const Vec2 box = Vec2{letter.size} / kPixelsPerEm;
    const Vec2 uvCorner = Vec2{letter.corner} / sheetSize;
    const Vec2 uvSize = Vec2{letter.size} / sheetSize;
    const float advance = letter.code == U' ' ? kSpaceWidth : letter.shape.advance();
    return {letter.code,
            advance,
            {origin.x, origin.y, box.x, box.y},
            {uvCorner.x, uvCorner.y, uvSize.x, uvSize.y}};
}

std::vector<Font::KerningPair> kerningOf(const std::vector<Letter>& letters) {
    const auto isAlphabetic = [](const Letter& letter) {
        // The range test comes first because std::isalpha is defined only for values that fit an
        // unsigned char, or EOF.
        return letter.code < 128 && std::isalpha(letter.code);
    };
    // Two upright stems side by side set the normal gap. The letters must include an H, as the
    // result of the search is used unchecked.
    const LetterShape& stem = std::ranges::find(letters, U'H', &Letter::code)->shape;
    const float usualGap = stem.gapBefore(stem);
    std::vector<Font::KerningPair> pairs;
    for (const Letter& left : letters) {
        for (const Letter& right : letters) {
            if (!isAlphabetic(left) || !isAlphabetic(right)) continue;
            // A gap 0.1 wider than normal closes by 0.07, and one 0.2 wider would close by 0.14
            // but stops at 0.1. One 0.01 wider gives 0.007 and is dropped to keep the table short.
            // Tight pairs come out negative and are never pushed apart.
            const float excess = (left.shape.gapBefore(right.shape) - usualGap) * kKerningStrength;
            if (excess > kLeastKerning)
                pairs.push_back({left.code, right.code, -std::min(excess, kMostKerning)});
        }
    }
    return pairs;
}

Ref<Font> makeFont(const std::vector<Letter>& letters, const Ref<Texture>& sheet) {
    Ref<Font> font = makeAsset<Font>();
    font->texture = sheet;
    for (const Letter& letter : letters) font->glyphs.push_back(drawField(letter, *sheet));
    font->kerning = kerningOf(letters);
    font->capHeight = LetterShape::kCapHeight;
    font->lineHeight = kLineHeight;
    font->fieldRange = kFieldRange;
    font->symbolAtlas = resource<SpriteAtlas>(ui_art::kAtlas);
    font->symbols = {{":star:", "star_on"}, {":nostar:", "star_off"}, {":alert:", "marker_alert"}};
    return font;
}

}  // namespace

ADEDA_RECIPE(interfaceFonts) {
    // One pixel between letters is enough here, as the sheet has no mip-maps that would blend
    // neighbours.
    SheetPacker packer{kSheetWidth, 1};
    const std::vector<Letter> textLetters = traceLetters(Typeface::bold, packer);
    const std::vector<Letter> displayLetters = traceLetters(Typeface::blackItalic, packer);
    // Both typefaces must be packed before this, because the height is fixed here.
    const Ref<Texture> sheet = makeAsset<Texture>(kSheetWidth, packer.height(), kWhite.withAlpha(0));
    sheet->wrap = Texture::Wrap::Clamp;
    sheet->mipmaps = false;

    const Ref<Font> text = makeFont(textLetters, sheet);
    const Ref<Font> display = makeFont(displayLetters, sheet);
    // Copied once the display font is complete, so it has the same glyphs and kerning, and before
    // saving gives that font a resource name.
    const Ref<Font> combo = makeAsset<Font>(*display);
    for (const char separator : std::string_view{"bcdefghy"}) {
        // The spaces belong to the symbol, so " b " becomes an ornament while a b inside a word
        // stays a letter.
        combo->symbols.push_back({{' ', separator, ' '}, "ornament"});
    }

    // Saved before the fonts, so that they refer to this one file and share it.
    saveAsset("ui/font_sheet", sheet);
    saveAsset(ui_art::kTextFont, text);
    saveAsset(ui_art::kDisplayFont, display);
    saveAsset(ui_art::kComboFont, combo);
}

}  // namespace adeda::content
