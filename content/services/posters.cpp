/*
 * Paints the billboard posters with cairo and returns them as textures. A table pairs the words
 * and colours of each poster with a function that draws its picture, and `paint` adds the layout
 * they have in common. The order of drawing is what layers a poster: gradient and sun, then the
 * picture, then the words and the band at the bottom. The pictures use fixed pixel positions with
 * Y pointing down, so they depend on the layout constants and must stay to the right of the words.
 */
#include "content/services/posters.h"

#include <cmath>
#include <functional>
#include <string>

#include <cairo.h>

#include "content/kit/kit.h"

namespace adeda::content {
namespace {

using namespace palette;
using Align = Canvas::Align;

constexpr float kMargin = 56;       // px from the left edge to the words
// The words end at 56 + 500 = 556, just short of the leftmost picture, which begins at 560.
constexpr float kWordsWidth = 500;  // px; the picture has the right half
constexpr float kGround = 420;      // px down to where the pictures stand

struct Poster {
    const char* name;
    const char* headline;
    const char* tagline;
    Color top;
    Color bottom;
    Color ink;
    std::function<void(Canvas&)> picture;
};

// Pictures --------------------------------------------------------------------------------------------------

void wheel(Canvas& c, Vec2 centre, float radius) {
    // Discs from large to small, each covering the middle of the one before: tyre, rim and hub.
    c.circle(centre, radius, kInk)
        .circle(centre, radius * 0.5f, kSilver)
        .circle(centre, radius * 0.18f, kInk);
}

/// A low coupé facing right, standing on `ground` at `x`.
void car(Canvas& c, float x, float ground, float length, Color paint) {
    // The outline is drawn on a grid 300 units long, and this scales it to the wanted length.
    const float s = length / 300;
    // Grid heights count upwards from the ground, while the canvas counts down, hence the minus.
    // For a car of length 330 at x 600 on ground 420, s is 1.1 and the point (300, 30) lands on
    // (930, 387).
    const auto at = [&](float px, float py) { return Vec2{x + px * s, ground - py * s}; };
    c.polygon(
        {at(0, 30), at(6, 62), at(70, 74), at(112, 112), at(196, 114), at(248, 80), at(296, 66), at(300, 30)},
        paint);
    c.polygon({at(124, 104), at(190, 106), at(226, 80), at(104, 78)}, kDarkGlass);
    c.polygon({at(0, 30), at(300, 30), at(296, 18), at(4, 18)}, darker(paint, 0.35f));
    c.rect(at(282, 58), Vec2{16, 10} * s, kLampWhite, 3 * s);
    // The centres are as high as the radius, so the wheels touch the ground. They come last, to
    // cover the sill.
    for (const float wheelX : {62.0f, 236.0f}) wheel(c, at(wheelX, 30), 30 * s);
}

/// A motorbike and its rider leaning forward, facing right.
void motorbike(Canvas& c, Vec2 centre, float size, Color paint) {
    // Coordinates are multiples of `size` about the centre, with Y up. The wheels reach 0.3 + 0.3
    // = 0.6 below it, so a size of 100 puts their lowest point 60 pixels under `centre`.
    const auto at = [&](float px, float py) { return centre + Vec2{px, -py} * size; };
    for (const float wheelX : {-0.62f, 0.62f}) wheel(c, at(wheelX, -0.3f), 0.3f * size);
    c.polygon({at(-0.55f, -0.15f), at(-0.2f, 0.22f), at(0.45f, 0.3f), at(0.62f, -0.25f), at(0.1f, -0.3f)},
              paint);
    // The rider follows the bike so as to lie over it: two thick lines for the body, then the
    // helmet and its visor.
    c.line({at(-0.25f, 0.3f), at(0.05f, 0.72f), at(0.42f, 0.5f)}, 0.16f * size, kNavy);
    c.line({at(0.05f, 0.72f), at(0.3f, 0.78f), at(0.48f, 0.4f)}, 0.09f * size, kNavy);
    c.circle(at(0.3f, 0.98f), 0.17f * size, kRed);
    c.polygon({at(0.3f, 0.98f), at(0.5f, 1.0f), at(0.46f, 0.88f)}, kDarkGlass);
}

void sun(Canvas& c, Vec2 centre, float radius) {
    // The glow goes under the disc and ends in the same colour at alpha 0, so it fades out without
    // a dark fringe.
    c.glow(centre, radius * 2.2f, kLampWhite.withAlpha(0.55f), kLampWhite.withAlpha(0));
    c.circle(centre, radius, kLampWhite);
}

void chequeredFlag(Canvas& c) {
    constexpr int kColumns = 8;
    constexpr int kRows = 5;
    constexpr float kSquare = 40;
    const Vec2 corner{630, 70};
    // The wave depends on the column alone, so the sides of the squares stay upright and
    // neighbours share their corners without gaps. Point (2, 0) is moved down by sin(1.6) * 14,
    // about 14 pixels, to (710, 84).
    const auto point = [&](int column, int row) {
        const float wave = std::sin(column * 0.8f) * 14;
        return corner + Vec2{column * kSquare, row * kSquare + wave};
    };
    c.line({{616, 60}, {616, kGround}}, 12, kCharcoal);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            c.polygon({point(column, row), point(column + 1, row), point(column + 1, row + 1),
                       point(column, row + 1)},
                      (column + row) % 2 ? kInk : kWhite);
        }
    }
    // Drawn last, so the car stands in front of the foot of the pole.
    car(c, 600, kGround, 330, kRed);
}

