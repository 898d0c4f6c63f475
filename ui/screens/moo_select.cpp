/*
 * Lets the player choose a race, the tutorial or free play, and hands over to the matching
 * manager. A race button's "setCar" message stores the race in cachedHandler and opens the detail
 * panel, from which "btn_play" starts it. The player's vehicle is frozen from popUp on, and
 * popDown does not release it: the paths that go on with the same vehicle call pauseCar(false)
 * themselves. _currentPanel decides what "btn_back" means, and poppedUpTime is set only once the
 * menu has fully popped up.
 */
#include "ui/screens/moo_select.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/screen_manager.h"
#include "core/sound/sound_handler.h"
#include "core/state_manager.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "missions/clicky_unlocky.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/menus/moo_manager.h"
#include "ui/screens/button_spacer.h"
#include "ui/screens/moo_garage.h"
#include "ui/screens/moo_settings.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"
#include "world/rendering/mirror_reflection.h"

namespace adeda {

ADEDA_COMPONENT(Moo_Select);

void Moo_Select::show() {
    MooManager::show("moo_select");
}

void Moo_Select::popUp() {
    self = this;
    starIndex = 0;
    updateStars = true;
    hidePreview();
    poppedUpTime = 0;
    if (GameManager::rapidTesting) RaceManager::setIsFirstRace(false);
    gotoPanel(RaceManager::isFirstRace() ? kTutorialPanel : kGridPanel);
    pauseCar(true);

    // The buttons are created on the first visit only; later visits find them in allclickies and
    // just hide their stars, which then light up anew from starIndex 0.
    if (initialSpacer && initialSpacer->allclickies.empty()) {
        initialSpacer->forceStart();
    } else if (initialSpacer) {
        for (const Handle<ClickyUnlocky> button : initialSpacer->allclickies) button->hideStars();
    }
    MooMenu::popUp();
}

void Moo_Select::didPopUp() {
    poppedUpTime = time::now();
    MooMenu::didPopUp();
}

void Moo_Select::popDown(bool forced) {
    MooMenu::popDown(forced);
    hidePreview();
    // Also runs when a race is being started, so startRace pops the menu down before it calls the
    // RaceManager.
    if (cachedHandler) cachedHandler->setTriggers(false, false);
}

void Moo_Select::safePoppingUp() {
    FrameTicker::uiAnimated();
}

void Moo_Select::safeUpdate() {
    FrameTicker::uiAnimated();
    centreGrid();
    flyPreview();
}

void Moo_Select::onMessage(Message& m) {
    // While it shrinks away the choice has been made, and play has begun.
    if (!isShown()) return;
    MooMenu::onMessage(m);
    m.answer("setCar", this, &Moo_Select::setCar);
}

void Moo_Select::setCar(int inVal) {
    chooseRace(inVal);
    gotoPanel(kDetailPanel);
}

void Moo_Select::chooseRace(int level) {
    // The old race's triggers go off before its handle is replaced, since popDown reaches only the
    // race chosen last.
    if (cachedHandler) cachedHandler->setTriggers(false, false);
    cachedHandler = LevelManager::raceForLevel(level, false);
}

void Moo_Select::buttonPressed(std::string_view inString) {
    // From the detail panel "btn_back" leads to the grid; from the other panels it falls through
    // to the next branch and leaves for the garage.
    if (inString == "btn_levels" || (inString == "btn_back" && _currentPanel == kDetailPanel)) {
        gotoPanel(kGridPanel);
    } else if (inString == "btn_back") {
        returnToGarage();
    } else if (inString == "btn_options") {
        Moo_Settings::show();
    } else if (inString == "btn_notutorial") {
        RaceManager::setIsFirstRace(false);
        gotoPanel(kGridPanel);
    } else if (inString == "btn_tutorial_panel") {
        gotoPanel(kTutorialPanel);
    } else if (inString == "btn_tutorial") {
        RaceManager::clearTutorial();
        startRace(cachedHandler);
    } else if (inString == "btn_freeplay") {
        startFreePlay();
    } else if (inString == "btn_play") {
        startRace(cachedHandler);
    } else if (inString == "btn_new") {
        popDown(false);
        pauseCar(false);
        Screen_Manager::Instance->ShowHud(true, true);
    }
}

void Moo_Select::returnToGarage() {
    if (!GameManager::playerInGame()) return Moo_Garage::show();
    StateManager::controlSelectClosed();
    Screen_Manager::Instance->GotoGarage();
}

void Moo_Select::startFreePlay() {
    popDown(false);
    // The frozen vehicle is destroyed here, which is why this path needs no pauseCar(false).
    if (const auto previous = Motorcycle_Controller::playerCar()) destroyNow(previous->object());
    Screen_Manager::Instance->ShowHud(false, true);
    VehicleManager::testSpawn();
    // Started on the Screen_Manager because this menu is already popping down. The routine is
    // static, so it holds no pointer to the menu across its wait.
    Screen_Manager::Instance->startRoutine(handOverNewVehicle());
}

// A vehicle becomes the player's, and goes to its start, in its first frame.
Routine Moo_Select::handOverNewVehicle() {
    co_await waitFrame();
    if (const auto player = Motorcycle_Controller::playerCar()) player->sendToCamera(true);
    CamSmoothFollow::rigidBodyOverride = nullptr;
    if (CamSmoothFollow::self) CamSmoothFollow::self->snapBehindTarget();
}

void Moo_Select::startRace(Handle<RaceHandler> inHandler) {
    RaceManager::hideOtherTriggers();
    if (!inHandler) return log::error("Moo_Select.startRace() Null Handler");
    // A locked race only plays a sound: the menu stays up and the vehicle stays frozen. A null
    // handler also returns early, but hideOtherTriggers has taken effect in either case.
    if (!LevelManager::isLevelUnlocked(inHandler)) return SoundHandler::playClip(SoundHandler::Sounds::ouch);
    popDown(false);
    pauseCar(false);
    StateManager::controlSelectClosed();
    RaceManager::startRace(inHandler);
}

// Does nothing without a player vehicle, as when the menu is opened before play. Releasing clears
// every constraint on the body rather than restoring earlier ones.
void Moo_Select::pauseCar(bool inVal) {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (player && player->body)
        player->body->setConstraints(inVal ? Rigidbody::kFreezeAll : Rigidbody::kFreezeNone);
}

}  // namespace adeda
