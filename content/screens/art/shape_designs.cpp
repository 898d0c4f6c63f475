/*
 * Describes the interface's basic shapes as a list of names, sizes and drawing functions.
 * shapeDesigns() joins the panel pieces, the marks and the numbered fuel pictures; nothing is
 * painted until a caller runs a design's `draw` with a Pen. The drawing functions layer shapes
 * from back to front, in coordinates that fit the size given beside them.
 */
#include <iterator>
#include <string>

#include "content/screens/art/colors.h"
#include "content/screens/art/sprite_designs.h"

namespace adeda::content {
namespace {

using hue::grey;

// drawFuelRing() gives a step 120 degrees, a third of the ring, and the boost pad lists the
// pictures "0" to "3" by name. Both must change along with this number.
constexpr int kFuelSteps = 3;

// A key with a lit top, a thick lower lip and a dark edge.
void drawKey(Pen& pen, float width, float lean) {
    pen.box({1, 6, width - 2, 82}, 16, lean).fill(grey(0, 0.3f));
    pen.box({2, 2, width - 4, 80}, 15, lean).fill(grey(0.66f)).stroke(3, grey(0.16f));
    // The face ends at 72.5 and the body at 82, which leaves the lip in view. The face is 69 high
    // against the body's 80, so its lean is reduced in about the same proportion to keep the
    // slanted sides parallel.
    pen.box({3.5f + lean * 0.1f, 3.5f, width - 7 - lean * 0.1f, 69}, 13.5f, lean * 0.87f)
        .fill({0, 4}, {0, 72}, {{0, kWhite}, {0.48f, kWhite}, {0.52f, grey(0.955f)}, {1, grey(0.94f)}});
}

void drawPad(Pen& pen) {
    pen.circle({64, 64}, 62).fill(hue::kInk.withAlpha(0.58f));
    pen.circle({64, 64}, 59).stroke(3.5f, kWhite.withAlpha(0.9f));
}

void drawStar(Pen& pen, bool lit) {
    // The star reaches 42 above its centre but only about 34 below it, so the centre lies 3 units
    // under the middle of the 96-unit square.
    const Vec2 centre{48, 51};
    pen.star(centre, 42, 22, 5).soft(5.5f, hue::kInk);
    if (!lit) {
        pen.star(centre, 39, 20, 5).soft(2.5f, Color::hex(0x5A67B0));
        pen.star(centre, 32, 16, 5).soft(2, hue::kNight);
        return;
    }
    pen.star(centre, 39, 20, 5).soft(2.5f, hue::kOrange);
    pen.star(centre - Vec2{0, 1.5f}, 37, 19, 5)
        .fill({0, 14}, {0, 82},
              {{0, Color::hex(0xFFF7B0)}, {0.45f, hue::kYellow}, {1, Color::hex(0xFFAE1F)}});
    // Shades one half of each point, from its tip to the notch 36 degrees further on, which gives
    // the star its facets.
    for (int point = 0; point < 5; ++point) {
        const Vec2 middle = centre - Vec2{0, 1.5f};
        pen.polygon({middle, around(middle, 37, 72.0f * point), around(middle, 19, 72.0f * point + 36)})
            .fill(hue::kOrange.withAlpha(0.25f));
    }
}

void drawMedal(Pen& pen) {
    const Vec2 centre{110, 110};
    // Both layers use one outline: rounding by 6 and then by 2.5 leaves a dark rim of 3.5. The
    // tips reach 103 + 6 = 109, just inside the 110 available.
    pen.star(centre, 103, 91, 20).soft(6, grey(0.13f)).soft(2.5f, grey(0.88f));
    pen.circle(centre, 84).fill().stroke(2, grey(0.7f));
    pen.circle(centre, 74)
        .fill({40, 30}, {180, 190}, {{0, grey(0.88f)}, {0.7f, kWhite}})
        .stroke(2, grey(0.7f));
}

void drawDialArc(Pen& pen) {
    constexpr int kSegments = 18;
    const Vec2 centre{80, 80};
    // The arc runs from -131.4 to 131.4 degrees: the start angle is -192.6, and 0.17 of a turn
    // adds 61.2. The speedometer's fill uses the same constants, so the two stay in step.
    const float first = kDialStartAngle + 360 * kDialFirstFill;
    const float step = 360 * (kDialLastFill - kDialFirstFill) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float heat = static_cast<float>(i) / (kSegments - 1);
        // The ramps meet at yellow: cyan at a heat of 0.25, yellow at 0.55 and red at 0.95.
        const Color color = heat < 0.55f ? lerp(hue::kCyan, hue::kYellow, (heat - 0.25f) / 0.3f)
                                         : lerp(hue::kYellow, hue::kRed, (heat - 0.55f) / 0.4f);
        // A segment spans 14.6 degrees, less 1.2 at either end. Flat ends are needed, as round
        // ones would add 7 units each and close the gaps of under 3 units.
        pen.arc(centre, 66, first + step * i + 1.2f, first + step * (i + 1) - 1.2f).band(14, color);
    }
}

void drawFuelRing(Pen& pen, int litSteps) {
    for (int i = 0; i < kFuelSteps; ++i) {
        // The 12 degrees left between arcs are about 12 units at this radius. The round ends of
        // the wider stroke take 5 from each side, so a gap of about 2 remains.
        const float from = 120.0f * i + 6;
        pen.arc({64, 64}, 58, from, from + 108).stroke(10, hue::kInk);
        pen.stroke(6.5f, i < litSteps ? hue::kCyan : hue::kDusk);
    }
}

void drawFuelCount(Pen& pen, int count) {
    pen.circle({24, 24}, 21).fill(count > 0 ? hue::kCyan : hue::kDusk).stroke(4, hue::kInk);
    pen.letters(std::to_string(count), {24, 24}, 21).fill(count > 0 ? hue::kInk : hue::kMist);
}

void drawChequers(Pen& pen) {
    for (int column = 0; column < 14; ++column) {
        for (int row = column % 2; row < 3; row += 2) {
            // Upper rows shift right by the same 2.5 that a box leans, so the slanted sides line
            // up from row to row. The width of 14.5 is a 12-unit square plus its lean.
            const Rect square{12.0f * column + 2.5f * (2 - row), 12.0f * row, 14.5f, 12};
            // Fades from opaque in column 0 to about 0.13 in column 13.
            pen.box(square, 0, 2.5f).fill(kWhite.withAlpha(1 - column / 15.0f));
        }
    }
}

// Keys, plates, cards and tiles that panels and buttons are made of.
std::vector<SpriteDesign> panelDesigns() {
    // Where a border is given, it is wide enough for the rounded corner and any lean: 24 for the
    // card's radius of 22, 22 for the plate's 7 + 11. Slanted pieces have no vertical border, as
    // their slant runs the full height.
    return {
        {"button", {96, 88}, [](Pen& pen) { drawKey(pen, 96, 16); }, {40, 0}},
        {"key", {88, 88}, [](Pen& pen) { drawKey(pen, 88, 0); }, {24, 24}},
        {"plate",
         {56, 56},
         [](Pen& pen) {
             pen.box({0, 0, 56, 56}, 7, 11).fill();
         },
         {22, 0}},
        {"bar",
         {24, 24},
         [](Pen& pen) {
             pen.box({0, 0, 24, 24}, 3, 5).fill();
         },
         {9, 0}},
        {"block",
         {8, 8},
         [](Pen& pen) {
             pen.box({0, 0, 8, 8}).fill();
         },
         {2, 2}},
        {"card",
         {56, 56},
         [](Pen& pen) {
             pen.box({0, 0, 56, 56}, 22).fill();
         },
         {24, 24}},
        {"card_rim",
         {56, 56},
         [](Pen& pen) {
             // Inset by half the stroke, so that the rim's outer edge falls on the card's edge and
             // its radius of 20.5 + 1.5 matches the card's 22.
             pen.box({1.5f, 1.5f, 53, 53}, 20.5f).stroke(3);
         },
         {24, 24}},
        {"tile",
         {32, 32},
         [](Pen& pen) {
             pen.box({0, 0, 32, 32}, 10).fill();
         },
         {12, 12}},
        {"tile_rim",
         {32, 32},
         [](Pen& pen) {
             pen.box({2.5f, 2.5f, 27, 27}, 8).stroke(5);
         },
         {12, 12}},
    };
}

// Dials, stars, medals and the like.
std::vector<SpriteDesign> markDesigns() {
    return {
        {"disc",
         {128, 128},
         [](Pen& pen) {
             pen.circle({64, 64}, 63.5f).fill();
         }},
        {"pad", {128, 128}, drawPad},
        {"ring",
         {160, 160},
         [](Pen& pen) {
             pen.circle({80, 80}, 75).stroke(9, hue::kInk).stroke(4);
         }},
        {"dial_arc", {160, 160}, drawDialArc},
        {"needle",
         {16, 72},
         [](Pen& pen) {
             // The hub's centre is 8 of 72 units above the foot, about 0.11 of the height. The
             // bike dashboard turns its needle about that pivot, so the two belong together.
             pen.path("M 8 3 L 12 64 4 64 Z").soft(1).circle({8, 64}, 7).fill();
         }},
        {"star_on", {96, 96}, [](Pen& pen) { drawStar(pen, true); }},
        {"star_off", {96, 96}, [](Pen& pen) { drawStar(pen, false); }},
        {"medal", {220, 220}, drawMedal},
        {"chequers", {176, 36}, drawChequers},
        {"ornament",
         {32, 32},
         [](Pen& pen) {
             pen.star({16, 16}, 9, 4, 4).soft(3, hue::kInk).soft(0.8f, hue::kCyan);
         }},
    };
}

void addFuelDesigns(std::vector<SpriteDesign>& designs) {
    for (int step = 0; step <= kFuelSteps; ++step) {
        const std::string number = std::to_string(step);
        // The step is captured by value, because the function runs after this loop has ended.
        designs.push_back({"fuel_ring" + number, {128, 128}, [step](Pen& pen) { drawFuelRing(pen, step); }});
        designs.push_back({"fuel_count" + number, {48, 48}, [step](Pen& pen) { drawFuelCount(pen, step); }});
    }
}

}  // namespace

std::vector<SpriteDesign> shapeDesigns() {
    std::vector<SpriteDesign> designs = panelDesigns();
    std::vector<SpriteDesign> marks = markDesigns();
    designs.insert(designs.end(), std::make_move_iterator(marks.begin()),
                   std::make_move_iterator(marks.end()));
    addFuelDesigns(designs);
    return designs;
}

}  // namespace adeda::content
