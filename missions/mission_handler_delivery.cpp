/*
 * Runs the contraband match between the player's team and the other one. teamHitTarget is the way
 * in: depending on the state, a touch picks the package up, delivers it or snatches it from the
 * bearer. makeBearer then aims both teams' shared targets, and deliver scores and either finishes
 * or sends everyone to the next pickup. Pickups and drop-offs share one index, taken from numWins,
 * which therefore moves on only at a delivery.
 */
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_target.h"
#include "missions/stunts/simple_bonus_handler.h"
#include "ui/menus/switches.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr double kTouchGrace = 1;  // s after the package has changed hands

void announce(std::initializer_list<std::string_view> lines, std::string_view banner) {
    Instructor::flashLines(lines);
    SimpleBonusHandler::justText(banner);
}

void announcePickup(const Motorcycle_Controller& vehicle) {
    if (!vehicle.isAI) {
        announce(
            {"", TT::realBlue("YOU") + " got the package!", TT::blue("        Get to the dropoff!        ")},
            "Get to the dropoff!");
    } else if (vehicle.isPlayerTeam) {
        announce({"", TT::realBlue("PARTNER ") + " got the contraband!", TT::blue("Protect them!")},
                 "Defend teammate!");
    } else {
        announce({"", MissionHandler::otherTeamName + " got the contraband!", "Knock it off them!"},
                 "Knock it off them!");
    }
}

void announceSnatch(const Motorcycle_Controller& vehicle) {
    if (!vehicle.isAI) {
        announce({" ", TT::realBlue("YOU") + " have the package!", " Now " + TT::blue("Deliver it")},
                 "Deliver it!");
    } else if (vehicle.isPlayerTeam) {
        const char* praise = random::value() > 0.9f ? " (good lad!) " : " ";
        announce({" ", TT::realBlue("PARTNER") + " recovered the package!", praise}, "Deliver it!");
    } else {
        announce({"", MissionHandler::otherTeamName + " stole the package!", "Knock it off them!"},
                 "Recover it!");
    }
}

void rewardPlayer(Motorcycle_Controller& vehicle) {
    if (!vehicle.isAI) vehicle.useNos(false, true, false, false, false);
}

// Without a place the marker is still shown, wherever it last stood.
void showAt(Handle<SceneObject> marker, Handle<SceneObject> place) {
    if (marker && place) marker->setPosition(place->position());
    setShown(marker, true);
}

}  // namespace

// Wraps because the deliveries of both teams count: with three pickups the match can stand at 2:2,
// and the fifth package then uses index 4 % 3 = 1. The max() avoids a division by zero when there
// are no pickups and gives index 0.
int MissionHandler::modWins() const {
    return numWins % std::max(countOf(pickup_locations), 1);
}

// A team's target shows it where to go: to the package, to its drop-off, or onto the other team's bearer.
void MissionHandler::teamHitTarget(Handle<MissionTarget> inTarget,
                                   Handle<Motorcycle_Controller> inController) {
    if (chaseMode || !inTarget || !inController || time::now() <= lastStateChangeTime + kTouchGrace) return;
    SoundHandler::playClip(SoundHandler::Sounds::popcone);
    // Either target will do here, since both stand on the pickup.
    if (_currentState == MissionState::state_get_contraband) return pickUp(*inController);

    // A team's own target is the drop-off if it holds the package and the bearer if it doesn't, so
    // one test serves both delivery and theft. A partner of the bearer who reaches the drop-off
    // changes nothing.
    const bool isOwnTarget = inTarget->isFriendly == inController->isPlayerTeam;
    if (_currentState != MissionState::state_got_contraband || !temp_bearer || !isOwnTarget) return;
    if (inController == temp_bearer) return deliver();
    const bool isRival = inController->isPlayerTeam != temp_bearer->isPlayerTeam;
    if (isRival && inTarget->_targetController == temp_bearer && time::now() > lastSnagTime + kTouchGrace) {
        takeFromBearer(*inController);
    }
}

void MissionHandler::pickUp(Motorcycle_Controller& vehicle) {
    rewardPlayer(vehicle);
    announcePickup(vehicle);
    makeBearer(vehicle);
    setCurrentState(MissionState::state_got_contraband);
    setShown(dummy_contra, false);
    showAt(dummy_dropoff_friendly, elementOrEmpty(dropoffs_friendly, modWins()));
    showAt(dummy_dropoff_other, elementOrEmpty(dropoffs_others, modWins()));
}

void MissionHandler::takeFromBearer(Motorcycle_Controller& vehicle) {
    announceSnatch(vehicle);
    makeBearer(vehicle);
    // Restarting both clocks gives the new bearer a second in which the package can be neither
    // snatched back nor delivered.
    lastSnagTime = lastStateChangeTime = time::now();
}

void MissionHandler::makeBearer(Motorcycle_Controller& vehicle) {
    // The old flag is cleared first because the last bearer may also be the next one; in the other
    // order it would end up unflagged.
    if (temp_bearer) temp_bearer->setIsBearer(false);
    vehicle.setIsBearer(true);
    temp_bearer = vehicle;

    updateMarkers();
    if (vehicle.isPlayerTeam) {
        playerTarget->setTarget(elementOrEmpty(dropoffs_friendly, modWins()));
        aiTarget->setTarget(vehicle.object(), true);
    } else {
        playerTarget->setTarget(vehicle.object(), true);
        aiTarget->setTarget(elementOrEmpty(dropoffs_others, modWins()));
    }
    updateTargets();
}

void MissionHandler::deliver() {
    const int scoreToWin = countOf(pickup_locations);
    if (temp_bearer->isPlayerTeam) {
        Instructor::flashAlone(playerTeamName + " +1!");
        // The prompt for another package is left out on the winning point.
        if (++playerScore < scoreToWin) SimpleBonusHandler::justText("Well done, next one!");
        rewardPlayer(*temp_bearer);
    } else {
        announce({"", otherTeamName + " +1!", "Get the next package!"}, "Get the next package!");
        ++enemyScore;
    }
    // Counted before sendTargetsToPickup reads modWins, so that the next package comes from the
    // next pickup.
    ++numWins;
    temp_bearer->setIsBearer(false);
    setCurrentState(MissionState::state_get_contraband);

    if (enemyScore >= scoreToWin) {
        notifyOthersFinishedFirst();
        notifyTimeRanOut();
        notifyDamage();
    }
    if (std::max(playerScore, enemyScore) >= scoreToWin) return finish();
    sendTargetsToPickup();
}

void MissionHandler::sendTargetsToPickup() {
    const Handle<SceneObject> pickup = elementOrEmpty(pickup_locations, modWins());
    updateMarkers();
    playerTarget->setTarget(pickup);
    aiTarget->setTarget(pickup);
    updateTargets();
    showAt(dummy_contra, pickup);
    setShown(dummy_dropoff_friendly, false);
    setShown(dummy_dropoff_other, false);
}

}  // namespace adeda
