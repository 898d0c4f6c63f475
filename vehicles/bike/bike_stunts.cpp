// Jumps, flips and rolls of the player's motorbike.
#include <utility>

#include "engine/physics/rigidbody.h"
#include "missions/stunts/simple_bonus_handler.h"
#include "ui/hud/mobile_hud_handler.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

// Passed to the bonus handler as the stunt's number. Rolls have no label of their own: reachRest
// books them under kFlips.
enum StuntLabel { kLongJump, kBigAir, kFlips };

/// A flip or roll is watched as a way from one rest to the other. A flip's rests are level and upright, and
/// level and upside down; a roll's are the two sides of upside down.
enum Phase { kNoPhase, kAtFirstRest, kAtSecondRest, kLeftFirstRest, kLeftSecondRest };

constexpr float kLongJumpFrom = 15;  // m
constexpr float kBigAirFrom = 8;     // m
constexpr float kNoseDownFrom = 35;  // degrees of pitch
constexpr float kNoseUpFrom = 270;
constexpr float kUpsideDownFrom = 140;  // degrees of roll
constexpr float kUpsideDownTo = 220;

// The two tests cannot both apply, since the first leaves a phase that the second does not match.
// kNoPhase stays as it is, so a turn whose start was not seen is never counted.
void leaveRest(int& phase) {
    if (phase == kAtFirstRest) phase = kLeftFirstRest;
    if (phase == kAtSecondRest) phase = kLeftSecondRest;
}

// Scores only on arrival from the opposite rest: kAtFirstRest, kLeftFirstRest, then kAtSecondRest
// gives one. Swinging back to the same rest gives none.
void reachRest(int& phase, Phase rest) {
    const Phase fromTheOther = rest == kAtFirstRest ? kLeftSecondRest : kLeftFirstRest;
    if (phase == fromTheOther) SimpleBonusHandler::Instance->registerJump(kFlips, 1);
    phase = rest;
}

}  // namespace

void BikeControl::checkStunts() {
    if (!simpleStunts || carResetCooldown > 0 || !SimpleBonusHandler::Instance || !myController) return;
    if (!std::exchange(gotLastPosition, true)) lastCarPosition = object().position();

    // A reset from the HUD counts as a landing, and so does being moved.
    const bool restored = std::exchange(mobileHUD_handler::pendingRestore, false) ||
                          SimpleBonusHandler::isTeleport(lastCarPosition, object().position());
    const bool flying = !restored && !myController->isGrounded();
    trackLongJump(flying);
    flying ? trackBigAir() : land();
    // Flips go first: they use the flipped flag from the previous call, and they clear
    // barrelRollPos before the roll is judged. A flip also swings the roll angle through upside
    // down, and would otherwise score as a roll too.
    trackFlips(restored);
    trackRolls(restored);
    lastCarPosition = object().position();
}

// Sums level distance only, so height adds nothing. At 15 m the jump is still unscored; beyond
// that each call reports the new total, and landing closes it.
void BikeControl::trackLongJump(bool flying) {
    if (flying && length(body_->velocity()) > 0.01f) {
        jumpDistanceTimer += length(flattened(object().position() - lastCarPosition));
        jumpStuntActive = jumpDistanceTimer > kLongJumpFrom;
        if (jumpStuntActive) SimpleBonusHandler::Instance->registerJump(kLongJump, jumpDistanceTimer);
        return;
    }
    if (std::exchange(jumpStuntActive, false)) SimpleBonusHandler::Instance->finishedJump(kLongJump);
    jumpDistanceTimer = 0;
}

void BikeControl::trackBigAir() {
    justInAir = true;
    const float height = object().position().y - jumpStartHeight;
    // Once set, this holds until land(), so the stunt goes on while the bike drops below 8 m.
    // Height is measured from jumpStartHeight, which land() renews on each call on the ground.
    if (height > kBigAirFrom || highestJumpHeight > kBigAirFrom) highJumpActive = true;
    if (!highJumpActive) return;
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (height > highestJumpHeight || (player && player->canFly)) highestJumpHeight = height;
    SimpleBonusHandler::Instance->registerJump(kBigAir, highestJumpHeight);
}

void BikeControl::land() {
    if (std::exchange(highJumpActive, false)) SimpleBonusHandler::Instance->finishedJump(kBigAir);
    jumpStartHeight = object().position().y;
    highestJumpHeight = 0;
    if (std::exchange(justInAir, false)) SimpleBonusHandler::Instance->finishedJump(kFlips);
}

void BikeControl::trackFlips(bool restored) {
    if (restored) flipPos = kNoPhase;
    const float pitch = object().eulerAngles().x;
    // Level means a pitch of 0 to 35 or 270 to 360, so 40 leaves the rest while 300 does not. Just
    // after a restore, a raised nose counts only if the bike was upside down.
    const bool level = pitch < kNoseDownFrom || (pitch >= kNoseUpFrom && (flipped || !restored));
    if (level) {
        reachRest(flipPos, flipped ? kAtSecondRest : kAtFirstRest);
    } else {
        barrelRollPos = kNoPhase;
        leaveRest(flipPos);
    }
}

void BikeControl::trackRolls(bool restored) {
    if (restored) barrelRollPos = kNoPhase;
    const float roll = object().eulerAngles().z;
    // Below 140 is the first rest and above 220 the second. A roll of 100, then 180, then 230
    // therefore scores once, while crossing from 350 to 10 scores nothing, as it never left a
    // rest.
    flipped = roll >= kUpsideDownFrom && roll <= kUpsideDownTo;
    if (flipped) {
        leaveRest(barrelRollPos);
    } else {
        reachRest(barrelRollPos, roll < kUpsideDownFrom ? kAtFirstRest : kAtSecondRest);
    }
}

}  // namespace adeda
