// The city at sunset, seen down the road into it: the picture behind the title and the full-screen menus.
#include <random>

#include <cairo.h>

#include "content/recipe.h"
#include "content/screens/art/asset_names.h"
#include "content/screens/art/colors.h"
#include "content/screens/art/pen.h"
#include "content/screens/art/picture_sheet.h"

namespace adeda::content {
namespace {

// In drawing units. At two pixels per unit the picture becomes 2560 by 1440.
constexpr Vec2 kSize{1280, 720};
constexpr float kPixelsPerUnit = 2;
constexpr float kHorizon = 500;
constexpr Vec2 kVanishingPoint{640, kHorizon};
constexpr Color kSunlight = Color::hex(0xFFE08A);

// Repeatable chance: the same seed gives the same picture in every bake. The standard fixes the
// numbers of minstd_rand but not those of its distributions, so the scaling is done by hand. Each
// call advances the sequence, so adding or removing a roll changes everything drawn after it from
// the same dice.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    float between(float low, float high) {
        // The remainder runs from 0 to 999, so dividing by 999 lets both ends of the range occur.
        return lerp(low, high, static_cast<float>(engine_() % 1000) / 999);
    }

private:
    std::minstd_rand engine_;
};

struct Skyline {
    Color top;
    Color foot;
    float tallest;
    float widest;
    float litWindows;  ///< the share of windows with a light on
    float clearing;    ///< kept free on each side of the road
};

void drawSky(Pen& pen) {
    pen.box({0, 0, kSize.x, kHorizon + 1})
        .fill({0, 0}, {0, kHorizon},
              {{0, Color::hex(0x1B2A86)},
               {0.38f, Color::hex(0x6A3CC4)},
               {0.68f, Color::hex(0xF0569A)},
               {0.87f, Color::hex(0xFF9550)},
               {1, Color::hex(0xFFD060)}});
    const Vec2 sun = kVanishingPoint - Vec2{0, 28};
    pen.glow(sun, 420, {{0, kSunlight.withAlpha(0.65f)}, {1, kSunlight.withAlpha(0)}});
    // The disc reaches down to 576, below the horizon at 500. The ground is painted later and
    // hides that part, which makes the sun look half set.
    pen.circle(sun, 104).fill({0, sun.y - 104}, {0, kHorizon},
                              {{0, Color::hex(0xFFFBD8)}, {1, hue::kYellow}});

    Dice dice{7};
    for (int i = 0; i < 16; ++i) {
        // Braces evaluate from left to right, so x always takes the first roll and y the second.
        // Parentheses would leave that order open.
        const Vec2 at{dice.between(-100, kSize.x), dice.between(50, 360)};
        const float length = dice.between(140, 340);
        // Lower clouds are denser: the alpha is about 0.08 at y = 50 and 0.22 at y = 360.
        const Color tint = Color::hex(0xFFC2D8, 0.06f + at.y / 2200);
        pen.box({at.x, at.y, length, 14}, 7)
            .box({at.x + length * 0.25f, at.y - 14, length * 0.45f, 14}, 7)
            .fill(tint);
    }
}

void drawWindows(Pen& pen, const Rect& wall, float litShare, Dice& dice) {
    for (float y = wall.y + 10; y < kHorizon - 10; y += 13) {
        for (float x = wall.x + 7; x < wall.x + wall.width - 10; x += 10) {
            // Every window takes a roll, even with a share of 0, where none can light up. The
            // brightness takes another for lit ones only, so changing the share also reshapes the
            // towers that follow.
            if (dice.between(0, 1) < litShare)
                pen.box({x, y, 5, 6.5f}).fill(kSunlight.withAlpha(dice.between(0.4f, 1)));
        }
    }
}

void drawTower(Pen& pen, const Rect& wall, const Skyline& skyline, Dice& dice) {
    const float middle = wall.centre().x;
    // One roll picks the roof: below 0.35 a raised block, below 0.2 a mast on it as well, above
    // 0.85 a slope, and otherwise a flat top. The roof parts reach one unit into the wall, so that
    // no seam shows.
    const float roof = dice.between(0, 1);
    if (roof < 0.35f)
        pen.box({middle - wall.width * 0.3f, wall.y - 14, wall.width * 0.6f, 15}).fill(skyline.top);
    if (roof < 0.2f) pen.box({middle - 1.2f, wall.y - 46, 2.4f, 34}).fill(skyline.top);
    if (roof > 0.85f) {
        pen.polygon(
               {{wall.x, wall.y + 1}, {wall.x + wall.width, wall.y - 22}, {wall.x + wall.width, wall.y + 1}})
            .fill(skyline.top);
    }
    pen.box(wall).fill({0, wall.y}, {0, kHorizon}, {{0, skyline.top}, {1, skyline.foot}});
    drawWindows(pen, wall, skyline.litWindows, dice);
}

// The towers grow towards the sides, which frames the sun and leaves the middle to the title.
void drawSkyline(Pen& pen, const Skyline& skyline, unsigned seed) {
    Dice dice{seed};
    for (const float side : {-1.0f, 1.0f}) {
        // The distance from the road's middle to the near edge of the next tower. The last one may
        // run past the picture's edge, so the row has no gap there.
        for (float out = skyline.clearing; out < kSize.x / 2;) {
            const float width = std::round(skyline.widest * dice.between(0.55f, 1));
            // At out = 108 with a tallest of 300, the lerp gives about 0.41, so a tower there is
            // between 61 and 122 high.
            const float height = skyline.tallest * lerp(0.25f, 1, out / 520) * dice.between(0.5f, 1);
            // Mirrors the row with one formula: the left edge is 640 + out on the right side and
            // 640 - out - width on the left.
            const float left = kVanishingPoint.x + side * (out + width / 2) - width / 2;
            drawTower(pen, {left, kHorizon - height, width, height + 1}, skyline, dice);
            out += width + std::round(dice.between(0, 6));
        }
    }
}