void stuntPark(Canvas& c) {
    c.rect({560, kGround}, {420, 16}, kCharcoal);
    c.ring({870, kGround - 120}, 108, 30, kYellow);
    c.ring({870, kGround - 120}, 108, 6, kOrange);
    c.polygon({{560, kGround}, {720, kGround}, {720, kGround - 90}}, kOrange);
    std::vector<Vec2> flight;
    for (int i = 0; i <= 12; ++i) {
        const float t = i / 12.0f;
        // The path leaves from the ramp's upper edge at (720, 330), rises by about 150 pixels
        // halfway and comes down to nearly the same height at x 840, since 3.1 is just short of
        // pi. Move the ramp and both the path and the motorbike below have to move too.
        flight.push_back({720 + t * 120, kGround - 90 - std::sin(t * 3.1f) * 150});
    }
    c.line(flight, 5, kWhite.withAlpha(0.7f));
    motorbike(c, {790, kGround - 250}, 100, kTeal);
    c.polygon(star({650, 120}, 46, 20), kYellow);
}

void garage(Canvas& c) {
    c.polygon({{580, 210}, {780, 110}, {980, 210}}, kCrimson);
    c.rect({600, 210}, {360, kGround - 210}, kSandstone);
    c.rect({640, 240}, {280, kGround - 240}, kCharcoal);
    // Slats 20 pixels high, 28 apart, which leaves 8 pixels of the dark doorway between them.
    for (int slat = 0; slat < 4; ++slat) c.rect({648, 248 + slat * 28.0f}, {264, 20}, kSteel, 3);
    // As long as the doorway is wide, so the car fills it from 640 to 920.
    car(c, 640, kGround, 280, kYellow);
    c.text("12", {780, 170}, 40, kWhite, Typeface::black);
}

void package(Canvas& c, Vec2 corner, float size, Color paper) {
    const Color ribbon = lighter(paper, 0.55f);
    // The corner radius grows with the box, so a package looks the same at any size.
    c.rect(corner, Vec2(size), paper, size * 0.08f);
    // The ribbon is centred: it starts at 0.42 and is 0.16 wide, so its middle is at 0.5.
    c.rect(corner + Vec2{size * 0.42f, 0}, {size * 0.16f, size}, ribbon);
    c.rect(corner + Vec2{0, size * 0.42f}, {size, size * 0.16f}, ribbon);
    const Vec2 knot = corner + Vec2{size / 2, 0};
    // The bow is one triangle mirrored about the knot, and it sticks out above the box by 0.2 of
    // the size.
    for (const float side : {-1.0f, 1.0f})
        c.polygon({knot, knot + Vec2{side * size * 0.3f, -size * 0.2f},
                   knot + Vec2{side * size * 0.3f, size * 0.05f}},
                  ribbon);
}

void packages(Canvas& c) {
    constexpr float kBox = 112;
    constexpr float kGap = 14;
    const Color bottomRow[] = {kYellow, kBlue, kGreen};
    // Boxes are 126 pixels apart, which puts the lower row at x 580, 706 and 832. The upper two
    // are shifted by half of that, to 643 and 769. They sit 28 pixels above the lower row, enough
    // for its bows, which rise about 22.
    for (int i = 0; i < 3; ++i) package(c, {580 + i * (kBox + kGap), kGround - kBox}, kBox, bottomRow[i]);
    package(c, {580 + (kBox + kGap) / 2, kGround - 2 * kBox - 2 * kGap}, kBox, kRed);
    package(c, {580 + 1.5f * (kBox + kGap), kGround - 2 * kBox - 2 * kGap}, kBox, kCharcoal);
    c.text("?", {940, 190}, 130, kWhite, Typeface::black);
}

void missions(Canvas& c) {
    const std::vector<Vec2> route{{590, 390}, {680, 300}, {640, 220}, {760, 170}, {860, 240}, {900, 150}};
    c.rect({570, 110}, {420, 320}, kSage, 24);
    // Each pass draws one street across and one down: y is 150, 230, 310 and 390, and x is 600,
    // 710, 820 and 930, all inside the map.
    for (int street = 0; street < 4; ++street) {
        c.rect({570, 150 + street * 80.0f}, {420, 10}, kWhite.withAlpha(0.8f));
        c.rect({600 + street * 110.0f, 110}, {10, 320}, kWhite.withAlpha(0.8f));
    }
    // Over the streets but under the stops, so the white dots sit on the line.
    c.line(route, 12, kRed);
    for (const Vec2& stop : route) c.circle(stop, 10, kWhite);
    // Repeats the last point of `route`; change one and the other has to follow. The pin's tip is
    // on this point and its head is 54 pixels above.
    const Vec2 pin{900, 150};
    c.polygon({pin + Vec2{-34, -40}, pin + Vec2{34, -40}, pin}, kCrimson);
    c.circle(pin + Vec2{0, -54}, 36, kCrimson).circle(pin + Vec2{0, -54}, 14, kWhite);
}

