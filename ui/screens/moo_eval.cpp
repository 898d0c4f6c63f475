/*
 * Runs the result card from the end of a race or mission up to the retry or the way back to the
 * garage. popUp() clears the screen for the card and copies the star states, safeUpdate() drives
 * the animation while doingEval holds, and both buttons despawn the old run before they close the
 * card. A set MissionManager::lastMission makes the run count as a mission; otherwise the race
 * manager's data is used.
 */
#include "ui/screens/moo_eval.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/screen_manager.h"
#include "core/sound/sound_handler.h"
#include "core/state_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "missions/mission_starter.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "services/ads/ad_handler.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/switches.h"
#include "vehicles/parts/police_sirens.h"

namespace adeda {

ADEDA_COMPONENT(Moo_Eval);

void Moo_Eval::show() {
    log::info("Showtrace");
    MooManager::show("moo_eval");
}

void Moo_Eval::gotoPanel(int inVal) {
    showOnly(panels, inVal);
}

void Moo_Eval::popUp() {
    for (const Handle<SceneObject> button : buttons) setShown(button, true);
    // Read before the next line clears the flag: the choice of panel, the star blips and a retry
    // still depend on it.
    wasFirstRace = RaceManager::isFirstRace();
    RaceManager::setIsFirstRace(false);
    gotoPanel(wasFirstRace ? 1 : 0);
    Instructor::clearTicker();
    doingEval = true;
    self = this;
    GameManager::Instance->hideAllPrefabs();
    // ToggleSirens() flips the state, so it is called only while they are on; without the test it
    // would start them.
    if (const auto sirens = policeSirens::Instance; sirens && sirens->moop_enabled) sirens->ToggleSirens();
    StateManager::evalOpened();
    resetStars();
    takeStarStates();
    SoundHandler::playClip(SoundHandler::Sounds::woo);
    MooMenu::popUp();
}

// Whatever is ending is still current here.
void Moo_Eval::takeStarStates() {
    // Emptied first, so that with no current race or mission the stars come out unlit instead of
    // repeating the last card's.
    recentStarVals = {};
    if (MissionManager::lastMission) {
        if (const auto mission = MissionManager::currentMission) recentStarVals = mission->getStarStates();
        log::info("Mission mode = true");
    } else {
        if (const auto race = RaceManager::currentRace) recentStarVals = race->getStarStates();
        log::info("Mission mode = false");
    }
}

void Moo_Eval::safePoppingUp() {
    FrameTicker::uiAnimated();
    // Each call puts the picture back at its start pose, from which movePlacePicture() then moves
    // it.
    choosePlacePicture();
    updatePanelAnchors();
}

void Moo_Eval::didPopUp() {
    FrameTicker::uiAnimated();
    updatePanelAnchors();
    MooMenu::didPopUp();
    AdHandler::doPreload();
}

void Moo_Eval::safeUpdate() {
    // Once popDown() has cleared doingEval, updates that still arrive while the card closes leave
    // the stars and the picture alone.
    if (doingEval) doEval();
}

void Moo_Eval::popDown(bool forced) {
    doingEval = false;
    MooMenu::popDown(forced);
}

void Moo_Eval::didPopDown(bool /*forced*/) {
    doingEval = false;
    MooMenu::didPopDown(false);
}

void Moo_Eval::buttonPressed(std::string_view inString) {
    if (inString == "btn_eval_retry") evalRetry();
    if (inString == "btn_eval_close") evalClose(true);
}

void Moo_Eval::evalRetry() {
    // Read once, so that assigning another lastMission during the despawn or the close cannot
    // change which kind of run is started again.
    const Handle<MissionHandler> mission = MissionManager::lastMission;
    if (mission) {
        mission->deSpawn();
        if (!doingEval) log::error("Moo_Eval recieved a press while no menu visible");
    } else if (RaceManager::lastRace) {
        RaceManager::lastRace->deSpawn();
    }
    popDown(false);
    StateManager::evalClosed();

    if (!mission) {
        // The tutorial's course need not be open yet: what its card offers again is the tutorial.
        if (wasFirstRace) RaceManager::clearTutorial();
        // The same race was despawned above, so deSpawn() has to leave its handler usable for a
        // new start.
        return RaceManager::startRace(RaceManager::lastRace);
    }
    // No giver ticks behind the card, so the mission on offer is still the one that ended.
    MissionManager::MissionStarted(MissionStarter::currentMisison(), true);
    if (const Handle<MissionStarter> hud = MissionStarter::self) {
        hud->refreshUIElements();
        hud->showGO();
    }
}

void Moo_Eval::evalClose(bool returnToMenu) {
    const Handle<MissionHandler> mission = MissionManager::lastMission;
    log::info("MissionMode? " + text::boolean(static_cast<bool>(mission)));
    if (mission) {
        mission->deSpawn();
        if (!doingEval) log::error("Mission starter recieved a press while no menu visible");
    } else if (RaceManager::lastRace) {
        RaceManager::lastRace->deSpawn();
    } else {
        log::info("Can't wipe last race");
    }
    // Cleared here as well as in popDown(), because this method is static and may run with no card
    // to pop down. The state manager is told of the close in either case.
    doingEval = false;
    if (self) self->popDown(false);
    StateManager::evalClosed();
    if (!returnToMenu) Screen_Manager::Instance->ShowHud(false, true);
    Screen_Manager::ProcessClick("global_garage");
}

}  // namespace adeda
