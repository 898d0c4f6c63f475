// Where the motorbike's throttle and steering come from.
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "races/competitor/competitor.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

void show(Handle<SceneObject> controls, bool shown) {
    if (controls) controls->setActive(shown);
}

}  // namespace

// The flag keeps its state until the next call for the same key, so each press needs a matching
// release. The source is noted even for a key that matches nothing, and readInput uses it to
// decide whether a held backward key may be dropped.
void BikeControl::setKey(std::string_view key, bool state, bool inLastJoypad) {
    lastKeyWasJoyad = inLastJoypad;
    if (key == "forward") forwardButton = state;
    if (key == "backward") backwardButton = state;
    if (key == "left") leftButton = state;
    if (key == "right") rightButton = state;
    if (key == "handbrake") handbrakeButton = state;
}

bool BikeControl::useTilt() const {
    return !isAI && CarMain::accelerometerControls;
}

// A race holds the player's vehicle on the grid and in a crash, and drives it on after the finish.
bool BikeControl::isDrivenByRace() const {
    const Handle<Competitor> competitor = myController ? myController->competitor : nullptr;
    return competitor && (competitor->m_AIEnabled || myController->isCinematic());
}

bool BikeControl::wantsSlide() const {
    return handbrakeButton || (!isAI && input::rawAxis("Jump") > 0);
}

void BikeControl::readInput() {
    // Both ways of steering leave sideways state behind. Without this clearing, a moveRight last
    // set by tiltTarget would be read as a held arrow once tilt is off, and steer fully right.
    if (useTilt() != lastUseTilt) {
        leftButton = rightButton = false;
        clearArrows();
        log::info("Tilt changed...");
    }
    lastUseTilt = useTilt();

    if (isAI) {
        _steer = AI_STEER;
        accel = AI_ACCEL;
        brake = AI_BRAKE;
        handbrakeButton = AI_HANDBRAKE > 0;
    } else if (isDrivenByRace()) {
        // The brake is not copied here, because applyBrake reads it only when isAI is set;
        // otherwise a negative throttle is what brakes.
        _steer = AI_STEER;
        accel = AI_ACCEL;
    } else {
        // A touch control can lose its release, when its panel is hidden under the finger.
        if (!lastKeyWasJoyad && input::fingers().empty()) backwardButton = false;
        accel = playerThrottle();
        // Steering moves by at most relativeSteeringSpeed a call: at 0.1, going from 0 to full
        // lock takes ten frames.
        _steer = moveTowards(_steer, steeringTarget(), relativeSteeringSpeed);
    }
}

// The order sets the priority: burning nitro overrides the brake, and backward overrides forward
// and the one-pedal throttle. The sign is the rider's wish, which runGearbox may turn round in
// reverse.
float BikeControl::playerThrottle() const {
    if (isBurningNitro()) return 1;
    if (moveDown || backwardButton) return -1;
    const bool onePedal = raceMode && GameManager::playerInGame() && !GameManager::playerInGarage();
    return moveUp || forwardButton || onePedal ? 1 : 0;
}

float BikeControl::steeringTarget() {
    // Keys and sticks steer whichever setting is on, but leave the garage's preview alone.
    const float axis = Instance.get() == this ? input::rawAxis("Horizontal") : 0;
    if (axis != 0) return axis;
    if (useTilt()) return tiltTarget();
    if (moveRight || rightButton) return 1;
    return moveLeft || leftButton ? -1 : 0;
}

// Mirrors the tilt into the arrow fields and returns it unscaled. A tilt of -0.3 sets moveLeft
// with a value of -0.3 and clears the right side.
float BikeControl::tiltTarget() {
    const float tilt = input::acceleration().x;
    moveLeft = tilt < 0;
    moveRight = tilt > 0;
    moveLeftValue = std::min(tilt, 0.0f);
    moveRightValue = std::max(tilt, 0.0f);
    return tilt;
}

void BikeControl::clearArrows() {
    ReleaseMoveLeftBtn();
    ReleaseMoveRightBtn();
}

void BikeControl::ReleaseMoveUpBtn() {
    moveUp = false;
    moveUpValue = 0;
}

void BikeControl::ReleaseMoveDownBtn() {
    moveDown = false;
    moveDownValue = 0;
}

void BikeControl::ReleaseMoveLeftBtn() {
    moveLeft = false;
    moveLeftValue = 0;
}

void BikeControl::ReleaseMoveRightBtn() {
    moveRight = false;
    moveRightValue = 0;
}

void BikeControl::showControls(bool withArrows) {
    show(preStartMenu, false);
    show(initMenuButtons, true);
    show(leftRigbhtButtons, withArrows);
    show(touchometer, true);
}

void BikeControl::ToggleControlTypeBtn() {
    clearArrows();
    // The handle is tested before isActive, so a bike without this panel passes false, which show
    // then ignores.
    show(leftRigbhtButtons, leftRigbhtButtons && !leftRigbhtButtons->isActive());
}

}  // namespace adeda
