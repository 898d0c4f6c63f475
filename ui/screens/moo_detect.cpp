/*
 * Waits a second after the pop-up, then either applies the stored quality level or times 90 frames
 * and derives a level from their sum. popUp() sets up the panels and reads the stored level,
 * safeUpdate() drives the steps, and showResult() ends them through doneMeasure. From then on the
 * background fades, and the buttons lead to the garage or the settings.
 */
#include "ui/screens/moo_detect.h"

#include "core/game_manager.h"
#include "core/screen_manager.h"
#include "core/settings/set_accelerometer.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/uikit/slider.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_loading.h"
#include "ui/screens/moo_settings.h"
#include "vehicles/cameras/cam_effects.h"
#include "vehicles/car_main.h"

namespace adeda {

ADEDA_COMPONENT(Moo_Detect);

namespace {

constexpr double kSettleSeconds = 1;  // the first frames after a load say nothing of the machine
constexpr int kFramesToMeasure = 90;
constexpr float kMeasuredFarClip = 600;      // m
constexpr float kHighQualitySeconds = 3.5f;  // for all the frames
constexpr float kMediumQualitySeconds = 4.5f;
constexpr float kFadedAlpha = 0.1f;

/// The level the player last chose or was given, if a valid one is stored.
int storedQuality() {
    const int level = prefs::getInt(Moo_Detect::kQualityKey, Moo_Detect::kNoQuality);
    // A stored number outside 0..2 counts as none, so it leads to a new measurement.
    return level >= Moo_Detect::kHigh && level <= Moo_Detect::kLow ? level : Moo_Detect::kNoQuality;
}

}  // namespace

void Moo_Detect::show() {
    MooManager::show("moo_detect");
}

void Moo_Detect::popUp() {
    CarMain::accelerometerControls = prefs::getInt(SetAccelerometer::kKey, 1) > 0;
    self = this;
    timeIPoppedUpAt = time::now();
    setShown(detectedHi, false);
    setShown(detectedLow, false);
    setShown(detectingObject, true);
    setShown(detectedObject, false);
    // Read before setQuality() writes a measured level under the same key, so this field still
    // tells a kept level from a measured one.
    keptQuality = storedQuality();
    isActive = true;
    MooMenu::popUp();
    skipGrowing();
}

void Moo_Detect::didPopUp() {
    isActive = true;
    if (Moo_Loading::self) destroyNow(Moo_Loading::self->object());
    MooMenu::didPopUp();
}

void Moo_Detect::popDown(bool forced) {
    isActive = false;
    destroySubs();
    MooMenu::popDown(forced);
}

void Moo_Detect::didPopDown(bool forced) {
    isActive = false;
    MooMenu::didPopDown(forced);
}

// Relies on destroyNow() taking the child out at once: the falling count ends the loop and brings
// the next child to index 0. Of four children, the first three go.
void Moo_Detect::destroySubs() {
    while (object().childCount() > 1) destroyNow(object().child(0));
}

void Moo_Detect::buttonPressed(std::string_view inString) {
    if (inString != "btn_no" && inString != "btn_yes") return;
    log::info(inString);
    popDown(false);
    if (inString == "btn_no") return Moo_Settings::show();
    Screen_Manager::Instance->GotoGarage();
}

void Moo_Detect::safeUpdate() {
    if (time::now() < timeIPoppedUpAt + kSettleSeconds) return;
    // With 45 of 90 frames counted the slider stands at 0.5. A stored level takes it to 1 without
    // any frame being counted.
    if (mySlider) mySlider->setValue(doneMeasure ? 1 : static_cast<float>(framesCounted) / kFramesToMeasure);
    if (GameManager::rapidTesting) {
        setQuality(kHigh, false);
        buttonPressed("btn_yes");
        doneMeasure = true;
    } else if (!doneMeasure) {
        // A level chosen in the settings outlasts the start: measuring again would overrule the player.
        if (keptQuality != kNoQuality)
            showResult(keptQuality);
        else
            measureFrame();
    }
    if (doneMeasure) fadeBackground();
}

void Moo_Detect::measureFrame() {
    ++framesCounted;
    allDeltas += time::unscaledDelta();
    // Set on every measured frame, so that the timing rests on one view distance even if the
    // current camera changes; setQuality() then puts the preset's in its place.
    if (const Handle<Camera> camera = CamEffects::currentCamera()) camera->farClip = kMeasuredFarClip;
    if (framesCounted != kFramesToMeasure) return;
    // Ninety frames of 0.04 s add up to 3.6 s, which is not below 3.5 but below 4.5, hence medium.
    // A sum of exactly 4.5 s is already low.
    showResult(allDeltas < kHighQualitySeconds ? kHigh
                                               : (allDeltas < kMediumQualitySeconds ? kMedium : kLow));
}

void Moo_Detect::showResult(int level) {
    if (keptQuality == kNoQuality) {
        log::info("EDITOR: {} FPS {}|{}", level == kMedium ? "MED" : "SLOW", allDeltas,
                  kFramesToMeasure / allDeltas);
    }
    // The level serves as the index here, so the order of the array must match kHigh, kMedium and
    // kLow.
    showOnly(std::array{detectedHi, detectedMed, detectedLow}, level);
    setShown(detectingObject, false);
    setShown(detectedObject, true);
    doneMeasure = true;
    setQuality(level, false);
}

void Moo_Detect::fadeBackground() {
    // The value itself is not clamped, only what the widget gets. Starting from 2, the background
    // therefore stays opaque until the value drops below 1, after about 3.7 s at the default
    // speed.
    bgAlpha = lerp(bgAlpha, kFadedAlpha, time::delta() * bgAlphaSpeed);
    if (backgroundScrollyBit) backgroundScrollyBit->setAlpha(clamp01(bgAlpha));
}

}  // namespace adeda
