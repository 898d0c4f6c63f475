/*
 * Builds the models beside and over a race track from simple solids, outlines and swept sections,
 * and returns them as shapes without placing them in a scene. Parts are modelled round the origin,
 * then turned, moved and copied, and the order of those calls matters because a later turn also
 * swings an earlier move. Road markings are drawn upright and laid down by one shared helper,
 * while the paint of the ramp is tilted to its slope. The ramp's body and its dressing are
 * separate shapes that must agree on the same length, height and flank.
 */
#include "content/races/furniture.h"

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace adeda::content::furniture {

namespace {

using namespace palette;

constexpr float kPaintLift = 0.04f;  // m above the road
constexpr std::array kFestive{kRed, kYellow, kSky, palette::kWhite, kGreen, kOrange, kPink};

/// Upright, seen from -Z.
Shape chequers(int columns, int rows, float size) {
    Shape squares;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Centres the grid on the origin: four columns stand at -1.5, -0.5, 0.5 and 1.5 times
            // the size.
            const Vec3 place = Vec3(column - (columns - 1) / 2.0f, row - (rows - 1) / 2.0f, 0) * size;
            squares += quad(size, size).at(place).painted((column + row) % 2 ? kInk : palette::kWhite);
        }
    }
    return squares;
}

/// Upright and pointing to +X.
Shape chevron(float width, float height) {
    // The notch is how far the inner corners lie from the tip and the tail. At a width of 1.1 it
    // is 0.495, so the tail at -0.55 is cut in as far as -0.055.
    const float x = width / 2, y = height / 2, notch = width * 0.45f;
    return polygon(Outline{{-x, y}, {x - notch, y}, {x, 0}, {x - notch, -y}, {-x, -y}, {notch - x, 0}});
}

/// An upright design laid on the ground, its top towards +Z.
Shape onRoad(const Shape& design) {
    // The lift must follow the turn; before it, the same move would slide the design along the
    // road. It keeps the paint from fighting with the road surface for depth.
    return design.turned(90, 0, 0).at(0, kPaintLift, 0);
}

Shape latticeTower(float height) {
    constexpr float kHalf = 0.45f;
    constexpr float kBay = 1.25f;
    Shape face = box(0.16f, height, 0.16f).standing().at(kHalf, 0, -kHalf);
    // Only whole bays are braced. The gantry's 10.2 high tower gets eight, up to 10, and the last
    // 0.2 stays open.
    for (int bay = 0; (bay + 1) * kBay <= height; ++bay) {
        // Changing sides at each bay makes a brace start where the one below ended, which gives a
        // zigzag.
        const float lean = bay % 2 ? kHalf : -kHalf;
        face += beam({-lean, bay * kBay, -kHalf}, {lean, (bay + 1) * kBay, -kHalf}, 0.08f, 0.08f);
    }
    return face.ringed(4).painted(kSilver);
}

// Shrinks but never enlarges: a design 10 wide with 8 to spare is scaled by 0.8, and one 5 wide
// keeps its size.
Shape fitted(const Shape& design, float maxWidth) {
    return design.scaled(std::min(1.0f, maxWidth / design.bounds().size().x));
}

Shape pennant(float width, float drop) {
    return polygon(Outline{{-width / 2, 0}, {width / 2, 0}, {0, -drop}}).doubleSided();
}

Shape spectator(Random& random) {
    constexpr std::array kSkins{kSkinLight, kSkinTan, kSkinDark};
    // The shirt, skin and arms are drawn from the shared generator in turn, so adding or moving a
    // draw changes the rest of the crowd too.
    const Color shirt = random.pick(kFestive);
    Shape fan = box(0.5f, 0.62f, 0.3f).standing().painted(shirt);
    fan += box(0.28f, 0.3f, 0.28f).at(0, 0.8f, 0).painted(random.pick(kSkins));
    if (random.chance(0.3f))
        fan += beam({0.28f, 0.5f, 0}, {0.42f, 1.15f, 0}, 0.12f, 0.12f).painted(shirt).paired();
    // The crowd is seen from -Z, so faces that look down or back are dropped to save triangles.
    return fan.where([](Vec3, Vec3 normal) { return normal.y > -0.5f && normal.z < 0.5f; });
}

}  // namespace

