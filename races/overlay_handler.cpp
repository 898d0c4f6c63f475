/*
 * Moves a fade level up while the condition chosen by myType holds for the player's car and down
 * otherwise, then paints it as the widget's alpha or colour. Each frame checks that a race allows
 * the overlay, moves the level, and repaints only if the level or the race's state has changed.
 * When no race allows it, the widget and its subObject are hidden and the level is kept.
 */
#include "races/overlay_handler.h"

#include "core/frame_ticker.h"
#include "core/state_manager.h"
#include "engine/uikit/texture_widget.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(OverlayHandler);

void OverlayHandler::onFirstFrame() {
    myTexture = get<TextureWidget>();
    // Kept before paint() overwrites the widget's colour, as the full level fades to it.
    if (myTexture) onColor = myTexture->color();
    show(false);
}

bool OverlayHandler::canUpdate() const {
    return StateManager::shouldRacersTick() && RaceManager::lastRace && RaceManager::lastRace->active();
}

void OverlayHandler::onFrame() {
    const Handle<RaceHandler> race = RaceManager::lastRace;
    // In the outro the fade goes on even when racers do not tick.
    const bool inOutro = race && race->myState == RaceHandler::RaceState::OUTRO;
    if (!myTexture || (!canUpdate() && !inOutro)) return show(false);

    fade(isLit());
    // `race` is set here, since both ways past the check above need one.
    if (currentTime != lastTime || race->myState != lastState) paint();
    lastTime = currentTime;
    lastState = race->myState;
}

bool OverlayHandler::isLit() const {
    const auto car = Motorcycle_Controller::playerCar();
    if (!RaceManager::midRace() || !car) return false;
    switch (myType) {
        case OverlayType::boost: return car->boosting();
        case OverlayType::driftOffroad: return car->drifting && car->isOnRoad();
        case OverlayType::driftRoad: return car->drifting && car->isOnMud();
        case OverlayType::smash:
        case OverlayType::highlight: return car->isCinematic();
    }
    return false;
}

void OverlayHandler::fade(bool lit) {
    const float rate = lit ? onSpeed : -offSpeed;
    // Unscaled time keeps the fade's length the same in slow motion. With the default speeds a
    // full rise takes 2.5 s and a full fall 5 s.
    currentTime = lit && instantOn ? maxtime : clamp(currentTime + time::unscaledDelta() * rate, 0, maxtime);
}

void OverlayHandler::paint() {
    FrameTicker::fullUpdateFrames = 10;
    if (myType == OverlayType::highlight || forceHighlight) {
        myTexture->setAlpha(currentTime);
    } else {
        const Color level = lerp(kBlack, onColor, currentTime);
        // Halving the sine and adding 0.5 turns -1..1 into 0..1, so the pulse swings between black
        // and randomColor.
        const Color pulse =
            lerp(kBlack, randomColor, static_cast<float>(std::sin(time::now() * sinSpeed)) / 2 + 0.5f);
        myTexture->setColor(
            {level.r + pulse.r, level.g + pulse.g, level.b + pulse.b, clamp01(level.a + pulse.a)});
    }
    show(currentTime > 0);
}

void OverlayHandler::show(bool shown) {
    if (myTexture) myTexture->setEnabled(shown);
    if (subObject) subObject->setActive(shown);
}

}  // namespace adeda
