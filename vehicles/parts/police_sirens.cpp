/*
 * Blinks a row of lights in a repeating cycle, with a siren sound to go with it. SirenCounterReset
 * gives each light its delay in the pattern chosen by vehicleID, and onFrame counts the delays
 * down, toggles each light as its delay ends and starts the next cycle after the last one.
 * moop_enabled holds the whole on or off. Instance is the siren of a vehicle that is not an AI,
 * and enableIfNotEnabledLol works through it.
 */
#include "vehicles/parts/police_sirens.h"

#include <optional>

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/render/lens_flare.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(policeSirens);

namespace {

constexpr float kSirenDelay = 1;  // s

/// Seconds from the start of a cycle until a light toggles.
std::optional<float> delayOf(int pattern, int light) {
    // Lights 0 and 1, lights 2 to 4, the rest.
    constexpr float kDelays[][3] = {{0.2f, 0.2f, 0.2f}, {0.15f, 0.15f, 0.15f}, {0, 0.35f, 0.35f},
                                    {0, 0.35f, 0.35f},  {0, 0.15f, 0.25f},     {0, 0.25f, 0.5f}};
    // Patterns count from 1, so 1 to 6 are valid. Any other number gives no delay, and the caller
    // then keeps the timer as it is.
    if (!isIndexOf(pattern - 1, kDelays)) return std::nullopt;
    // Light 3 in pattern 5 falls into the middle group and gets 0.15 s.
    return kDelays[pattern - 1][light < 2 ? 0 : light < 5 ? 1 : 2];
}

}  // namespace

void policeSirens::onFirstFrame() {
    if (!GameManager::Instance) return setEnabled(false);
    moop_enabled = startEnabled;
    if (!checkIfAI()) Instance = this;
    // Needed before the first frame: onFrame does nothing unless there are as many timers as
    // lights.
    SirenCounterReset(true);
    if (sirenAudio && GameManager::playerInGame() && startEnabled) {
        startRoutine(soundAfterDelay());
    } else if (sirenAudio) {
        sirenAudio->stop();
        sirenAudio->setEnabled(false);
    }
    setLightState(moop_enabled);
}

Routine policeSirens::soundAfterDelay() {
    co_await waitSeconds(kSirenDelay);
    // Checked again because the source may have gone during the wait.
    if (sirenAudio) sirenAudio->play();
}

void policeSirens::onFrame() {
    if (!moop_enabled || SirenTimer.size() != Sirens.size()) return;
    for (std::size_t i = 0; i < Sirens.size(); ++i) {
        SirenTiming& timing = SirenTimer[i];
        if (!timing.enabled) continue;
        timing.timer -= time::delta();
        if (timing.timer > 0) continue;

        // Must come before the reset below, which enables every light for the next cycle;
        // afterwards it would shut the last light out.
        timing.enabled = false;
        // The last light can close the cycle because no pattern gives it a shorter delay than the
        // lights before it.
        if (i + 1 == Sirens.size()) SirenCounterReset(false);
        // Each cycle toggles a light once, so on and off together take two cycles: in pattern 1
        // that is 0.2 s lit and 0.2 s dark.
        if (Sirens[i]) Sirens[i]->brightness = Sirens[i]->brightness > 0 ? 0 : brightness;
    }
}

void policeSirens::onDisable() {
    // Only the siren that is registered clears the pointer, so disabling another one does not cut
    // off the player's.
    if (Instance.get() == this) Instance = nullptr;
}

void policeSirens::ToggleSirens() {
    moop_enabled = !moop_enabled;
    setLightState(moop_enabled);
    if (!sirenAudio) return;
    sirenAudio->setEnabled(moop_enabled);
    if (moop_enabled) sirenAudio->play();
}

void policeSirens::enableIfNotEnabledLol() {
    if (Instance && !Instance->moop_enabled) Instance->ToggleSirens();
}

bool policeSirens::checkIfAI() const {
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(object().parent());
    // A siren with no vehicle above it is treated like an AI's and does not become Instance.
    return !vehicle || vehicle->isAI;
}

void policeSirens::SirenCounterReset(bool init) {
    if (init) SirenTimer.resize(SirenTimer.size() + Sirens.size());
    for (int i = 0; i < std::min(countOf(Sirens), countOf(SirenTimer)); ++i) {
        SirenTimer[i].enabled = true;
        SirenTimer[i].timer = delayOf(vehicleID, i).value_or(SirenTimer[i].timer);
    }
}

void policeSirens::setLightState(bool state) {
    for (const Handle<LensFlare> light : Sirens) {
        if (light) light->setEnabled(state);
    }
}

}  // namespace adeda
