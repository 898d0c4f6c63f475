/*
 * Paints a band of clouds into a texture, and sets up the sun and the sky that shows it. The
 * recipe scatters clouds made of round lumps, then asks skyAt for the colour of each pixel, which
 * layers the results of colorOf for the clouds near it. All positions and sizes are in degrees of
 * sky. addDaylight fetches the texture by the name under which the recipe saved it, so the recipe
 * has to have run before.
 */
#include "content/effects/daylight.h"

#include "content/effects/sprites.h"
#include "content/recipe.h"
#include "engine/base/random.h"
#include "engine/render/light.h"

namespace adeda::content {
namespace {

const std::string kClouds = "effects/clouds";

// The band of clouds, in degrees of sky.
constexpr Vec2 kBand{180, 45};
// The height is a quarter of this, just as 45 degrees is a quarter of 180. Both directions get
// about 11.4 pixels to a degree, which keeps the lumps round.
constexpr int kPixelsAcross = 2048;
constexpr float kSoftness = 0.16f;

constexpr Color kSunnySide = Color::hex(0xFFFBF2);
constexpr Color kUnderside = Color::hex(0xCFD3EE);
constexpr Color kHazy = Color::hex(0xFDEEDD);

/// A heap of round lumps on a flat base.
struct Cloud {
    struct Lump {
        Vec2 centre;  ///< from the middle of the base
        float radius;
    };

    Vec2 base;
    float width = 0;
    std::vector<Lump> lumps;  ///< back to front
};

Cloud heapedCloud(Vec2 base, float width, Random& random) {
    Cloud cloud{base, width};
    const float peak = random.range(-0.3f, 0.3f);
    const auto addRow = [&](int count, float span, float lift, float size) {
        for (int i = 0; i < count; ++i) {
            // Each lump has a slot of its own and is shifted at random inside it, so the row is
            // uneven but has no large gaps. With 3 lumps over a span of 0.6, the first sits at
            // -0.4 if its draw is 0.5.
            const float along =
                lerp(-span, span,
                     (static_cast<float>(i) + random.range(0.25f, 0.75f)) / static_cast<float>(count));
            // Lumps shrink with distance from the peak, which gives the heap its summit.
            const float fullness = lerp(1, 0.35f, std::abs(along - peak));
            const float radius = width * size * fullness * random.range(0.85f, 1.15f);
            cloud.lumps.push_back({{along * width / 2, radius * lift}, radius});
        }
    };
    // The high row goes in first because colorOf treats later lumps as nearer. The low row's lumps
    // reach below the base, where colorOf cuts them off flat.
    addRow(3, 0.6f, 0.95f, 0.17f);
    addRow(7, 1.0f, 0.35f, 0.135f);
    return cloud;
}

/// Small and crowded at the horizon, large and few overhead.
std::vector<Cloud> scatterClouds() {
    struct Row {
        int count;
        float elevation;
        float width;
    };
    // The fixed seed gives the same sky each time the recipe runs.
    Random random(11);
    std::vector<Cloud> clouds;
    for (const Row& row : {Row{9, 2.6f, 11}, Row{6, 7.5f, 14}, Row{4, 15, 19}, Row{3, 27, 24}}) {
        for (int i = 0; i < row.count; ++i) {
            const float around =
                (static_cast<float>(i) + random.range(0.15f, 0.85f)) / static_cast<float>(row.count);
            const Vec2 base{around * kBand.x, row.elevation * random.range(0.8f, 1.2f)};
            clouds.push_back(heapedCloud(base, row.width * random.range(0.7f, 1.2f), random));
        }
    }
    return clouds;
}

/// `place` is from the middle of the cloud's base.
Color colorOf(const Cloud& cloud, Vec2 place) {
    float cover = 0;
    float light = 0.5f;
    for (const Cloud::Lump& lump : cloud.lumps) {
        const Vec2 fromCentre = place - lump.centre;
        const float inside = lump.radius - length(fromCentre);
        // Light falls from the upper left: a lump's rim runs from about 1.1 on that side to 0.14
        // on the opposite one.
        const float facingSun = 0.62f + 0.5f * dot(fromCentre / lump.radius, Vec2{-0.35f, 0.9f});
        // Until a lump has covered this place there is nothing to blend with, so the light is
        // taken whole. After that, a nearer lump takes over gradually from its rim inward.
        light = lerp(light, facingSun, cover > 0 ? edge(0, kSoftness * 3, inside) : 1);
        cover = std::max(cover, edge(0, kSoftness, inside));
    }
    light = clamp01(light * 0.7f + place.y / cloud.width * 2.6f);
    // Full at the horizon and gone 9 degrees above it. Haze both tints the cloud and thins it.
    const float haze = edge(9, 0, cloud.base.y + place.y);
    return lerp(lerp(kUnderside, kSunnySide, light), kHazy, haze * 0.8f)
        .withAlpha(cover * edge(0, kSoftness * 2.5f, place.y) * lerp(0.96f, 0.55f, haze));
}

Color skyAt(const std::vector<Cloud>& clouds, Vec2 degrees) {
    Color seen = kSunnySide.withAlpha(0);
    for (const Cloud& cloud : clouds) {
        // The shorter way round the band, with its sign. For a cloud at 175 and a pixel at 5 this
        // gives 10, not -170, so clouds carry on across the seam.
        const float across = repeat(degrees.x - cloud.base.x + kBand.x / 2, kBand.x) - kBand.x / 2;
        const Vec2 place{across, degrees.y - cloud.base.y};
        if (place.y < 0 || place.y > cloud.width / 2 || std::abs(across) > cloud.width) continue;
        const Color color = colorOf(cloud, place);
        const float alpha = color.a + seen.a * (1 - color.a);
        // Ordinary layering of a nearer colour over what is there: two layers of alpha 0.5 make
        // 0.75, with the nearer weighing two thirds. The test avoids dividing 0 by 0 where both
        // are clear.
        if (color.a > 0) seen = lerp(seen, color, color.a / alpha).withAlpha(alpha);
    }
    return seen;
}

}  // namespace

ADEDA_RECIPE(clouds) {
    const std::vector<Cloud> clouds = scatterClouds();
    // The painter's place runs from -1 to 1 each way; this turns it into 0 to 180 and 0 to 45
    // degrees.
    const Ref<Texture> band = paintedSprite(kPixelsAcross, kPixelsAcross / 4, [&clouds](Vec2 place) {
        return skyAt(clouds, (place + 1.0f) / 2.0f * kBand);
    });
    band->wrap = Texture::Wrap::Repeat;
    band->mipmaps = false;
    saveAsset(kClouds, band);
}

Handle<SceneObject> addDaylight() {
    const Handle<SceneObject> daylight =
        scene::create("daylight", kZero, fromEuler(kSunHeight, kSunHeading, 0));
    daylight->add<Light>();
    daylight->add<Atmosphere>()->air.clouds = resource<Texture>(kClouds);
    return daylight;
}

}  // namespace adeda::content
