/*
 * Each component plays the one role that curButton names. A press arrives in changeState(), which
 * either passes a driving key to the vehicles through sendKey() or, on the press alone, runs a
 * one-off action in act(). onFrame() does the continuous work: it updates read-outs, polls the
 * gamepad for large buttons and switches small ones with the steering scheme. Components enter the
 * static currentList on their first frame, which lets refresh() release and update them together.
 */
#include "ui/hud/mobile_hud_handler.h"

#include <array>
#include <ranges>

#include "core/frame_ticker.h"
#include "core/screen_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/uikit/label.h"
#include "engine/uikit/slider.h"
#include "missions/instructor.h"
#include "missions/mission_manager.h"
#include "races/race_manager.h"
#include "services/ads/ad_handler.h"
#include "ui/menus/switches.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/car_main.h"
#include "vehicles/hud/nos_button.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object.h"
#include "world/c_object_manager.h"

namespace adeda {

ADEDA_COMPONENT(mobileHUD_handler);

namespace {

using Control = mobileHUD_handler::hudButtons;

constexpr float kKmhPerMetrePerSecond = 3.6f;
// On any gamepad.
constexpr std::string_view kPadBrake = "joystick button 0";
constexpr std::string_view kPadBoost = "joystick button 1";
constexpr std::string_view kPadAutoBoost = "joystick button 2";

/// The driving key that a control holds down, if it is one of those.
const char* keyOf(Control control) {
    switch (control) {
        case Control::forward: return "forward";
        case Control::backward: return "backward";
        case Control::left: return "left";
        case Control::right: return "right";
        case Control::handbrake:
        case Control::handbrake_tilt: return "handbrake";
        // A null key is what sends changeState() on to act(), so a new control that holds a key
        // must be listed above.
        default: return nullptr;
    }
}

void sendKey(std::string_view key, bool down, bool fromPad) {
    // Both vehicles get the key if both exist; neither has to.
    if (CarMain::Instance) CarMain::Instance->setKey(key, down, fromPad);
    if (BikeControl::Instance) BikeControl::Instance->setKey(key, down, fromPad);
}

void brake() {
    if (const auto player = Motorcycle_Controller::playerCar()) player->useBrake(false);
}

/// A plain boost is paid with fuel, and the gauge on the button says when it may be had.
void boost(bool automatic) {
    // Only a plain boost has to pass this gate; an automatic one goes straight to the player's
    // vehicle.
    if (!automatic && !NosButton::pressAllowed()) return;
    if (const auto player = Motorcycle_Controller::playerCar())
        player->useNos(false, false, false, false, automatic);
}

void readPadBrake() {
    if (input::buttonWentDown(kPadBrake)) {
        // brake() is called once on the press, while the key stays down until the button comes up.
        brake();
        sendKey("backward", true, true);
    }
    if (input::buttonWentUp(kPadBrake)) sendKey("backward", false, false);
}

void readPadBoost() {
    if (input::buttonWentDown(kPadBoost)) {
        boost(false);
        sendKey("null", false, true);  // no key: it only says where the input came from
    }
    if (input::buttonWentDown(kPadAutoBoost)) {
        boost(true);
        sendKey("backward", false, true);
    }
}

void togglePause() {
    // If effects are running and the game is not in this kind of pause, neither branch applies and
    // the press does nothing. Distance is flushed on pausing only.
    if (FrameTicker::noEffects()) {
        FrameTicker::doPause(true);
        Instructor::flushDistanceDriven();
    } else if (FrameTicker::doingPause) {
        FrameTicker::doPause(false);
    }
}

void restoreVehicle() {
    // Set before the restore, so that whatever the restore sets off already sees it. It is set
    // even when there is no player vehicle.
    mobileHUD_handler::pendingRestore = true;
    if (const auto player = Motorcycle_Controller::playerCar()) player->nativeRestore();
}

void retry() {
    AdHandler::doPreload();
    // A mission takes precedence: if a race is set as well, only the mission is cancelled here.
    if (MissionManager::currentMission) return MissionManager::cancelMission();
    RaceManager::cancelRace(true);
}

std::string gridCounters() {
    return fmt::format("\n CAR{} / {}\n ZC {}\n NUM{}", CObjectManager::carGrid,
                       CObjectManager::gridTimes.size(), CObject::activeZombieCount(),
                       CObjectManager::numActiveGrids());
}

}  // namespace

void mobileHUD_handler::onFirstFrame() {
    currentList.push_back(this);
    pendingRestore = false;
}

void mobileHUD_handler::refresh() {
    // Components do not take themselves off the list, so handles that have become null are dropped
    // here, before the loop calls through them.
    std::erase(currentList, nullptr);
    for (const Handle<mobileHUD_handler> control : currentList | std::views::reverse) {
        // Releasing can only lift driving keys; it never sets off an action, because act() runs on
        // a press alone.
        control->changeState(false);
        // Called directly, so that the visibility follows the current steering scheme at once, for
        // hidden controls too.
        control->onFrame();
    }
}

void mobileHUD_handler::changeState(bool state) {
    FrameTicker::uiAnimated();
    if (const char* key = keyOf(curButton)) {
        // Pressing backward does two things: it brakes once through the player's vehicle, and it
        // holds the key until release.
        if (state && curButton == Control::backward) brake();
        sendKey(key, state, false);
    } else if (state) {
        act();
    }
}

void mobileHUD_handler::act() const {
    switch (curButton) {
        // The pause is lifted before restoring, as it is before the camera, exit and retry
        // actions, so none of them leaves the game paused. The pause button itself toggles
        // instead.
        case Control::reset: FrameTicker::doPause(false); return restoreVehicle();
        case Control::camera:
            FrameTicker::doPause(false);
            if (CameraSwitch::Instance) CameraSwitch::Instance->doCameraSwitch(true);
            return;
        case Control::exit:
            FrameTicker::doPause(false);
            return Screen_Manager::Instance->GotoLevelSelect(false);
        case Control::retry: FrameTicker::doPause(false); return retry();
        case Control::changecontrols: return togglePause();
        case Control::nos: return boost(false);
        default: return;
    }
}

void mobileHUD_handler::onFrame() {
    const bool tilting = CarMain::accelerometerControls;
    switch (curButton) {
        // A large button polls the pad by itself, so the pad's brake works only while such a
        // component gets its frames, and two of them would each handle the same press. The same
        // goes for the boost below.
        case Control::backward: return largeButton ? readPadBrake() : setShown(object(), !tilting);
        case Control::nos: return largeButton ? readPadBoost() : setShown(object(), !tilting);
        case Control::left:
        case Control::right:
        case Control::handbrake:
            if (!largeButton) setShown(object(), !tilting);
            return;
        case Control::handbrake_tilt: return setShown(object(), tilting);
        case Control::speedometer: return showSpeed();
        case Control::healthbar: return showHealth();
        case Control::debugBar: return show(gridCounters());
        case Control::debugLarge: return show(CObjectManager::getDebugString());
        default: return;
    }
}

void mobileHUD_handler::show(const std::string& text) {
    // Looked up on first use and then kept; if no label is found, the next call tries again.
    if (!myUILabel) myUILabel = get<Label>();
    setText(myUILabel, text);
}

void mobileHUD_handler::showSpeed() {
    const auto showKmh = [this](float kmh) { show(std::to_string(roundToInt(kmh)) + " km/h"); };
    // The car reports metres a second, so 10 reads as "36 km/h"; the bike's figure is shown
    // unconverted. The bike is written second and therefore wins when both exist, unless an AI
    // rides it. With neither, the last text stays.
    if (const Handle<CarMain> car = CarMain::Instance) showKmh(car->getSpeed() * kKmhPerMetrePerSecond);
    if (const Handle<BikeControl> bike = BikeControl::Instance; bike && !bike->isAI)
        showKmh(bike->getSpeed());
}

void mobileHUD_handler::showHealth() const {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    // Health goes to the slider unscaled. Without a player vehicle the bar keeps its last value.
    if (const Handle<Slider> bar = get<Slider>(); bar && player) bar->setValue(player->carHealth);
}

}  // namespace adeda