Shape gantry(const std::string& title, float halfWidth, Color livery) {
    constexpr float kClearance = 7;
    constexpr float kBoardHeight = 2.6f;
    constexpr float kFaceDepth = 0.56f;
    const float middle = kClearance + kBoardHeight / 2;

    // The tower is 7 + 2.6 + 0.6 = 10.2 high and so stands a little above the board, whose middle
    // is at 8.3.
    Shape leg = latticeTower(kClearance + kBoardHeight + 0.6f);
    leg += bevelBox(1.3f, 1.1f, 1.8f, 0.12f).standing().painted(livery);
    leg += rod({0, 10, 0}, {0, 13, 0}, 0.05f).painted(kSilver);
    // The flag is 4 * 0.45 = 1.8 wide, so its near edge is at 0.05, just where the pole's surface
    // is.
    leg += chequers(4, 3, 0.45f).doubleSided().at(0.95f, 12.3f, 0);

    // Leaves 4 free at either end of the board. The chequered panel there is 2.8 wide and starts
    // 3.6 from the end, so even the longest title clears it by 0.4.
    Shape face = fitted(lettering(text::upper(title), 1.25f, 0, Typeface::blackItalic), 2 * halfWidth - 8)
                     .painted(palette::kWhite);
    face += chequers(4, 3, 0.7f).at(halfWidth - 2.2f, 0, 0).paired();
    // The board is 1 deep, so its front is at -0.5 and the lettering stands 0.06 before it.
    face = face.at(0, middle, -kFaceDepth);

    Shape lamp = cylinder(0.24f, 0.1f, 10).turned(90, 0, 0).painted(kLime);
    Shape lights =
        bevelBox(3.8f, 0.8f, 0.4f, 0.08f).painted(kInk) + lamp.at(0, 0, -0.22f).row(5, {0.7f, 0, 0});

    Shape whole = leg.at(halfWidth, 0, 0).paired() + face + face.turned(0, 180, 0);
    whole += bevelBox(2 * halfWidth, kBoardHeight, 1, 0.1f).at(0, middle, 0).painted(darker(livery, 0.2f));
    whole += box(2 * halfWidth, 0.18f, 1.2f).at(0, middle, 0).painted(kYellow).row(2, {0, kBoardHeight, 0});
    // The lights are added once, facing the drivers who approach. Their panel spans 6.1 to 6.9,
    // below the board, and is the lowest part over the road.
    return whole + lights.at(0, kClearance - 0.5f, 0);
}

Shape startLine(float halfWidth) {
    // The squares keep their size of 1, so the width is rounded: a half width of 6.3 gives 13
    // squares for a road of 12.6.
    return onRoad(chequers(roundToInt(2 * halfWidth), 3, 1));
}

Shape gridBox() {
    // The side strips end at 2.775, exactly where the cross bar begins, and their outer edges meet
    // its ends at 1.6. Nothing overlaps, so nothing flickers.
    return onRoad(quad(3.2f, 0.25f).at(0, 2.9f, 0) + quad(0.25f, 1.4f).at(1.475f, 2.075f, 0).paired())
        .painted(palette::kWhite);
}

Shape barrierBlock(Vec3 from, Vec3 to, Color color) {
    // It reaches below the ground, to sit as well on a sunken verge as on a pavement.
    const Outline section{{-0.4f, -0.6f},           {0.4f, -0.6f}, {0.4f, 0.3f}, {0.16f, kBarrierHeight},
                          {-0.16f, kBarrierHeight}, {-0.4f, 0.3f}};
    // The section is drawn across the run of the barrier. Its underside is buried, so faces that
    // look down are left out.
    return sweep(section, {from, to})
        .flat()
        .where([](Vec3, Vec3 normal) { return normal.y > -0.5f; })
        .painted(color)
        .shaded(0.25f);
}

Shape arrowBoard() {
    // The posts start at z 0.06, the back of the board, and reach 0.6 into the ground.
    return box(0.14f, 3.2f, 0.14f).at(1.3f, 1, 0.13f).paired().painted(kSteel) +
           box(4.2f, 1.7f, 0.12f).at(0, 2.3f, 0).painted(kInk);
}

Shape arrowChevrons(float side) {
    // Turning in the plane of the sign, rather than round its upright axis, keeps the painted side
    // towards the driver. The offset of -0.1 clears the board's front at -0.06.
    return chevron(1.1f, 1.3f)
        .row(3, {1.2f, 0, 0})
        .turned(0, 0, side > 0 ? 0 : 180)
        .at(0, 2.3f, -0.1f)
        .painted(kYellow);
}

