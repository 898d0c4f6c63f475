/*
 * Keeps an open flag and a closing time for each overlay, and turns them into yes-or-no gates. The
 * opened and closed calls write the flags; the gates combine them with the state of the game, the
 * menus and the current race or mission. shouldRacersTick builds on shouldThingsTick, which ends
 * in allClear; advertAvailable builds on advertTickable, which also looks at the closing times.
 * The state is static, so an opened call needs its closed call, or the gates that look at that
 * flag stay shut.
 */
#include "core/state_manager.h"

#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "races/race_manager.h"
#include "ui/menus/moo_manager.h"
#include "ui/screens/moo_detect.h"
#include "ui/screens/moo_eval.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/garage_camera.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr double kAdvertGrace = 2;  // s after an overlay has closed

// The time stamped here starts the grace period that isLongClosed measures.
void close(bool& isOpen, double& closeTime) {
    isOpen = false;
    closeTime = time::now();
}

// A closing time of 0 passes at once, as an overlay that has never closed has no grace period to
// wait out. One closed at 10 s fails up to and including 12 s and passes after that.
bool isLongClosed(bool isOpen, double closeTime) {
    return !isOpen && (closeTime == 0 || time::now() > closeTime + kAdvertGrace);
}

std::string nameOf(Handle<Component> component) {
    return component ? component->name() : "";
}

}  // namespace

// clang-format off
void StateManager::evalOpened()          { _evalOpen = true; }
void StateManager::evalClosed()          { close(_evalOpen, evalClosedTime); }
void StateManager::evalIntroOpened()     { _evalIntroOpen = true; }
void StateManager::evalIntroClosed()     { close(_evalIntroOpen, evalIntroClosedTime); }
void StateManager::backScreenOpened()    { _backScreenOpen = true; }
void StateManager::backScreenClosed()    { close(_backScreenOpen, _backScreenCloseTime); }
void StateManager::controlSelectOpened() { _controlSelectOpen = true; }
void StateManager::controlSelectClosed() { close(_controlSelectOpen, _controlSelectCloseTime); }
void StateManager::carSelectOpen()       { _carSelectOpen = true; }
void StateManager::carSelectClosed()     { close(_carSelectOpen, _carSelectCloseTime); }
void StateManager::returnButtonOpen()    { _returnButtonOpen = true; }
void StateManager::returnButtonClosed()  { close(_returnButtonOpen, _returnButtonCloseTime); }
void StateManager::loadingStarted()      { _currentlyLoading = true; _loadingStartedTime = time::now(); }
void StateManager::loadingFinished()     { close(_currentlyLoading, _loadingFinishedTime); }
void StateManager::advertOpened()        { _advertOpen = true; _advertOpenTime = time::now(); }
void StateManager::advertClosed()        { close(_advertOpen, _advertClosedTime); }
bool StateManager::doingMissionIntro()   { return _evalIntroOpen; }
bool StateManager::isCarSelectOpen()     { return _carSelectOpen; }
// clang-format on

bool StateManager::allClear() {
    return !_backScreenOpen && !_controlSelectOpen && !_carSelectOpen && !_returnButtonOpen &&
           backscreenAvailable();
}

// Goes through the conditions in order and stops at the first that fails. With dump set, the last
// letter logged shows where: A means no GameManager, B neither in the game nor in the garage, C no
// garage camera, D no vehicle, G an open menu. H means that allClear decided.
bool StateManager::shouldThingsTick() {
    trace("A");
    if (!GameManager::Instance) return false;
    trace("B");
    if (!GameManager::playerInGame() && !GameManager::playerInGarage()) return false;
    trace("C");
    if (GameManager::playerInGarage() && !GarageCamera::self) return false;
    trace("D");
    // Either kind of vehicle will do, so this fails only while both are absent.
    if (GameManager::playerInGame() && !CarMain::Instance && !BikeControl::Instance) return false;
    trace("F");
    trace("G");
    // Menus stop the world, except while a result is being shown.
    if (MooManager::activeMenus() && !Moo_Eval::doingEval) return false;
    trace("H");
    return allClear();
}