void boost(Canvas& c) {
    // Three arrows that go from yellow through the colour halfway to red. They are 95 pixels apart
    // and 50 thick, which leaves 45 pixels clear between them.
    for (int chevron = 0; chevron < 3; ++chevron) {
        const float x = 600 + chevron * 95.0f;
        c.polygon({{x, 120}, {x + 50, 120}, {x + 140, 250}, {x + 50, 380}, {x, 380}, {x + 90, 250}},
                  lerp(kYellow, kRed, chevron / 2.0f));
    }
    for (int streak = 0; streak < 4; ++streak)
        c.rect({570, 150 + streak * 62.0f}, {40 + streak * 14.0f, 10}, kWhite.withAlpha(0.6f), 5);
}

// Layout ----------------------------------------------------------------------------------------------------

Ref<Texture> paint(const Poster& poster) {
    Canvas c(kPosterWidth, kPosterHeight);
    c.gradient({0, 0}, {kPosterWidth, kPosterHeight}, poster.top, poster.bottom);
    sun(c, {kPosterWidth - 90, 70}, 34);
    // After the background and before the words, so a picture may cover the sun but never the
    // lettering.
    poster.picture(c);
    // A shadow for the headline, 4 pixels to the right and 6 lower, which has to be drawn before
    // the headline itself.
    c.text(poster.headline, {kMargin + 4, 178}, 84, darker(poster.bottom, 0.5f).withAlpha(0.5f),
           Typeface::black, Align::left, kWordsWidth);
    c.text(poster.headline, {kMargin, 172}, 84, poster.ink, Typeface::black, Align::left, kWordsWidth);
    c.text(poster.tagline, {kMargin, 262}, 30, poster.ink, Typeface::bold, Align::left, kWordsWidth);
    c.rect({0, kPosterHeight - 92}, {kPosterWidth, 92}, kInk.withAlpha(0.82f));
    // Starts 4 pixels above the dark band and overlaps it by 2, which hides the seam.
    c.rect({0, kPosterHeight - 96}, {kPosterWidth, 6}, kYellow);
    c.text("ADEDA RUSH", {kMargin, kPosterHeight - 46}, 40, kYellow, Typeface::blackItalic, Align::left);
    c.text("RIDE THE WHOLE CITY", {kPosterWidth - kMargin, kPosterHeight - 46}, 24, kCream, Typeface::bold,
           Align::right);
    // Painted large for clean lettering, kept at half size: from the road a billboard is seldom 500 pixels
    // wide.
    Canvas kept(kPosterWidth / 2, kPosterHeight / 2);
    // The scale must be set before the source: cairo ties a source to the coordinates in force
    // when it is set. In the other order the poster would keep its full size and be cut off at the
    // borders of the smaller canvas.
    cairo_scale(kept.cairo(), 0.5, 0.5);
    cairo_set_source_surface(kept.cairo(), cairo_get_target(c.cairo()), 0, 0);
    cairo_paint(kept.cairo());
    return kept.texture(std::string("poster ") + poster.name);
}

}  // namespace

std::vector<Ref<Texture>> paintPosters() {
    // clang-format off
    const Poster posters[] = {
        {"races",    "16 RACES",      "FIVE RIVALS. THREE LAPS. GO!",     kSky,    kBlue,    kWhite, chequeredFlag},
        {"stunts",   "STUNT PARK",    "RAMPS, A LOOP AND A CANNON",       kCoral,  kPurple,  kWhite, stuntPark},
        {"garage",   "THE GARAGE",    "TWELVE RIDES TO UNLOCK",           kButter, kOrange,  kNavy,  garage},
        {"packages", "FIND THEM ALL", "PACKAGES IN FIVE COLOURS",         kMint,   kTeal,    kNavy,  packages},
        {"missions", "DELIVER",       "OR GIVE CHASE ACROSS TOWN",        kPeach,  kCrimson, kWhite, missions},
        {"boost",    "HIT THE BOOST", "DRIFT, FLIP AND FLY FOR POINTS",   kLime,   kGreen,   kNavy,  boost},
    };
    // clang-format on
    std::vector<Ref<Texture>> textures;
    // Keeps the order of the table. The billboards take their turns by the size of this list, so a
    // new row above is enough to add a poster.
    for (const Poster& poster : posters) textures.push_back(paint(poster));
    return textures;
}

}  // namespace adeda::content
