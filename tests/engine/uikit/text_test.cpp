/*
 * Checks how marked-up text is parsed and laid out, without starting the engine's runtime.
 * BlockFont gives every printable ASCII character the same advance, so widths and positions can be
 * worked out in the head. The markup tests look at the plain text and colours that remain once
 * tags and symbols are read, and the layout tests at line counts, font size and letter boxes.
 */
#include <gtest/gtest.h>

#include "engine/uikit/markup.h"
#include "engine/uikit/sprite_atlas.h"
#include "engine/uikit/text_layout.h"

namespace adeda {
namespace {

/// Every letter is half an em wide, and a line one em high.
struct BlockFont : Font {
    BlockFont() {
        // A space advances like any letter, but its box has no width.
        for (char32_t code = U' '; code <= U'~'; ++code)
            glyphs.push_back({code, 0.5f, {0, 0, code == U' ' ? 0 : 0.5f, 1}});
        capHeight = lineHeight = 1;
        symbolAtlas = makeAsset<SpriteAtlas>();
        symbolAtlas->sprites = {{"star", {}, {10, 10}}};
        // The second symbol contains its spaces, so a y inside a word is not taken for it.
        symbols = {{":star:", "star"}, {" y ", "star"}};
    }
};

TEST(Markup, ReadsTagsAndSymbolsAndLeavesAllElseAlone) {
    // Tags need six or eight hex digits, and a surplus [-] is dropped. Unknown symbols and
    // malformed tags stay as text. Each broken UTF-8 sequence becomes one question mark, whether
    // it has two bytes or one.
    const std::pair<const char*, const char*> cases[] = {
        {"[FFFF80]star[-] in", "star in"},
        {"[88FFFFFF][F83636]3[-][-][-]", "3"},
        {"[12345] [fffffg] [] a[b]", "[12345] [fffffg] [] a[b]"},
        {":star::star: - Top 3", " - Top 3"},
        {"Best: :moon:", "Best: :moon:"},
        {"Drift y Jump", "Drift Jump"},
        {"\u00D75\u2026", "\u00D75\u2026"},
        {"cut \xE2\x80 short \xFF", "cut ? short ?"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(withoutMarkup(text, BlockFont{}.symbols), plain) << text;
}

// Whatever is shown of a cut-off text has to be a beginning of the final plain text. After four
// letters, for instance, ":sta" must be held back, since the whole starts with a space.
TEST(Markup, TextTypedLetterByLetterNeverShowsItsMarkup) {
    const std::string text = ":star::star: - Finish [ffff60]Top 3[-]\n:star: - Go";
    const std::string whole = withoutMarkup(text, BlockFont{}.symbols);
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const std::string shown = withoutMarkup(text.substr(0, length), BlockFont{}.symbols);
        EXPECT_TRUE(whole.starts_with(shown)) << shown;
    }
}

// Eight digits begin with the alpha, while six give none and take over that of the enclosing
// colour, so c is red at 0x88. Text outside all tags has no colour of its own.
TEST(Markup, ColoursNestAndKeepTheAlphaAroundThem) {
    const std::vector<TextItem> items = parseMarkup("a[88FFFFFF]b[FF0000]c[-]d[-]e", {});
    const Color faded = kWhite.withAlpha(0x88 / 255.0f);
    const std::optional<Color> expected[] = {{}, faded, Color{1, 0, 0, faded.a}, faded, {}};
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].color, expected[i]) << i;
}

TEST(TextLayout, WrapsAndShrinksToStayInsideItsBox) {
    using enum Label::Overflow;
    struct Case {
        const char* text;
        Label::Overflow overflow;
        int lines;
        bool shrinks;
    };
    const BlockFont font;
    const Vec2 box{100, 40};  // ten letters by two lines
    // "ten letter" fills the line exactly and must not wrap. Three lines would be 60 high in a box
    // of 40, and the 19 letters of the long word 190 wide in one of 100, so both shrink. Shrink
    // keeps to one line where Wrap would break.
    for (const auto& [text, overflow, lines, shrinks] : {
             Case{"", Wrap, 1, false},
             Case{"ten letter", Wrap, 1, false},
             Case{"one two three four", Wrap, 2, false},
             Case{"first y second", Wrap, 2, false},
             Case{"one\n\nthree", Wrap, 3, true},
             Case{"unbreakablelongword", Wrap, 1, true},
             Case{"one two three :star:", Shrink, 1, true},
         }) {
        const TextLayout layout = layOutText(text, {&font, 20, box, {0.5f, 0.5f}, overflow});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.fontSize < 20, shrinks) << text;
        for (const TextLayout::Piece& letter : layout.letters) {
            const Rect& r = letter.box;
            EXPECT_TRUE(r.x > -0.01f && r.y > -0.01f && r.x + r.width < 100.01f && r.y + r.height < 40.01f)
                << text;
        }
    }
}

TEST(TextLayout, AlignsAndKerns) {
    BlockFont font;
    font.kerning = {{U'A', U'V', -0.1f}};
    // At size 20 a letter advances by 10 and the kerning takes back 2, so the pair is 18 wide.
    // Aligned to the right it starts at 82, with V at 90, and aligned to the top its line starts
    // at 40 - 20.
    const TextLayout layout = layOutText("AV", {&font, 20, {100, 40}, {1, 1}});
    ASSERT_EQ(layout.letters.size(), 2u);
    EXPECT_EQ(layout.letters[0].box, (Rect{82, 20, 10, 20}));
    EXPECT_EQ(layout.letters[1].box, (Rect{90, 20, 10, 20}));
}

}  // namespace
}  // namespace adeda
