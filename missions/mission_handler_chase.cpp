/*
 * Wears down the rivals in a chase and tells traffic hits from other bumps. notifyHit judges each
 * collision and passes a player's hit on a rival to ram(), which lowers carHealth; on the blow
 * that empties it, stopCaughtQuarries halts that rival. The run finishes when neither rival is at
 * large.
 */
#include "engine/base/log.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_target.h"
#include "vehicles/motorcycle_controller.h"
#include "world/traffic/c_vehicle.h"

namespace adeda {
namespace {

// Health lost for each m/s of a ram.
constexpr float kBikeDamage = 0.064f;
constexpr float kCarDamage = 0.024f;

bool isAtLarge(Handle<Motorcycle_Controller> quarry) {
    return quarry && quarry->carHealth > 0;
}

}  // namespace

bool MissionHandler::notifyHit(Handle<Motorcycle_Controller> ownController, const Collision& inCollision) {
    if (_currentState == MissionState::state_disabled || _currentState == MissionState::state_intro)
        return false;
    if (!ownController || !inCollision.collider) return false;
    SceneObject& other = inCollision.collider->object();
    const Handle<Motorcycle_Controller> hitter = Motorcycle_Controller::getMCFromParent(other);

    if (ownController->isAI) {
        // Health belongs to the chase: in a delivery the teams jostle for the package without harm.
        if (!chaseMode || !hitter || hitter->isAI) return false;
        ram(*ownController, length(inCollision.relativeVelocity));
        return true;
    }
    // Team vehicles are ruled out first: handToComputer enables a CVehicle on them too, so they
    // would otherwise count as traffic.
    const bool isTraffic = !(hitter && hitter->isInTeam) && other.getInParents<CVehicle>();
    if (isTraffic) notifyHitTraffic();
    return isTraffic;
}

void MissionHandler::ram(Motorcycle_Controller& victim, float speed) {
    const bool wasAtLarge = victim.carHealth > 0;
    // A bike at 0.5 rammed at 10 m/s loses 0.64 and is held at 0, not at -0.14.
    victim.carHealth = std::max(0.0f, victim.carHealth - speed * (victim.isBike ? kBikeDamage : kCarDamage));
    if (victim.carHealth > 0) return;
    if (wasAtLarge) {
        log::info("Triggered - " + name());
        stopCaughtQuarries();
    }
    if (!isAtLarge(getFirstAICar()) && !isAtLarge(getSecondAICar())) finish();
}

void MissionHandler::stopCaughtQuarries() {
    const Handle<Motorcycle_Controller> blue = getFirstAICar();
    const Handle<Motorcycle_Controller> red = getSecondAICar();
    if (blue && !isAtLarge(blue)) {
        blue->disableAI();
        if (isAtLarge(red)) {
            playerTarget->setTarget(red->object(), false, false);
            Instructor::flashLines({"Blue Caught!", "Now catch Red!"});
        }
    }
    // No new target is set here: while blue is at large, the player's target is still on it from
    // the start of the chase.
    if (red && !isAtLarge(red)) {
        red->disableAI();
        if (isAtLarge(blue)) Instructor::flashLines({"Red Caught!", "Now catch Blue!"});
    }
}

}  // namespace adeda