Shape roadArrow(float side) {
    Outline outline{{-0.5f, -4},  {0.5f, -4},   {0.5f, 0.2f}, {1.5f, 1.6f}, {2.3f, 0.4f},
                    {2.8f, 4.4f}, {0.1f, 3.9f}, {0.8f, 2.8f}, {-0.5f, 1}};
    // The shift by 0.8 comes first, so that both directions mirror about the same middle line. The
    // corner {2.8, 4.4} becomes {2.6, 6.6} to the right and {-2.6, 6.6} to the left.
    for (Vec2& corner : outline) corner = {(corner.x - 0.8f) * side * 1.3f, corner.y * 1.5f};
    return onRoad(polygon(outline)).painted(kYellow);
}

Shape rampBody(float halfWidth) {
    constexpr float kFlank = 2.5f;
    constexpr float kBack = 5;
    constexpr float kSunk = -0.03f;
    // The lip is narrower than the foot by a flank on either side, so halfWidth must be more than
    // 2.5 or the lip turns inside out.
    const float top = halfWidth - kFlank;
    const Vec3 footLeft{-halfWidth, kSunk, -kRampLength}, footRight{halfWidth, kSunk, -kRampLength};
    const Vec3 lipLeft{-top, kRampHeight, 0}, lipRight{top, kRampHeight, 0};
    const Vec3 backLeft{-halfWidth, kSunk, kBack}, backRight{halfWidth, kSunk, kBack};
    Shape ramp;
    // The corners of the faces run clockwise as seen from outside. Foot and back lie slightly
    // below the ground, so no slit shows under the edges.
    ramp.addFace({footLeft, lipLeft, lipRight, footRight}, kNavy);
    ramp.addFace({lipLeft, backLeft, backRight, lipRight}, kSlate);
    ramp.addFace({footLeft, backLeft, lipLeft}, kYellow);
    ramp.addFace({footRight, lipRight, backRight}, kYellow);
    return ramp;
}

Shape rampDressing(float halfWidth, Color livery) {
    // The 2.5 is kFlank in rampBody; change both together or the paint runs over the flanks.
    const float top = halfWidth - 2.5f;
    Shape paint =
        chevron(2.4f, 3.2f).turned(0, 0, 90).row(3, {0, 3, 0}).row(3, {top * 0.66f, 0, 0}).painted(kYellow);
    paint += quad(2 * top, 0.5f).at(0, kRampLength / 2 - 0.25f, 0).painted(palette::kWhite);
    // About 6.5 degrees. Turned by 90 the paint would lie flat; stopping short by the slope raises
    // its upper end to the lip.
    const float slope = std::atan2(kRampHeight, kRampLength) * kRadToDeg;
    return paint.turned(90 - slope, 0, 0).at(0, kRampHeight / 2 + kPaintLift, -kRampLength / 2) +
           featherFlag(livery).at(halfWidth + 0.6f, 0, 0).paired();
}

Shape featherFlag(Color livery) {
    const Shape sail = polygon(Outline{{0, 1.4f}, {0.9f, 1.8f}, {1.1f, 4.2f}, {0.8f, 5.3f}, {0, 5.7f}})
                           .painted(livery)
                           .banded(Axis::y, 2.5f, 2.9f, palette::kWhite);
    // The straight edge of the sail lies on the pole at x 0. The sail has no thickness, so it
    // needs both sides to be seen from behind.
    return sail.doubleSided() + rod({0, -0.5f, 0}, {0, 5.8f, 0}, 0.05f, 4).painted(kSilver);
}

Shape bunting(float halfWidth, Color livery) {
    constexpr float kPoleHeight = 9;
    constexpr int kPennants = 19;
    const auto onString = [&](float share) {
        // A parabola that meets both pole tops: 9 at shares 0 and 1, and 9 - 6 * 0.25 = 7.5 in the
        // middle of the road.
        return Vec3{lerp(-halfWidth, halfWidth, share), kPoleHeight - 6 * share * (1 - share), 0};
    };
    Shape whole =
        rod({halfWidth, -0.5f, 0}, {halfWidth, kPoleHeight, 0}, 0.09f).painted(palette::kWhite).paired();
    Path string;
    for (int i = 0; i <= kPennants + 1; ++i) {
        string.push_back(onString(static_cast<float>(i) / (kPennants + 1)));
        // The string has 21 points, and the first and last are the poles, which leaves 19 for
        // pennants. Odd ones wear the livery and even ones step through the festive colours.
        if (i == 0 || i > kPennants) continue;
        whole += pennant(0.85f, 1.1f)
                     .at(string.back())
                     .painted(i % 2 ? livery : kFestive[i / 2 % kFestive.size()]);
    }
    return whole + tube(string, 0.03f, 3).painted(kCharcoal);
}

