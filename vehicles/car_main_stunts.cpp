/*
 * Judges from the car's motion and wheel contact when a jump, a drift, a ride on two wheels or a
 * turn in the air counts as a stunt. There are two entry points: checkCombos() feeds named stunts
 * to Combo_Handler, and checkStunts() feeds three numbered labels to SimpleBonusHandler. Both take
 * a StuntFrame first and hand it down, and they share the last position, the jump state and the
 * turn states. Both follow pitch before roll, because followPitch() reads the flipped state of the
 * previous look and clears roll progress that followRoll() then uses.
 */
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/physics/rigidbody.h"
#include "missions/mission_manager.h"
#include "missions/stunts/combo_handler.h"
#include "missions/stunts/simple_bonus_handler.h"
#include "ui/hud/mobile_hud_handler.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"
#include "world/fence_collider.h"

namespace adeda {
namespace {

// Metres that make a stunt.
constexpr float kTwoWheelDistance = 5;
constexpr float kDriftDistance = 15;
constexpr float kLongestScoredDrift = 50;
constexpr float kJumpDistance = 15;
constexpr float kBigJumpDistance = 25;
constexpr float kHighJumpRise = 8;

constexpr float kCheerInterval = 8;  // s

// The stunt labels.
constexpr int kJumpLabel = 0;
constexpr int kHeightLabel = 1;
constexpr int kFlipLabel = 2;

std::string withMetres(const char* label, float metres) {
    return label + text::number(metres, "F2") + "m";
}

/// Steps a state of a turn into its half-way band, remembering the side it came from.
int halfWayOver(int state) {
    return state == 1 || state == 2 ? state + 2 : state;
}

}  // namespace

struct CarMain::StuntFrame {
    float moved = 0;       ///< m over the ground since the last look
    bool restore = false;  ///< the car was reset or moved, which must not score
};

// Measures from the position that the previous look stored, then replaces it. A second look in the
// same frame would therefore find no movement and a restore flag that is already cleared. The
// first look has nothing to compare with and reports 0 m.
CarMain::StuntFrame CarMain::beginStuntFrame() {
    const Vec3 position = object().position();
    const float moved = gotLastPosition ? length(flattened(position - lastCarPosition)) : 0;
    const bool teleported = gotLastPosition && SimpleBonusHandler::isTeleport(lastCarPosition, position);
    lastCarPosition = position;
    gotLastPosition = true;
    // The exchange stands left of the || so that it runs even after a teleport. On the right it
    // would be skipped then, and the leftover flag would void the next frame too.
    return {moved, std::exchange(mobileHUD_handler::pendingRestore, false) || teleported};
}

// The speed floor keeps a car that hangs motionless off its wheels from counting as a jump.
bool CarMain::isJumping(const StuntFrame& frame) const {
    return !frame.restore && !myController->isGrounded() && body && length(body->velocity()) > 0.01f;
}

// Combos

void CarMain::createBonusText(const std::string& stuntName, float stuntTime) {
    if (combosEnabled && Combo_Handler::Instance)
        Combo_Handler::Instance->stuntRegister(stuntName, stuntTime);
}

// The guard covers the combo steps below, which use the handler's Instance without testing it
// again. comboJump() runs after the two-wheel and drift steps, so those see jumpStuntActive as the
// previous frame left it.
void CarMain::checkCombos() {
    if (!combosEnabled || carResetCooldown > 0 || !Combo_Handler::Instance) return;
    const StuntFrame frame = beginStuntFrame();
    const auto [frontLeft, frontRight, rearLeft, rearRight] = myController->checkWheelsGrounded();
    const bool onLeft = frontLeft && rearLeft && !frontRight && !rearRight;
    const bool onRight = frontRight && rearRight && !frontLeft && !rearLeft;

    // A finished drift bars the next one until a different stunt scores or the combo ends, so a
    // combo can't be kept alive by drifts alone. A fence hit does not lift the bar.
    if (!Combo_Handler::Instance->isComboRunning()) lastStuntWasDrift = false;
    if (std::exchange(FenceCollider::pendingHit, false)) Combo_Handler::Instance->addHit();
    comboTwoWheels(frame, onLeft, "Left Wheels ", leftWheelsDistance, leftWheelsStuntActive);
    comboBoost();
    comboTwoWheels(frame, onRight, "Right Wheels ", rightWheelsDistance, rightWheelsStuntActive);
    comboDrift(frame);
    comboJump(frame);
    comboRotation(followPitch(frame.restore));
    comboRotation(followRoll(frame.restore));
}

// Sums the metres ridden on one side. At 4.8 m nothing is registered; another 0.4 m makes 5.2,
// which passes the 5 m limit. Leaving the side, a restore or a jump empties the sum, and the
// exchange sends stuntFinish() once, and only for a ride that had passed the limit.
void CarMain::comboTwoWheels(const StuntFrame& frame, bool onThatSide, const char* label, float& metres,
                             bool& active) {
    if (!onThatSide || frame.restore || jumpStuntActive) {
        if (std::exchange(active, false)) Combo_Handler::Instance->stuntFinish();
        metres = 0;
        return;
    }
    metres += frame.moved;
    active = metres > kTwoWheelDistance;
    if (!active) return;
    lastStuntWasDrift = false;
    createBonusText(withMetres(label, metres), metres);
}

void CarMain::comboBoost() {
    // Compares with the previous look, so a boost that is held down adds one boost and not one per
    // frame.
    if (myController->boosting() && !wasBoosting) {
        lastStuntWasDrift = false;
        Combo_Handler::Instance->addBoost();
    }
    wasBoosting = myController->boosting();
}

void CarMain::comboDrift(const StuntFrame& frame) {
    const bool counts = myController->isAllGrounded() && myController->drifting && !frame.restore &&
                        !lastStuntWasDrift && !jumpStuntActive;
    if (counts) {
        driftDistance += frame.moved;
        driftingActive = driftDistance > kDriftDistance;
        // Only the registered value is capped: after 63 m the text and the score input say 50,
        // while driftDistance runs on.
        const float shown = std::min(driftDistance, kLongestScoredDrift);
        if (driftingActive) createBonusText(withMetres("Drift ", shown), shown);
        return;
    }
    // A drift that ends before 15 m never became active, so it is dropped without barring the next
    // attempt.
    if (std::exchange(driftingActive, false)) {
        if (jumpStuntActive) log::error("OMG OMG OMG");
        lastStuntWasDrift = true;
        Combo_Handler::Instance->stuntFinish();
    }
    driftDistance = 0;
}

// Despite its name, jumpDistanceTimer holds metres over the ground. recordJumpLength() uses the
// same field and the same 15 m limit.
void CarMain::comboJump(const StuntFrame& frame) {
    if (!isJumping(frame)) {
        if (std::exchange(jumpStuntActive, false)) Combo_Handler::Instance->stuntFinish();
        jumpDistanceTimer = 0;
        return;
    }
    jumpDistanceTimer += frame.moved;
    jumpStuntActive = jumpDistanceTimer > kJumpDistance;
    if (!jumpStuntActive) return;
    lastStuntWasDrift = false;
    createBonusText(withMetres("Jump ", jumpDistanceTimer), jumpDistanceTimer);
}

void CarMain::comboRotation(Rotation rotation) {
    Combo_Handler& combo = *Combo_Handler::Instance;
    switch (rotation) {
        // Must return and not break: most looks bring no rotation, and falling through would lift
        // the bar on repeated drifts every frame.
        case Rotation::None: return;
        case Rotation::BackFlip: combo.addBackFlip(); break;
        case Rotation::FrontFlip: combo.addFrontFlip(); break;
        case Rotation::RightRoll: combo.addRightRoll(); break;
        case Rotation::LeftRoll: combo.addLeftRoll(); break;
    }
    lastStuntWasDrift = false;
}

// Records

void CarMain::checkStunts() {
    if (!simpleStunts || carResetCooldown > 0 || !SimpleBonusHandler::Instance) return;
    const StuntFrame frame = beginStuntFrame();
    recordJumpLength(frame);
    // A restore is treated as a landing, so a car moved in mid-air closes its labels and measures
    // height from its new place.
    if (frame.restore || myController->isGrounded()) {
        recordTouchDown();
    } else {
        recordAirHeight();
    }
    recordRotation(followPitch(frame.restore));
    recordRotation(followRoll(frame.restore));
}

void CarMain::recordJumpLength(const StuntFrame& frame) {
    SimpleBonusHandler& labels = *SimpleBonusHandler::Instance;
    if (!isJumping(frame)) {
        if (std::exchange(jumpStuntActive, false)) labels.finishedJump(kJumpLabel);
        jumpDistanceTimer = 0;
        return;
    }
    jumpDistanceTimer += frame.moved;
    jumpStuntActive = jumpDistanceTimer > kJumpDistance;
    if (jumpStuntActive) labels.registerJump(kJumpLabel, jumpDistanceTimer);
    // The distance stays above 25 m for the rest of the flight, so the interval is what keeps one
    // long jump from cheering on each frame.
    if (jumpDistanceTimer > kBigJumpDistance && MissionManager::currentMission &&
        time::now() - lastWooHooTime > kCheerInterval) {
        lastWooHooTime = time::now();
        MissionManager::notifyBigJump();
    }
}

void CarMain::recordAirHeight() {
    justInAir = true;
    const float rise = object().position().y - jumpStartHeight;
    // Leaving the ground at a height of 12 and reaching 20.5 gives a rise of 8.5, which passes the
    // 8 m limit. The label then stays active until touchdown, even when the car sinks again.
    if (rise > kHighJumpRise || highestJumpHeight > kHighJumpRise) highJumpActive = true;
    if (!highJumpActive) return;

    // A pilot is shown the altitude, not its peak.
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (rise > highestJumpHeight || (player && player->canFly)) highestJumpHeight = rise;
    SimpleBonusHandler::Instance->registerJump(kHeightLabel, highestJumpHeight);
}

// Runs on each look with ground contact, so the start height follows the road and ends up as the
// last height before take-off. The exchanges close the labels once per flight, the flip label even
// if no turn was registered.
void CarMain::recordTouchDown() {
    if (std::exchange(highJumpActive, false)) SimpleBonusHandler::Instance->finishedJump(kHeightLabel);
    jumpStartHeight = object().position().y;
    highestJumpHeight = 0;
    if (std::exchange(justInAir, false)) SimpleBonusHandler::Instance->finishedJump(kFlipLabel);
}

void CarMain::recordRotation(Rotation rotation) {
    if (rotation == Rotation::None) return;
    SimpleBonusHandler::Instance->registerJump(kFlipLabel, 1);
    lastStuntWasDrift = false;
}

// Flips and rolls. Euler pitch never passes 90 degrees: beyond that the car reads as level and upside down.

CarMain::Rotation CarMain::followPitch(bool restore) {
    const float pitch = object().eulerAngles().x;
    // Pitch wraps at 360, so a slightly raised nose reads about 350. What is left for the steep
    // band is 35 up to 270, and only the nose-down half of a turn passes through it.
    const bool noseLevel = pitch < 35;
    const bool noseUp = pitch >= 270;
    if (restore) flipPos = 0;

    if (!flipped && (noseLevel || (noseUp && !restore))) {
        return std::exchange(flipPos, 1) == 4 ? Rotation::BackFlip : Rotation::None;
    }
    if (flipped && (noseLevel || noseUp)) {
        return std::exchange(flipPos, 2) == 3 ? Rotation::FrontFlip : Rotation::None;
    }
    // Going over the nose makes roll jump to about 180. Clearing the progress here keeps that jump
    // from counting as a barrel roll.
    barrelRollPos = 0;
    flipPos = halfWayOver(flipPos);
    return Rotation::None;
}

// Sides are 1 below 140 degrees and 2 above 220, with the inverted band between them. Roll 130,
// 180, 230 runs 1, 3, 2 and is a left roll; the reverse runs 2, 4, 1 and is a right roll. Swaying
// between 1 and 359 degrees swaps 1 and 2 directly and scores nothing.
CarMain::Rotation CarMain::followRoll(bool restore) {
    const float roll = object().eulerAngles().z;
    if (restore) barrelRollPos = 0;
    flipped = roll >= 140 && roll <= 220;

    if (flipped) {
        barrelRollPos = halfWayOver(barrelRollPos);
        return Rotation::None;
    }
    if (roll < 140) return std::exchange(barrelRollPos, 1) == 4 ? Rotation::RightRoll : Rotation::None;
    return std::exchange(barrelRollPos, 2) == 3 ? Rotation::LeftRoll : Rotation::None;
}

}  // namespace adeda
