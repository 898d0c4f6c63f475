// Each bay is modelled against a wall at z = 0, with the room towards -Z.
#include "content/garage/workshop.h"

#include "engine/base/random.h"

namespace adeda::content {

using namespace palette;

namespace {

constexpr float kHeight = 8;
// The side of a regular polygon whose walls stand kWorkshopReach from the centre: 2 * r * tan(pi /
// n). With eight walls that is about 0.83 of the reach, and neighbouring walls meet exactly at the
// corners.
const float kWallWidth = 2 * kWorkshopReach * std::tan(kPi / kWorkshopWalls);
constexpr Color kWall = lerp(kNavy, kTeal, 0.22f);

// A positive standOff moves the shape into the room, towards -Z. Flat pieces that overlap need
// different distances, or they would flicker through one another.
Shape onWall(const Shape& flat, float x, float y, float standOff = 0.03f) {
    return flat.at(x, y, -standOff);
}

// One side of the room with its slice of the ceiling. It has a column at its right-hand corner
// alone, because the next wall's copy supplies the other one.
Decor bareWall() {
    Shape wall = quad(kWallWidth, kHeight).standing().graded(lighter(kWall, 0.12f), darker(kWall, 0.6f));
    wall = wall.banded(Axis::y, 0, 1.1f, darker(kWall, 0.4f))
               .banded(Axis::y, 1.1f, 1.35f, kOrange)
               .banded(Axis::y, 1.35f, 1.45f, kCream);
    const float corner = kWallWidth / 2;
    // Later bands paint over earlier ones, so the two dark stripes must come after the yellow they
    // cut through.
    const Shape column = box(0.55f, kHeight, 0.55f)
                             .standing()
                             .graded(kSlate, kInk)
                             .banded(Axis::y, 0, 1.1f, kYellow)
                             .banded(Axis::y, 0.25f, 0.45f, kInk)
                             .banded(Axis::y, 0.7f, 0.9f, kInk);
    // Half the angle between two walls, which makes the column face the room's centre out of the
    // corner.
    const Quat intoCorner = fromEuler(0, 180.f / kWorkshopWalls, 0);
    wall += column.turned(intoCorner).at(corner - 0.05f, 0, -0.15f);
    wall += rod({-corner, 5.9f, -0.2f}, {corner, 5.9f, -0.2f}, 0.09f).painted(kSlate);
    // Runs from the corner to the point above the room's centre, where the beams of all the walls
    // meet. The triangle below it is this wall's share of the ceiling.
    wall += beam({corner, 6.6f, 0}, {0, kHeight, -kWorkshopReach}, 0.3f, 0.5f).painted(kCharcoal);
    wall.addFace({{-corner, kHeight, 0}, {0, kHeight, -kWorkshopReach}, {corner, kHeight, 0}}, kInk);
    // The neon tube goes through the same turn and shift as the column. Its offset of -0.3 puts
    // its back at -0.275, exactly on the column's face.
    return {wall, box(0.12f, 3.4f, 0.05f)
                      .at(0, 3.4f, -0.3f)
                      .turned(intoCorner)
                      .at(corner - 0.05f, 0, -0.15f)
                      .painted(kNeonCyan)};
}

// A ring lying flat around the Y axis, 0.84 across and 0.26 thick. The last profile point repeats
// the first to close the section.
Shape tyre() {
    return lathe({{0.2f, -0.1f},
                  {0.36f, -0.13f},
                  {0.42f, -0.06f},
                  {0.42f, 0.06f},
                  {0.36f, 0.13f},
                  {0.22f, 0.11f},
                  {0.2f, -0.1f}},
                 10, 60)
        .painted(lighter(kRubber, 0.08f));
}

// Tyres are 0.26 apart, their own thickness, and the first is lifted by half of that to rest on
// the floor. Sideways they shift by -0.04, 0 and 0.04 in turn, so the pile looks stacked by hand.
// Odd ones take the band colour.
Shape tyreStack(int count, Color band) {
    Shape stack;
    for (int i = 0; i < count; ++i)
        stack += (i % 2 ? tyre().painted(band) : tyre()).at(0.04f * float(i % 3 - 1), 0.13f + 0.26f * i, 0);
    return stack.shaded();
}

Shape drum(Color color) {
    return cylinder(0.36f, 1.05f, 10)
        .standing()
        .painted(color)
        .banded(Axis::y, 0.38f, 0.68f, kCream)
        .shaded();
}

Shape trafficCone() {
    return frustum(0.2f, 0.04f, 0.65f, 8)
               .standing()
               .painted(kOrange)
               .banded(Axis::y, 0.3f, 0.45f, palette::kWhite) +
           box(0.5f, 0.05f, 0.5f).standing().painted(kOrange);
}

Shape toolChest(Color color) {
    Shape chest = bevelBox(1.5f, 1.15f, 0.7f, 0.05f).at(0, 0.72f, 0).painted(color).shaded();
    // The body's front lies at z = -0.35, so the drawers at -0.355 and the handles at -0.37 stand
    // just proud of it.
    chest += quad(1.3f, 0.19f).repeated(4, {0, 0.25f, 0}).at(0, 0.35f, -0.355f).painted(darker(color, 0.25f));
    chest += box(0.9f, 0.04f, 0.04f).repeated(4, {0, 0.25f, 0}).at(0, 0.38f, -0.37f).painted(kChrome);
    // paired() belongs to the wheel alone, as the call binds before the plus; the chest itself is
    // not doubled.
    return chest + cylinder(0.08f, 0.08f, 6).turned(0, 0, 90).at(0.6f, 0.08f, -0.25f).painted(kInk).paired();
}

Shape chequers(int columns, int rows, float side) {
    Shape board;
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            board += quad(side, side).at(side * x, side * y, 0).painted((x + y) % 2 ? kInk : kCream);
    // Squares are laid out from the origin, so the board is moved back by its centre for callers
    // to place it by its middle.
    return board.at(-board.bounds().centre());
}

// Kept apart from pendantBulbs() because the shades go into the solid part of a bay and the bulbs
// into the lit one. The two must agree on 2.2 and -1.4, or the bulbs would hang beside their
// shades. The cord ends at 4.7 + 3.5 = 8.2, just above the ceiling.
Shape pendantLamps() {
    return (cone(0.45f, 0.35f, 8).painted(kOrange) + rod(kZero, {0, 3.5f, 0}, 0.02f, 3).painted(kInk))
        .at(2.2f, 4.7f, -1.4f)
        .paired();
}

Shape pendantBulbs() {
    return sphere(0.17f, 6).at(2.2f, 4.5f, -1.4f).painted(kLampWhite).paired();
}

Decor signBay() {
    const Outline board = roundedRectangle({0, 0}, {7.4f, 2.3f}, 0.5f, 3);
    Decor bay;
    bay.solid = onWall(extrusion(board, 0.1f).painted(kInk), 0, 3.75f, 0.06f) +
                onWall(chequers(28, 2, 0.3f), 0, 1.9f);
    bay.solid += tyreStack(4, kRed).at(-3.5f, 0, -0.9f) + tyreStack(3, palette::kWhite).at(3.5f, 0, -0.9f) +
                 trafficCone().at(2.6f, 0, -1.3f);
    // The inset outline cuts a hole in the board's shape and leaves a glowing rim 0.07 wide. Rim
    // and lettering stand 0.13 off the wall to clear the board behind them.
    bay.lit = onWall(polygon({board, inset(board, 0.07f)}).painted(kPink), 0, 3.75f, 0.13f);
    bay.lit +=
        onWall(lettering("ADEDA", 0.95f, 0, Typeface::blackItalic).graded(kOrange, kYellow), 0, 4.1f, 0.13f);
    bay.lit +=
        onWall(lettering("MOTOR WORKS", 0.4f, 0, Typeface::blackItalic).painted(kNeonCyan), 0, 3.1f, 0.13f);
    return bay;
}

// The door is rolled up on the city at sundown.
Decor doorBay() {
    constexpr float kWidth = 6.6f, kOpening = 3.9f;
    Decor bay;
    // The view outside is a stack of flat layers: sky at 0.03, sun at 0.04, far towers at 0.05,
    // near towers at 0.07 and their windows at 0.09. The order of these distances decides what
    // hides what.
    bay.lit = onWall(quad(kWidth, kOpening).graded(kYellow, lerp(kCoral, kPink, 0.5f)), 0, kOpening / 2);
    bay.lit += onWall(polygon(circle({0, 0}, 0.75f, 20)).painted(kLampWhite), 1.1f, 2.1f, 0.04f);
    // A fixed seed gives the same skyline on each call, so both door bays look out on the same
    // city.
    Random random(7);
    for (const auto& [tallest, color, standOff] :
         {std::tuple{2.6f, lerp(kCoral, kPurple, 0.35f), 0.05f}, {1.6f, lerp(kPurple, kNavy, 0.5f), 0.07f}}) {
        constexpr int kTowers = 12;
        for (int i = 0; i < kTowers; ++i) {
            // Centres twelve equal strips across the opening: the first lies at 6.6 * (0.5 / 12 -
            // 0.5) = -3.025, and with a width of 0.55 its edge meets the door's at -3.3.
            const float x = kWidth * ((i + 0.5f) / kTowers - 0.5f);
            // Towers within 1 of the sun's centre are cut to 0.6, so a far one reaches 1.56 at
            // most and hides little of the sun, whose lower edge is at 1.35.
            const float height = tallest * random.range(0.4f, 1.f) * (std::abs(x - 1.1f) < 1 ? 0.6f : 1);
            bay.lit += onWall(quad(kWidth / kTowers, height).painted(color), x, height / 2, standOff);
            // True for the near row alone, whose limit is 1.6. Its lowest tower is 1.6 * 0.4 * 0.6
            // = 0.384 high, which still leaves room for windows 0.22 below the top.
            if (tallest < 2)
                bay.lit += onWall(quad(0.09f, 0.1f).row(2, {0.22f, 0, 0}).painted(kButter), x, height - 0.22f,
                                  0.09f);
        }
    }
    bay.solid =
        box(kWidth, 0.2f, 0.1f).repeated(5, {0, 0.23f, 0}).at(0, kOpening, -0.15f).graded(kSilver, kSlate);
    bay.solid +=
        box(0.3f, 5.1f, 0.35f).standing().at(kWidth / 2 + 0.1f, 0, -0.15f).painted(kYellow).shaded().paired();
    bay.solid += cylinder(0.35f, kWidth + 0.6f, 8).turned(0, 0, 90).at(0, 5.2f, -0.3f).painted(kSlate);
    bay.solid += trafficCone().at(-2.9f, 0, -1.2f) + trafficCone().at(-2.2f, 0, -0.8f);
    return bay;
}

Decor benchBay() {
    Shape bench = box(3.6f, 0.14f, 1).at(0, 1.05f, -0.55f).painted(kWood) +
                  box(0.9f, 1, 0.8f).standing().at(1.25f, 0, -0.5f).painted(kSteel).shaded().paired();
    bench += onWall(box(3.6f, 1.7f, 0.06f).painted(kSandstone), 0, 2.55f);
    for (int i = 0; i < 6; ++i) {
        // Spanners grow from 0.5 to 1.0. Moving the handle down by half its length puts the top of
        // each at the same height, so they hang in a straight line.
        const float length = 0.5f + 0.1f * i;
        const Shape spanner = quad(0.07f, length).at(0, -length / 2, 0) +
                              polygon({circle({0, 0}, 0.09f, 6), circle({0, 0}, 0.04f, 6)}).at(0, 0.07f, 0);
        bench += onWall(spanner.painted(kSlate), -1.5f + 0.27f * i, 3.1f, 0.08f);
    }
    bench += onWall(quad(0.09f, 0.8f).painted(kBark) + quad(0.4f, 0.18f).at(0, 0.45f, 0).painted(kCharcoal),
                    0.45f, 2.6f, 0.08f);
    bench += onWall(torus(0.32f, 0.05f, 12, 4).aimed(kForward).painted(kRed), 1.25f, 2.7f, 0.12f);
    bench += bevelBox(0.7f, 0.32f, 0.35f, 0.04f).at(-0.9f, 1.28f, -0.6f).painted(kBlue) +
             cylinder(0.14f, 0.32f, 8).row(2, {0.35f, 0, 0}).at(0.9f, 1.28f, -0.6f).painted(kYellow);
    return {bench + toolChest(kRed).at(-3, 0, -0.6f) + toolChest(kRed).at(3, 0, -0.6f) + pendantLamps(),
            pendantBulbs()};
}

Decor tyreBay() {
    Shape rack = box(0.1f, 3.3f, 0.9f).standing().at(2.1f, 0, -0.5f).painted(kOrange).shaded().paired();
    rack += box(4.2f, 0.08f, 0.9f).repeated(3, {0, 1.1f, 0}).at(0, 0.2f, -0.5f).painted(kSteel);
    // Turned to stand on their treads. The shelf's top is at 0.2 + 0.04 = 0.24, and the tyre's
    // radius of 0.42 puts the centre at 0.66.
    rack += tyre().turned(0, 0, 90).row(6, {0.34f, 0, 0}).at(-0.9f, 0.66f, -0.55f);
    // The chrome disc is set off along the tyre's axis before aimed() turns that axis towards the
    // room, so the disc ends up on the visible side. The height of 1.76 is again the shelf's top,
    // 1.34, plus the radius.
    rack += (tyre() + disc(0.24f, 10).at(0, 0.1f, 0).painted(kChrome))
                .aimed(-kForward)
                .row(4, {0.98f, 0, 0})
                .repeated(2, {0, 1.1f, 0})
                .at(0, 1.76f, -0.75f);
    rack += bevelBox(1.2f, 0.7f, 0.7f, 0.03f).at(1.2f, 0.6f, -0.5f).painted(kWood);
    rack +=
        drum(kBlue).at(3.2f, 0, -0.7f) + drum(kRed).at(-3.1f, 0, -0.7f) + drum(kGreen).at(-3.6f, 0, -1.4f);
    return {rack, onWall(lettering("TYRES", 0.6f, 0, Typeface::blackItalic).painted(kLime), 0.9f, 4.2f)};
}

Shape poster(const std::string& title, Color paper, Color ink) {
    // Paper, print and star are each 0.01 nearer to the room than the layer behind. The origin is
    // the poster's centre.
    return quad(1.7f, 2.3f).painted(kCream) +
           quad(1.54f, 2.14f).at(0, 0, -0.01f).graded(darker(paper), lighter(paper)) +
           polygon(star({0, 0.3f}, 0.62f, 0.28f)).at(0, 0, -0.02f).painted(ink) +
           lettering(title, 0.28f).at(0, -0.7f, -0.02f).painted(kCream);
}

Decor loungeBay() {
    Shape sofa = bevelBox(2.8f, 0.5f, 1, 0.12f).at(0, 0.35f, -0.7f) +
                 bevelBox(2.8f, 0.9f, 0.35f, 0.12f).at(0, 0.8f, -0.3f) +
                 bevelBox(0.35f, 0.75f, 1.05f, 0.12f).at(1.45f, 0.48f, -0.7f).paired();
    Decor bay{sofa.smooth().painted(kCoral).shaded().at(-1.2f, 0, 0), {}};
    bay.solid += onWall(poster("DRIFT", kPurple, kYellow), -2.2f, 3.1f) +
                 onWall(poster("JUMP", kTeal, kCream), -0.2f, 3.1f);
    bay.solid += bevelBox(1.3f, 2.4f, 0.9f, 0.08f).standing().at(2.6f, 0, -0.5f).painted(kRed).shaded();
    // The machine is 0.9 deep around z = -0.5, so its front is at -0.95; the glowing panel sits
    // just before it at 0.96 and the cans at 0.98. Moving the machine means changing these too.
    bay.lit = onWall(quad(1, 1.3f).graded(kSky, kLampWhite), 2.6f, 1.2f, 0.96f) +
              onWall(lettering("FIZZ", 0.28f).painted(kLampWhite), 2.6f, 2.1f, 0.96f);
    bay.lit += onWall(quad(0.14f, 0.26f).row(4, {0.22f, 0, 0}).row(3, {0, 0.4f, 0}).graded(kOrange, kGreen),
                      2.6f, 1.2f, 0.98f);
    return bay;
}

Decor trophyBay() {
    const Shape cup = lathe({{0.2f, 0},
                             {0.2f, 0.1f},
                             {0.05f, 0.14f},
                             {0.05f, 0.34f},
                             {0.22f, 0.5f},
                             {0.27f, 0.85f},
                             {0, 0.8f}},
                            8) +
                      torus(0.14f, 0.03f, 8, 3).aimed(kForward).at(0.3f, 0.64f, 0).paired();
    Decor bay{pendantLamps(), pendantBulbs()};
    // The first entry spells out the tuple type, and the others are converted to it. Places one to
    // three get lower plinths in turn.
    for (const auto& [x, height, metal, place] : {std::tuple{0.f, 1.3f, kYellow, "1"},
                                                  {-1.5f, 0.95f, kSilver, "2"},
                                                  {1.5f, 0.7f, kTerracotta, "3"}}) {
        bay.solid +=
            bevelBox(1.5f, height, 1, 0.04f).standing().at(x, 0, -0.7f).painted(palette::kWhite).shaded();
        // The plinth's front is at -0.7 - 0.5 = -1.2, so the number at 1.21 clears it. The cup
        // grows with the plinth: first place is scaled by 1.3 * 0.5 + 0.7 = 1.35, third by 1.05.
        bay.solid += onWall(lettering(place, 0.42f).painted(kNavy), x, height / 2, 1.21f) +
                     cup.scaled(height * 0.5f + 0.7f).at(x, height, -0.7f).painted(metal);
    }
    const Shape flag =
        (rod(kZero, {0, 2.4f, 0}, 0.03f, 4).painted(kChrome) + chequers(5, 4, 0.24f).at(0.62f, 1.9f, 0))
            .turned(0, 0, -24);
    // The flag is tilted before it is paired, so the two lean in mirrored directions.
    bay.solid += onWall(flag, 2.1f, 1.9f, 0.1f).paired();
    bay.lit += onWall(polygon(star({0, 0}, 0.45f, 0.2f)).painted(kYellow).row(3, {1.05f, 0, 0}), 0, 3.9f);
    return bay;
}

}  // namespace

// Sets a bay against each wall and joins them all into one solid and one lit shape, which the
// garage draws with a matte and a glowing material. Bays follow one another by heading, starting
// with the sign at 0; addRoom relies on that to bring the sign into view.
Decor workshopDecor() {
    const Decor wall = bareWall();
    const Decor bays[kWorkshopWalls] = {signBay(), benchBay(), tyreBay(),   loungeBay(),
                                        doorBay(), benchBay(), trophyBay(), doorBay()};
    Decor room;
    for (int i = 0; i < kWorkshopWalls; ++i) {
        const auto inPlace = [&](const Shape& shape) {
            // The wall is pushed out first and turned second, so it travels around the room's
            // centre and keeps facing it. With eight walls, bay 2 lands at 90 degrees.
            return shape.at(0, 0, kWorkshopReach).turned(0, 360.f * i / kWorkshopWalls, 0);
        };
        room.solid += inPlace(wall.solid + bays[i].solid);
        room.lit += inPlace(wall.lit + bays[i].lit);
    }
    return room;
}

}  // namespace adeda::content