void StateManager::trace(const char* step) {
    if (dump) log::info(step);
}

bool StateManager::shouldRacersTick() {
    return RaceManager::currentRace && shouldThingsTick();
}

bool StateManager::backscreenAvailable() {
    return !_currentlyLoading && !_advertOpen && !RaceManager::doingTutorialEffect();
}

bool StateManager::carSelectAvailable() {
    // Unlike allClear, this ignores its own flag and the tutorial effect, but an open result card
    // blocks it.
    return !_backScreenOpen && !_controlSelectOpen && !_returnButtonOpen && !_currentlyLoading &&
           !_advertOpen && !_evalOpen;
}

int StateManager::doMusic() {
    if (!GameManager::Instance) return 1;
    // Loading is asked first, so it gives 2 even when the player counts as in the game.
    if (_currentlyLoading || GameManager::playerInGarage()) return 2;
    return GameManager::playerInGame() ? 0 : 1;
}

bool StateManager::advertTickable() {
    // The extra test for 0 overrides the rule in isLongClosed: until a first load has finished,
    // the gate stays shut. The menus and the intro have no grace period and count only as they are
    // now.
    return isLongClosed(_backScreenOpen, _backScreenCloseTime) &&
           isLongClosed(_controlSelectOpen, _controlSelectCloseTime) &&
           isLongClosed(_carSelectOpen, _carSelectCloseTime) &&
           isLongClosed(_returnButtonOpen, _returnButtonCloseTime) && _loadingFinishedTime != 0 &&
           isLongClosed(_currentlyLoading, _loadingFinishedTime) && isLongClosed(_evalOpen, evalClosedTime) &&
           !MooManager::activeMenus() && !_evalIntroOpen;
}

bool StateManager::advertAvailable() {
    return !MissionManager::currentMission && !RaceManager::currentRace && advertTickable();
}

void StateManager::dumpEverything() {
    // Building this table calls shouldThingsTick, so with dump set its trace letters come out
    // before the list.
    const std::pair<const char*, bool> flags[] = {
        {"level loaded ", levelLoaded},
        {"level assets loaded ", levelAssetsLoaded},
        {"playerInGame ", GameManager::playerInGame()},
        {"playerInGarage ", GameManager::playerInGarage()},
        {"Menus? ", MooManager::activeMenus()},
        {"ticks? ", shouldThingsTick()},
        {"allClear? ", allClear()},
        {"--backScreenOpened ", _backScreenOpen},
        {"--controlSelectOpen ", _controlSelectOpen},
        {"--carSelectOpen ", _carSelectOpen},
        {"--returnButtonOpen ", _returnButtonOpen},
        {"--currentlyLoading ", _currentlyLoading},
        {"--advertOpen ", _advertOpen},
        {"--evalOpen ", _evalOpen},
        {"--evalIntroOpen ", _evalIntroOpen},
        {"MooDetect ", Moo_Detect::isActive},
    };
    for (const auto& [label, value] : flags) log::info(label + text::boolean(value));
    log::info("LoadLevel {}", scene::currentIndex());
    log::info("ActiveMenu {}", MooManager::self ? MooManager::self->getCurrentMenuName() : "");
    log::info("M_Con.PC {}", nameOf(Motorcycle_Controller::playerCar()));
    log::info("BikeControl.Instance{}", nameOf(BikeControl::Instance));
    log::info("MishManager {}", nameOf(MissionManager::currentMission));
}

void StateManager::dumpThings() {
    log::info("----Begin statemanager timer dump!----");
    log::info("_loadingStartedTime: {}", _loadingStartedTime);
    log::info("_loadingFinishedTime: {}", _loadingFinishedTime);
    log::info("_advertOpenTime: {}", _advertOpenTime);
    log::info("_advertClosedTime: {}", _advertClosedTime);
    log::info("----End statemanger timer dump!----");
}

}  // namespace adeda
