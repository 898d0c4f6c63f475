/*
 * Turns marked-up text into placed boxes for letters and symbols. The text is parsed into items,
 * and a Typesetter breaks them into lines and measures them in ems, so one measurement can be
 * scaled to whatever font size is tried. The overflow mode then settles the size, and the lines
 * are set from the top down in UI units. A format with a unit scale takes a detour that runs the
 * same layout twice, once for the figure and once for its unit.
 */
#include "engine/uikit/text_layout.h"

#include <span>

#include "engine/uikit/markup.h"
#include "engine/uikit/sprite_atlas.h"

namespace adeda {
namespace {

constexpr float kSymbolHeight = 1.1f;  // ems
constexpr float kShrinkStep = 0.94f;
constexpr float kLeastShrink = 0.3f;

using Line = std::span<const TextItem>;

bool isCharacter(const TextItem& item, char32_t code) {
    return !item.symbol && item.code == code;
}

// A symbol such as " y " takes the place of the spaces around it too.
bool separatesWords(const TextItem& item) {
    return item.symbol ? item.symbol->sequence.starts_with(' ') : item.code == U' ';
}

/// Measures and sets text in ems.
class Typesetter {
public:
    explicit Typesetter(const Font& font) : font_(font) {}

    // The lines are views into `text`, so the items must outlive them. There is at least one line:
    // the loop also runs when `start` equals the size, which gives empty text one empty line and
    // "ab\n" a second, empty one.
    std::vector<Line> breakLines(Line text, float maxWidth) const {
        std::vector<Line> lines;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t length = lengthOfFirstLine(text.subspan(start), maxWidth);
            lines.push_back(text.subspan(start, length));
            // The extra one skips the space or newline that ended the line, so it is neither
            // measured nor drawn.
            start += length + 1;
        }
        return lines;
    }

    float width(Line line) const {
        float total = 0;
        for (std::size_t i = 0; i < line.size(); ++i) total += advance(line, i);
        return total;
    }

    /// From the top of the first line's capitals to the last baseline.
    Vec2 blockSize(const std::vector<Line>& lines) const {
        float widest = 0;
        for (const Line line : lines) widest = std::max(widest, width(line));
        // Needs at least one line, which breakLines guarantees. With capitals of 0.7 and a line
        // height of 1.2, three lines are 0.7 + 2 * 1.2 = 3.1 ems high.
        return {widest, font_.capHeight + font_.lineHeight * static_cast<float>(lines.size() - 1)};
    }

    // The pen starts on the baseline in UI units, while glyph boxes and advances are in ems; both
    // are scaled by the layout's final size, which must be settled before.
    void setLine(Line line, Vec2 pen, TextLayout& layout) const {
        const float size = layout.fontSize;
        const auto atPen = [&](const Rect& box) {
            return Rect{pen.x + box.x * size, pen.y + box.y * size, box.width * size, box.height * size};
        };
        for (std::size_t i = 0; i < line.size(); ++i) {
            const TextItem& item = line[i];
            if (const AtlasSprite* sprite = spriteOf(item)) {
                // Centred on the capitals: with a cap height of 0.7 the box starts at -0.2 and
                // ends at 0.9, so it sticks out by 0.2 ems on both sides.
                const Rect box{0, (font_.capHeight - kSymbolHeight) / 2, widthOf(*sprite), kSymbolHeight};
                layout.symbols.push_back({atPen(box), sprite->uv, item.color});
            } else if (const Font::Glyph* glyph = glyphOf(item); glyph && glyph->box.width > 0) {
                layout.letters.push_back({atPen(glyph->box), glyph->uv, item.color});
            }
            // Runs for items without a piece too: a glyph with an empty box still pushes the rest
            // of the line along.
            pen.x += advance(line, i) * size;
        }
    }

private:
    static float widthOf(const AtlasSprite& sprite) { return kSymbolHeight * sprite.size.x / sprite.size.y; }

    // When this gives null for a symbol, the symbol takes no room and leaves no piece, because
    // glyphOf has nothing for symbols either.
    const AtlasSprite* spriteOf(const TextItem& item) const {
        return item.symbol && font_.symbolAtlas ? font_.symbolAtlas->find(item.symbol->spriteName) : nullptr;
    }

    const Font::Glyph* glyphOf(const TextItem& item) const {
        if (item.symbol) return nullptr;
        const Font::Glyph* glyph = font_.glyph(item.code);
        // A character the font lacks shows as a question mark. If that is missing too, the item
        // has no width.
        return glyph ? glyph : font_.glyph(U'?');
    }