/// A point on the ground: `across` in half-widths of the road, `near` from 0 at the horizon to 1 at the
/// bottom.
Vec2 onGround(float across, float near) {
    // The half-width grows from 10 at the horizon to 570 at the bottom edge. Both coordinates are
    // linear in `near`, so lines along the road stay straight and the four corners of a patch are
    // enough.
    return kVanishingPoint + Vec2{across * (10 + 560 * near), (kSize.y - kHorizon) * near};
}

Pen& groundPatch(Pen& pen, float left, float right, float far, float near) {
    return pen.polygon(
        {onGround(left, far), onGround(right, far), onGround(right, near), onGround(left, near)});
}

void drawRoad(Pen& pen) {
    const Vec2 far{0, kHorizon};
    const Vec2 near{0, kSize.y};
    // Covers the lower part of the sun and the feet of the towers, so the road must be drawn after
    // them.
    pen.box({0, kHorizon, kSize.x, kSize.y - kHorizon})
        .fill(far, near, {{0, Color::hex(0x3A2478)}, {1, hue::kInk}});
    groundPatch(pen, -1, 1, 0, 1)
        .fill(far, near, {{0, Color::hex(0xFFA860)}, {0.25f, Color::hex(0x8A4496)}, {1, hue::kNight}});
    for (int i = 0; i < 14; ++i) {
        // The power squeezes the bands together towards the horizon, as distance would: the first
        // is about 0.4 units high, the last about 36. Each band starts where the previous one
        // ends.
        const float from = std::pow(i / 14.0f, 2.4f);
        const float to = std::pow((i + 1) / 14.0f, 2.4f);
        for (const float side : {-1.0f, 1.0f}) {
            groundPatch(pen, side, side * 1.09f, from, to).fill(i % 2 ? hue::kRed : Color::hex(0xFFE9E0));
            if (i % 2)
                groundPatch(pen, side * 0.32f, side * 0.345f, from, to).fill(kSunlight.withAlpha(0.55f));
        }
    }
}

// Light on black, for an overlay that adds to the picture: dark inside the frame that is drawn of it.
void fadeInwards(Pen& pen, Vec2 size) {
    const float reach = ui_art::kOverlayThickness;
    constexpr int kSteps = 40;
    for (int i = 1; i <= kSteps; ++i) {
        const Vec2 inset = size * reach * static_cast<float>(i) / static_cast<float>(kSteps + 1);
        const Rect inner{inset.x, inset.y, size.x - 2 * inset.x, size.y - 2 * inset.y};
        // The boxes shrink and pile up, and their alphas multiply to a smooth quadratic fade.
        // After 20 of 40 steps, 21 * 20 / (41 * 40), or about a quarter, of the light is left. The
        // last box has alpha 1, so the middle is fully black and adds nothing.
        pen.box(inner, 50.0f * (kSteps - i) / kSteps).fill(kBlack.withAlpha(2.0f / (kSteps - i + 2)));
    }
}

Ref<Texture> edgeOverlay(int streaks, float glow) {
    constexpr Vec2 size{640, 360};
    Canvas canvas{static_cast<int>(size.x), static_cast<int>(size.y)};
    Pen pen{canvas.cairo()};
    pen.box({0, 0, size.x, size.y}).fill(hue::grey(glow));
    Dice dice{3};
    for (int i = 0; i < streaks; ++i) {
        // The jitter of 2 degrees is less than half the spacing of about 5 for 70 streaks, so they
        // keep their order. With no streaks the loop and its division are skipped.
        const float angle = 360.0f * i / streaks + dice.between(-2, 2);
        const float spread = dice.between(0.2f, 0.7f);
        const Vec2 centre = size / 2.0f;
        // A thin wedge with its tip towards the middle. Its base lies 400 from the centre, beyond
        // the corners at about 367, so its end is out of the picture.
        pen.polygon({around(centre, 110, angle), around(centre, 400, angle - spread),
                     around(centre, 400, angle + spread)})
            .fill(kWhite.withAlpha(dice.between(0.4f, 1)));
    }
    fadeInwards(pen, size);
    return interfaceTexture(canvas);
}

}  // namespace

ADEDA_RECIPE(interfaceBackdrop) {
    Canvas canvas{static_cast<int>(kSize.x * kPixelsPerUnit), static_cast<int>(kSize.y * kPixelsPerUnit)};
    cairo_scale(canvas.cairo(), kPixelsPerUnit, kPixelsPerUnit);
    Pen pen{canvas.cairo()};
    drawSky(pen);
    // Painted from far to near: each row is lower, darker and wider in its towers than the one
    // behind, and keeps more room beside the road, so the farther rows stay visible.
    drawSkyline(pen, {Color::hex(0xB2509F), Color::hex(0xF98A6E), 300, 52, 0, 108}, 11);
    drawSkyline(pen, {Color::hex(0x6A34A0), Color::hex(0xA8488E), 250, 64, 0.12f, 160}, 23);
    drawSkyline(pen, {Color::hex(0x2A2070), Color::hex(0x3A2478), 200, 84, 0.3f, 240}, 5);
    drawRoad(pen);
    const Ref<Texture> backdrop = interfaceTexture(canvas);
    backdrop->fullSizeScreenHeight = canvas.height();
    saveAsset(ui_art::kBackdrop, backdrop);

    saveAsset(ui_art::kSpeedLines, edgeOverlay(70, 0.3f));
    saveAsset(ui_art::kEdgeGlow, edgeOverlay(0, 1));
}

}  // namespace adeda::content
