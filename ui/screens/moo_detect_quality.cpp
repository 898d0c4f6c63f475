/*
 * Applies a quality level to the running game: view distance, texture limit, frame rate, scenery,
 * the camera's effect scripts and the shaders of the listed materials. setQuality() is the way in
 * and also stores the level, while the helpers before it each switch one group of things. The
 * materials need a live Moo_Detect, as the list belongs to it; the other settings do not.
 */
#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render.h"
#include "races/course/race_selector_manager.h"
#include "ui/screens/moo_detect.h"
#include "vehicles/cameras/cam_effects.h"

namespace adeda {
namespace {

struct Preset {
    float farClip;  // m
    int textureLimit;
    int frameRate;
    int vSyncCount;
};

/// High, medium, low.
constexpr Preset kPresets[] = {{600, 0, 60, 0}, {400, 1, 60, 0}, {228, 1, 45, 2}};
/// Out of the game, the low level's menus run as the others do.
constexpr Preset kLowInMenus{228, 1, 60, 0};

void switchScenery(bool shown) {
    const Handle<RaceSelectorManager> scenery = RaceSelectorManager::self;
    if (!scenery) return;
    if (shown) return scenery->showDynStuff();
    scenery->hideDynStuff();
}

// An entry may be a light as well as a script: lights also have their shadows switched, and other
// components pass through that step unchanged.
void switchScripts(const std::vector<Handle<Component>>& scripts, bool enabled, bool shadows) {
    for (const Handle<Component> script : scripts) {
        if (script) script->setEnabled(enabled);
        Moo_Detect::checkAndSetShadows(script, shadows);
    }
}

void switchMaterials(const Moo_Detect::BremSwitch& group, const std::string& shader) {
    const auto apply = [&](const Ref<Material>& material) {
        if (!material) return;
        material->setShader(Shader::find(shader));
        material->renderQueue = group.renderQ;
    };
    apply(group.sourceMaterial);
    std::ranges::for_each(group.additionalMaterials, apply);
}

}  // namespace

void Moo_Detect::setQuality(int inVal, bool overrideShitShader) {
    // Any number but 0 and 1, even a negative one, becomes low, which keeps the index into
    // kPresets within 0..2.
    const int level = inVal == kHigh || inVal == kMedium ? inVal : kLow;
    // Low has two presets: 45 frames a second in the game, 60 outside it. The choice is made at
    // the moment of the call, so entering or leaving the game changes nothing until setQuality()
    // runs again.
    const Preset& preset = level == kLow && !GameManager::playerInGame() ? kLowInMenus : kPresets[level];
    if (const Handle<Camera> camera = CamEffects::currentCamera()) camera->farClip = preset.farClip;
    render::setQualityLevel(level);
    render::setTextureLimit(preset.textureLimit);
    switchScenery(level != kLow);
    FrameTicker::HQMode = level == kHigh;
    application::setTargetFrameRate(preset.frameRate);
    application::setVSyncCount(preset.vSyncCount);

    qualityLevel = level;
    // Measured and chosen levels are stored alike, which is why the next start can skip the
    // measurement.
    prefs::setInt(kQualityKey, level);
    prefs::save();

    if (const Handle<CamEffects> effects = CamEffects::self) {
        // The first group runs at high only. The other two stay enabled at every level and lose
        // just their shadows at low.
        switchScripts(effects->hiQualityScripts, level == kHigh, level != kLow);
        switchScripts(effects->medQualityScripts, true, level != kLow);
        switchScripts(effects->lowQualityScripts, true, level != kLow);
    }
    if (!self) return;
    for (const BremSwitch& group : self->materialSwitches) {
        if (level == kHigh && !group.sourceMaterial) continue;
        // Medium and high share the good shader; low takes the cheaper one unless the caller
        // overrides it.
        switchMaterials(group, level == kLow && !overrideShitShader ? group.shitShader : group.goodShader);
    }
}

void Moo_Detect::checkAndSetShadows(Handle<Component> b, bool shadowState) {
    if (const Handle<Light> light = b.as<Light>())
        light->shadows = shadowState ? Light::Shadows::Hard : Light::Shadows::None;
}

}  // namespace adeda
