/*
 * Picks the music for the current state on every frame and switches the source only when the
 * choice changes. The low-pass filter is set on each frame as well, because it can change while
 * the same clip plays on. While the garage is open with its menu music, the frame also moves the
 * level bars to the sound's spectrum.
 */
#include "core/sound/choons.h"

#include "core/game_manager.h"
#include "core/state_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/uikit/sprite_widget.h"
#include "races/race_manager.h"
#include "ui/menus/moo_manager.h"
#include "ui/screens/moo_eval.h"
#include "ui/screens/moo_garage.h"
#include "ui/screens/moo_mission_start.h"

namespace adeda {

ADEDA_COMPONENT(Choons);

namespace {

constexpr int kSpectrumBands = 64;

int wantedMusic() {
    if (GameManager::liteMode) return Choons::kSilence;
    const bool racing = Moo_MissionStart::doingIntro || RaceManager::midRace() || Moo_Eval::doingEval;
    // A race that something covers falls through to the menu test, so it gets menu music or
    // silence.
    if (racing && StateManager::allClear()) return Choons::kGameMusic;
    return MooManager::activeMenus() ? Choons::kMenuMusic : Choons::kSilence;
}

}  // namespace

void Choons::onFirstFrame() {
    mySource = get<AudioSource>();
    myFilter = get<LowPassFilter>();
}

void Choons::onFrame() {
    shouldPlay = wantedMusic();
    if (shouldPlay != isPlaying) changeMusic();

    const bool muffled = (shouldPlay == kMenuMusic && !GameManager::playerInGarage()) ||
                         (shouldPlay == kGameMusic && Moo_Eval::doingEval);
    if (myFilter) myFilter->setEnabled(muffled);

    if (shouldPlay == kMenuMusic && !GameManager::playerInGame() && Moo_Garage::isOpen && Moo_Garage::self) {
        moveSpectrumBars();
    }
}

void Choons::changeMusic() {
    // Noted even without a source, or the change would be tried again on every frame.
    isPlaying = shouldPlay;
    if (!mySource) return;
    if (isPlaying == kSilence) return mySource->pause();
    mySource->play(isPlaying == kMenuMusic ? clipGarage : clipGame);
}

void Choons::moveSpectrumBars() {
    std::array<float, kSpectrumBands> bands{};
    audio::spectrum(bands);
    for (int i = 0; i < countOf(posTarget); ++i) {
        const Handle<SpriteWidget> bar = elementOrEmpty(Moo_Garage::self->vuList, i);
        if (!bar) continue;
        const float target = elementOrEmpty(bands, startOffset + i) * heightMultiplierx;
        // Closes a share of the gap: in a frame of 0.02 s at speed 2 that is 4%, so a bar at 0
        // with a target of 30 goes to 1.2.
        posTarget[i] = lerp(posTarget[i], target, time::delta() * heightSpeed);
        bar->topAnchor.absolute = posTarget[i];
        bar->updateAnchors();
    }
}

}  // namespace adeda