    float advance(Line line, std::size_t index) const {
        if (const AtlasSprite* sprite = spriteOf(line[index])) return widthOf(*sprite);
        const Font::Glyph* glyph = glyphOf(line[index]);
        if (!glyph) return 0;
        const bool last = index + 1 == line.size();
        return glyph->advance + (last ? 0 : font_.kerningBetween(glyph->code, line[index + 1].code));
    }

    // A word wider than the line stays whole; shrinking then makes it fit.
    std::size_t lengthOfFirstLine(Line text, float maxWidth) const {
        // Zero stands for no gap yet, so a space at the very start is not a place to break.
        std::size_t lastGap = 0;
        float used = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (isCharacter(text[i], U'\n')) return i;
            // Noted before the width is checked, so a space that itself overflows ends the line.
            // At one em an item and a width of 4, "abcd ef" breaks at index 4 and "ab cd" at index
            // 2.
            if (separatesWords(text[i])) lastGap = i;
            used += advance(text, i);
            if (used > maxWidth && lastGap > 0) return lastGap;
        }
        return text.size();
    }

    const Font& font_;
};

float wrappingSize(const Typesetter& setter, Line text, const TextFormat& format) {
    float size = format.fontSize;
    // Lines are broken afresh at each size, since smaller letters let more words into a line. If
    // nothing fits, the loop ends after twenty steps, at about 0.29 of the wanted size, and that
    // size is used unmeasured.
    while (size > format.fontSize * kLeastShrink) {
        const Vec2 block = setter.blockSize(setter.breakLines(text, format.boxSize.x / size)) * size;
        if (block.x <= format.boxSize.x && block.y <= format.boxSize.y) break;
        size *= kShrinkStep;
    }
    return size;
}

// The figure is placed as if it were alone, and its unit hangs under it.
TextLayout layOutFigureAndUnit(std::string_view text, const TextFormat& format) {
    // "12.5 km" splits at index 4. Without a unit the search finds no position, and the minimum
    // turns that into the text's length, so both substr calls stay in range.
    const std::size_t unitStart = std::min(text.find_first_not_of("-+0123456789.,"), text.size());
    TextFormat part = format;
    // Keeps layOutText from coming back here without end.
    part.unitScale = 0;
    TextLayout layout = layOutText(text.substr(0, unitStart), part);
    // The inner call recorded the format without a unit scale; the result carries the one that was
    // asked for. Its font size and line count stay those of the figure.
    layout.format = format;

    part.fontSize *= format.unitScale;
    // For size 40, unit scale 0.5, cap height 0.7 and line height 1.2 this is (28 + 24) / 2 = 26;
    // the quarter of the unit's size added below makes it 31 units.
    const float drop =
        (format.fontSize * format.font->capHeight + part.fontSize * format.font->lineHeight) / 2;
    std::string_view unit = text.substr(unitStart);
    if (unit.starts_with(' ')) unit.remove_prefix(1);
    for (TextLayout::Piece letter : layOutText(unit, part).letters) {
        letter.box.y -= drop + part.fontSize / 4;
        layout.letters.push_back(letter);
    }
    return layout;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format) {
    TextLayout layout{format, format.fontSize};
    if (!format.font) return layout;
    if (format.unitScale > 0) return layOutFigureAndUnit(text, format);
    const Font& font = *format.font;
    const Typesetter setter{font};
    // Owns the items that the lines below point into.
    const std::vector<TextItem> items = parseMarkup(text, font.symbols);

    const bool wraps = format.overflow == Label::Overflow::Wrap;
    if (wraps) layout.fontSize = wrappingSize(setter, items, format);
    // An infinite width leaves newlines as the only breaks.
    const std::vector<Line> lines =
        setter.breakLines(items, wraps ? format.boxSize.x / layout.fontSize : INFINITY);
    const Vec2 block = setter.blockSize(lines);
    if (format.overflow == Label::Overflow::Shrink && block.x > 0) {
        // Only ever shrinks. A block of 10 by 0.7 ems in a box of 200 by 30 allows 20 and about
        // 42.9, so a wanted 24 becomes 20. Text without width is skipped, as it would divide by
        // zero.
        layout.fontSize = std::min({format.fontSize, format.boxSize.x / block.x, format.boxSize.y / block.y});
    }

    const float size = layout.fontSize;
    // The first baseline lies one cap height under the block's top. Two lines at size 20 (cap
    // height 0.7, line height 1.2) are 38 high; centred in 100 they leave 31 below, so the
    // baselines are at 55 and 31.
    float baseline =
        (format.boxSize.y - block.y * size) * format.alignment.y + (block.y - font.capHeight) * size;
    for (const Line line : lines) {
        setter.setLine(line, {(format.boxSize.x - setter.width(line) * size) * format.alignment.x, baseline},
                       layout);
        baseline -= font.lineHeight * size;
    }
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

}  // namespace adeda
