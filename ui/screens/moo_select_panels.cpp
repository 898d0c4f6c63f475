/*
 * Fills and switches the panels of a race selection screen. gotoPanel() is the entry: it records
 * the panel, prepares what that panel shows and then makes it the visible one. Opening the grid
 * stamps poppedUpTime, which centreGrid() later uses up to scroll to one race; opening the detail
 * panel describes the race in cachedHandler and starts its camera flight. Apart from that,
 * onPhysicsStep() redraws the grid's stars one at a time, keeping its place in starIndex.
 */
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/uikit/label.h"
#include "engine/uikit/scroll_view.h"
#include "engine/uikit/sprite_widget.h"
#include "missions/clicky_unlocky.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/button_spacer.h"
#include "ui/screens/moo_select.h"
#include "world/rendering/mirror_reflection.h"

namespace adeda {
namespace {

constexpr int kStarsPerRace = 4;
constexpr int kTutorialRace = 2;
constexpr double kCentringDelay = 0.1;  // s
constexpr float kLockedAlpha = 0.5f;

// The first race found is taken without asking whether it is unlocked. A later one replaces it
// only if its raceNumber is higher and it is unlocked: with races 0 to 5, of which 0 to 3 are
// unlocked, the result is race 3.
Handle<RaceHandler> furthestUnlockedRace() {
    Handle<RaceHandler> furthest;
    for (int level = 0; level < LevelManager::maxLevels; ++level) {
        const Handle<RaceHandler> race = LevelManager::raceForLevel(level, false);
        if (!race) continue;
        const bool further = furthest && race->raceNumber > furthest->raceNumber &&
                             LevelManager::isLevelUnlocked(race->raceNumber);
        if (!furthest || further) furthest = race;
    }
    return furthest;
}

}  // namespace

void Moo_Select::gotoPanel(int inPanel) {
    _currentPanel = inPanel;
    showStarTotal();
    MirrorReflection::temporaryDisable = inPanel != kGridPanel;
    // Ends a flight left from the panel before; it has to come ahead of showRaceDetail(), which
    // may start a new one.
    hidePreview();
    if (inPanel == kGridPanel) {
        poppedUpTime = time::now();
    } else if (inPanel == kDetailPanel) {
        showRaceDetail();
    } else if (inPanel == kTutorialPanel) {
        chooseRace(kTutorialRace);
        if (cachedHandler) cachedHandler->setTriggers(true, false);
    }
    showOnly(panels, inPanel);
}

void Moo_Select::showStarTotal() {
    setText(panboth_noslabel, TT::moarZeros(LevelManager::refreshRaceStars(), 2) + "/" +
                                  TT::moarZeros(LevelManager::numRaces() * kStarsPerRace, 2));
}

void Moo_Select::showRaceDetail() {
    if (!cachedHandler) return log::info("gotoPanel() null handler");
    RaceHandler& race = *cachedHandler;
    race.setTriggers(true, false);
    setText(pan1_title, LevelManager::isLevelUnlocked(race.raceNumber)
                            ? fmt::format("{} - {} laps", race.raceTitle, RaceManager::MAX_LAPS)
                            : "Get 1 [FFFF80]star[-] in the last race to play!");
    setText(pan1_bonustext, RaceHandler::stringForBonusType(race.myBonusType));
    for (int star = 0; star < kStarsPerRace; ++star) {
        const bool earned = race.getStar(star);
        setShown(elementOrEmpty(pan1_stars_enabled, star), earned);
        setShown(elementOrEmpty(pan1_stars_disabled, star), !earned);
    }
    if (pan1_button_race)
        pan1_button_race->setAlpha(LevelManager::isLevelUnlocked(cachedHandler) ? 1 : kLockedAlpha);
    beginPreview();
}

void Moo_Select::centreGrid() {
    if (poppedUpTime == 0 || time::now() <= poppedUpTime + kCentringDelay || _currentPanel != kGridPanel)
        return;
    // Cleared before the checks below, so each opening of the grid gets one attempt, whether or
    // not a button is found.
    poppedUpTime = 0;
    Handle<RaceHandler> race = furthestUnlockedRace();
    log::info("Centering {} | {}", race ? race->name() : "", cachedHandler ? cachedHandler->name() : "");
    // The race chosen earlier goes first, except race 0, which leaves the furthest one in place.
    if (cachedHandler && cachedHandler->raceNumber != 0) race = cachedHandler;
    if (GameManager::rapidTesting || !race || !centerer || !initialSpacer) return;
    if (const Handle<Widget> button = elementOrEmpty(initialSpacer->allButtons, race->raceNumber)) {
        centerer->centerOn(button->object());
    }
}

// The grid's stars light up one after another.
void Moo_Select::onPhysicsStep() {
    if (!updateStars || state() != stateType::state_up || !initialSpacer) return;
    // With four stars to a button, starIndex 9 is slot 1 of level 2.
    const int level = starIndex / kStarsPerRace;
    const int slot = starIndex % kStarsPerRace;
    const Handle<ClickyUnlocky> button = elementOrEmpty(initialSpacer->allclickies, level);
    if (!button) return;

    const Handle<RaceHandler> race = LevelManager::raceForLevel(level, false);
    const bool earned = race && race->getStar(slot);
    log::info("handler {}/{} {}", level, slot, text::boolean(earned));
    setShown(elementOrEmpty(button->onStars, slot), earned);
    setShown(elementOrEmpty(button->offStars, slot), !earned);

    // With 3 buttons the index runs from 0 to 11, and the wrap back to 0 ends the round. An empty
    // list has no button to find and so never gets as far as this remainder.
    starIndex = (starIndex + 1) % (countOf(initialSpacer->allclickies) * kStarsPerRace);
    updateStars = starIndex != 0;
}

}  // namespace adeda