Shape grandstand(Color livery) {
    constexpr float kWidth = 26;
    constexpr int kTiers = 5;
    constexpr float kTread = 1.3f;
    constexpr float kRiser = 0.75f;
    constexpr float kDepth = kTiers * kTread;
    // A fixed seed seats the same crowd in each build.
    Random random(7);
    Shape stand = boxBetween({-kWidth / 2, -1, -0.3f}, {kWidth / 2, 1.3f, 0}).painted(livery);
    stand += lettering("ADEDA RUSH", 0.7f, 0, Typeface::blackItalic).at(0, 0.7f, -0.34f).row(3, {8.6f, 0, 0});
    for (int tier = 0; tier < kTiers; ++tier) {
        const float seat = 1.1f + tier * kRiser;
        // Each tier reaches down to -1 rather than to the tier before it, so the stand stays
        // closed on uneven ground.
        stand += boxBetween({-kWidth / 2, -1, tier * kTread}, {kWidth / 2, seat, (tier + 1) * kTread})
                     .painted(tier % 2 ? kConcrete : kPavement);
        for (float x = 0.8f - kWidth / 2; x < kWidth / 2; x += 1.05f) {
            if (random.chance(0.8f)) stand += spectator(random).at(x, seat, (tier + 0.5f) * kTread);
        }
    }
    stand +=
        box(0.22f, 9.5f, 0.22f).at(0, 3.75f, kDepth).row(4, {(kWidth - 0.4f) / 3, 0, 0}).painted(kSilver);
    // One of ten strips, 2.6 wide. The tilt lowers the back edge, so at the posts the awning is
    // about 8.4 high and rests on their tops at 8.5.
    const Shape awning =
        box(kWidth / 10, 0.15f, kDepth + 1.5f).turned(8, 0, 0).at(0, 8.9f, kDepth / 2 - 0.3f);
    stand += awning.at(-kWidth / 20, 0, 0).row(5, {kWidth / 5, 0, 0}).painted(livery);
    stand += awning.at(kWidth / 20, 0, 0).row(5, {kWidth / 5, 0, 0}).painted(palette::kWhite);
    // Built with its front at z 0, then moved by half its depth of 6.5 to centre the tiers on the
    // origin.
    return stand.at(0, 0, -kDepth / 2);
}

Shape hotAirBalloon(Color livery) {
    constexpr int kGores = 12;
    const auto inPaleGore = [](Vec3 centre, Vec3) {
        // Numbers the gores by the direction of a face's centre. At 15 degrees this gives 12.5,
        // gore 12, which is pale; at 45 degrees 13.5, gore 13, which keeps the livery. kGores must
        // stay even, or two gores of one colour would meet.
        return floorToInt((std::atan2(centre.x, centre.z) / (2 * kPi) + 1) * kGores) % 2 == 0;
    };
    const Shape envelope =
        lathe({{1.2f, 4}, {4, 7.5f}, {6.4f, 11.5f}, {6.6f, 14.5f}, {5, 17.5f}, {2.4f, 19}, {0, 19.3f}},
              kGores)
            .painted(livery)
            .paintedWhere(inPaleGore, kCream);
    return envelope + bevelBox(1.8f, 1.3f, 1.8f, 0.15f).standing().painted(kWood) +
           rod({0.8f, 1.2f, 0.8f}, {0.85f, 4.1f, 0.85f}, 0.05f, 3).ringed(4).painted(kCharcoal);
}

Shape blimp() {
    Shape ship =
        sphere(6, 14).turned(90, 0, 0).scaled(1, 1, 3.2f).painted(kSilver).banded(Axis::y, -2, 2, kNavy);
    ship += profile({{-12, 0}, {-20, 0}, {-20, 6.5f}, {-17, 6.5f}}, 0.4f).ringed(4, Axis::z).painted(kRed);
    ship += bevelBox(2.6f, 2, 7, 0.5f).at(0, -6.4f, 2).painted(kRed);
    const Shape name = lettering("ADEDA RUSH", 2, 0, Typeface::blackItalic).painted(kYellow).at(0, 0, -6.1f);
    // The name is moved to -6.1, just outside the hull's radius of 6, before it is turned, so the
    // turns carry it to the two flanks.
    return ship + name.turned(0, 90, 0) + name.turned(0, -90, 0);
}

}  // namespace adeda::content::furniture
