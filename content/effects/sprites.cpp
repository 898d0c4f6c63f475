/*
 * Paints textures pixel by pixel from small colour functions and saves four effect materials. The
 * recipe saves each one under the same constant that its getter in effect_materials loads, so the
 * two stay in step. The beam's material comes from newBeamMaterial, which also serves callers who
 * need one of their own to change.
 */
#include "content/effects/sprites.h"

#include "content/effects/effects.h"
#include "content/recipe.h"
#include "engine/render/material.h"

namespace adeda::content {
namespace {

const std::string kSmoke = "effects/smoke";
const std::string kGlow = "effects/glow";
const std::string kStreak = "effects/streak";
const std::string kBeam = "effects/beam";

/// Lumps round a middle one, each bright at its crown.
Color cloudlet(Vec2 place) {
    constexpr int kLumps = 6;
    float height = 1 - length(place) / 0.62f;
    for (int lump = 0; lump < kLumps; ++lump) {
        const float around = 2 * kPi * static_cast<float>(lump) / kLumps;
        const float radius = lump % 2 == 0 ? 0.46f : 0.36f;
        // The tallest lump wins at each place. The centres lie 0.5 from the middle, so the widest
        // lumps reach 0.5 + 0.46 = 0.96 and the cloud fades out before the texture's edge at 1.
        height =
            std::max(height, 1 - distance(place, Vec2{std::cos(around), std::sin(around)} * 0.5f) / radius);
    }
    return lerp(Color::hex(0xD5DAE8), kWhite, edge(0.05f, 0.55f, height)).withAlpha(edge(0, 0.3f, height));
}

Color spot(Vec2 place) {
    // The bounds run backwards, so alpha falls outwards: at 0.55 the step gives 0.5, squared to
    // 0.25.
    return kWhite.withAlpha(square(edge(1, 0.1f, length(place))));
}

Color softRibbon(Vec2 place) {
    // Fades towards both long sides, but along x only at the left end.
    return kWhite.withAlpha(edge(0.95f, 0.1f, std::abs(place.y)) * edge(-1, -0.88f, place.x));
}

}  // namespace

Ref<Texture> paintedSprite(int width, int height, const std::function<Color(Vec2)>& paint) {
    Ref<Texture> sprite = makeAsset<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The added half samples each pixel at its centre: 64 wide, the first x is -0.984, not
            // -1.
            sprite->setPixel(x, y, paint((Vec2(x, y) + 0.5f) / Vec2(width, height) * 2.0f - 1.0f));
        }
    }
    // Without clamping, filtering could blend the ribbon's opaque right end into its clear left
    // end.
    sprite->wrap = Texture::Wrap::Clamp;
    return sprite;
}

ADEDA_RECIPE(effectMaterials) {
    saveAsset(kSmoke, Material::make("Unlit/Transparent", kWhite, paintedSprite(128, 128, cloudlet)));
    saveAsset(kGlow, Material::make("Unlit/Additive", kWhite, paintedSprite(64, 64, spot)));
    saveAsset(kStreak, Material::make("Unlit/Transparent", kWhite, paintedSprite(32, 32, softRibbon)));
    saveAsset(kBeam, newBeamMaterial());
}

Ref<Material> effect_materials::smoke() {
    return resource<Material>(kSmoke);
}

Ref<Material> effect_materials::glow() {
    return resource<Material>(kGlow);
}

Ref<Material> effect_materials::streak() {
    return resource<Material>(kStreak);
}

Ref<Material> effect_materials::beam() {
    return resource<Material>(kBeam);
}

Ref<Material> newBeamMaterial() {
    return Material::make("Unlit/Additive", kWhite, paintedSprite(32, 32, softRibbon));
}

}  // namespace adeda::content
