/*
 * Draws a sheet of white letters on a clear ground from rows of text, once, and tells where in it
 * a character lies. drawSheet and cellOf share one grid, filled in ASCII order from the space. The
 * rows of text are listed from the top down while texture coordinates rise from the bottom, so
 * both functions turn the rows over, and a change to the grid or its direction must be made in
 * both.
 */
#include "engine/render/gui_font.h"

#include <string_view>

#include "engine/render/texture.h"

namespace adeda::gui::font {
namespace {

// With the six rows this makes 96 cells for the 95 characters from space to tilde, so the last one
// stays blank. It also leaves 96 dots for each line of the sheet.
constexpr int kColumns = 16;
// Six rows of nine lines take 54 strings. The compiler refuses more, but a string left out at the
// end becomes an empty line without a word.
constexpr int kRows = 6;
/// Dots are this many pixels wide in the texture, which keeps them square under smooth sampling.
constexpr int kDotSize = 4;

// Printable ASCII, in order.
constexpr std::string_view kSheet[kRows * kCellHeight] = {
    "        #    # #   # #    #   ##  #  ##     #      #   #                                      # ",
    "        #    # #   # #   #### ##  # #  #    #     #     #   # # #   #                         # ",
    "        #         ##### # #      #  #  #         #       #   ###    #                        #  ",
    "        #          # #   ###    #    ##          #       #  ##### #####       #####         #   ",
    "        #         #####   # #  #    # # #        #       #   ###    #                      #    ",
    "                   # #  ####  #  ## #  #          #     #   # # #   #     #               #     ",
    "        #          # #    #   #  ##  ## #          #   #                  #           #   #     ",
    "                                                                         #                      ",
    "",
    " ###    #    ###  ####  #  #  #####  ###  #####  ###   ###                 #         #     ###  ",
    "#   #  ##   #   #     # #  #  #     #         # #   # #   #               #           #   #   # ",
    "#  ##   #       #     # #  #  ####  #        #  #   # #   #   #     #    #    #####    #      # ",
    "# # #   #     ##   ###  #####     # ####    #    ###   ####             #               #   ##  ",
    "##  #   #    #        #    #      # #   #   #   #   #     #              #    #####    #    #   ",
    "#   #   #   #         #    #  #   # #   #   #   #   #     #   #     #     #           #         ",
    " ###   ###  ##### ####     #   ###   ###    #    ###   ###          #      #         #      #   ",
    "                                                                   #                            ",
    "",
    " ###   ###  ####   #### ####  ##### #####  #### #   #  ###      # #   # #     #   # #   #  ###  ",
    "#   # #   # #   # #     #   # #     #     #     #   #   #       # #  #  #     ## ## ##  # #   # ",
    "# ### #   # #   # #     #   # #     #     #     #   #   #       # # #   #     # # # # # # #   # ",
    "# # # ##### ####  #     #   # ####  ####  #  ## #####   #       # ##    #     # # # #  ## #   # ",
    "# ### #   # #   # #     #   # #     #     #   # #   #   #       # # #   #     #   # #   # #   # ",
    "#     #   # #   # #     #   # #     #     #   # #   #   #   #   # #  #  #     #   # #   # #   # ",
    " #### #   # ####   #### ####  ##### #      #### #   #  ###   ###  #   # ##### #   # #   #  ###  ",
    "                                                                                                ",
    "",
    "####   ###  ####   #### ##### #   # #   # #   # #   # #   # #####  ###  #      ###    #         ",
    "#   # #   # #   # #       #   #   # #   # #   # #   # #   #     #  #    #        #   # #        ",
    "#   # #   # #   # #       #   #   # #   # #   #  # #   # #     #   #     #       #  #   #       ",
    "####  #   # ####   ###    #   #   # #   # # # #   #     #     #    #      #      #              ",
    "#     # # # #  #      #   #   #   #  # #  # # #  # #    #    #     #       #     #              ",
    "#     #  #  #   #     #   #   #   #  # #  ## ## #   #   #   #      #        #    #              ",
    "#      ## # #   # ####    #    ###    #   #   # #   #   #   #####  ###      #  ###              ",
    "                                                                                          ##### ",
    "",
    " #          #               #         ###       #       #      #  #      ##                     ",
    "  #         #               #        #          #                 #       #                     ",
    "       ###  ####   ####  ####  ###  ####   #### ####   ##     ##  #  #    #   ####  ####   ###  ",
    "          # #   # #     #   # #   #  #    #   # #   #   #      #  # #     #   # # # #   # #   # ",
    "       #### #   # #     #   # #####  #    #   # #   #   #      #  ###     #   # # # #   # #   # ",
    "      #   # #   # #     #   # #      #     #### #   #   #      #  #  #    #   # # # #   # #   # ",
    "       #### ####   ####  ####  ####  #        # #   #  ###     #  #   #   ##  # # # #   #  ###  ",
    "                                          ####              ###                                 ",
    "",
    "                         #                                           ##   #   ##                ",
    "                         #                                          #     #     #               ",
    "####   #### # ###  #### ####  #   # #   # #   # #   # #   # #####   #     #     #    #          ",
    "#   # #   # ##    #      #    #   # #   # #   #  # #  #   #    #   #      #      #  # # #       ",
    "#   # #   # #      ###   #    #   # #   # # # #   #   #   #   #     #     #     #      #        ",
    "####   #### #         #  #    #   #  # #  # # #  # #   ####  #      #     #     #               ",
    "#         # #     ####    ###  ####   #    # #  #   #     # #####    ##   #   ##                ",
    "#         #                                           ####                                      ",
    "",
};

Texture drawSheet() {
    // In pixels: 6 rows of 9 dots of 4 pixels are 216. The width comes to 384 in the same way.
    constexpr int kHeight = kRows * kCellHeight * kDotSize;
    // The ground is clear white, not clear black, so that smooth sampling at the edge of a dot
    // changes only the alpha and leaves no dark rim.
    Texture sheet(kColumns * kCellWidth * kDotSize, kHeight, kWhite.withAlpha(0));
    // Smaller levels would average a letter's dots with the gaps between them, and in the end with
    // its neighbours.
    sheet.mipmaps = false;
    for (int y = 0; y < kHeight; ++y) {
        // Four pixel rows in turn read the same string. Rows 36 to 39 read string 9, the first
        // line of the second row of characters.
        const std::string_view dots = kSheet[y / kDotSize];
        // Goes by the string's own length, so the empty strings between rows of characters leave
        // their pixels clear.
        for (int x = 0; x < static_cast<int>(dots.size()) * kDotSize; ++x) {
            // Here y counts from the top and setPixel's rows from the bottom: y 0 lands in row
            // 215.
            if (dots[x / kDotSize] == '#') sheet.setPixel(x, kHeight - 1 - y, kWhite);
        }
    }
    return sheet;
}

}  // namespace

const Texture& texture() {
    // Drawn at the first call and kept until the program ends, so every caller gets the same
    // texture and may hold on to the reference.
    static const Texture sheet = drawSheet();
    return sheet;
}

// The result is in fractions of the texture. 'A' is 65, so its index is 33: column 1 of the third
// row from the top, which is row 3 from the bottom, at x 0.0625 and y 0.5.
Rect cellOf(char character) {
    // The test comes before the subtraction and keeps the index within 0 to 94. A byte above 127
    // fails it whether char is signed or not, and takes the index of '?', 31.
    const int index = (character >= ' ' && character <= '~' ? character : '?') - ' ';
    const int column = index % kColumns;
    const int row = kRows - 1 - index / kColumns;  // the first characters are on the top row
    // The cell takes in the blank dots round the letter, so cells laid edge to edge are already
    // spaced.
    return {static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows, 1.0f / kColumns,
            1.0f / kRows};
}

}  // namespace adeda::gui::font
