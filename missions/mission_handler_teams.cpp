/*
 * Puts both teams on the road for a run and takes them off again. setupChase resets the scores,
 * has spawnStuff fill friendlies and others, then frames the camera and aims the targets, in that
 * order because the later steps look up the spawned vehicles. Computer drivers hold their team's
 * target as overrideTarget, so moving playerTarget or aiTarget steers a whole team once
 * updateTargets has told its drivers. The player's own vehicle comes first in friendlies and is
 * spared when the teams are destroyed.
 */
#include <ranges>

#include "core/game_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/carkit/car_controller.h"
#include "engine/carkit/car_damage.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "missions/mission_handler.h"
#include "missions/mission_starter.h"
#include "missions/mission_target.h"
#include "races/navigation/ai_gps_handler.h"
#include "races/navigation/ai_handler.h"
#include "ui/menus/switches.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/parts/police_sirens.h"
#include "vehicles/vehicle_manager.h"
#include "world/traffic/c_vehicle.h"

namespace adeda {
namespace {

void putOnStart(Motorcycle_Controller& vehicle, const SceneObject& start, Handle<MissionTarget> target) {
    vehicle.object().setPose(start.position(), start.rotation());
    if (const Handle<AIHandler> driver = vehicle.get<AIHandler>()) driver->overrideTarget = target;
    vehicle.object().setActive(true);
    vehicle.setInitialArrowConditions();
}

// Each part is looked up on its own, so the same steps serve cars and bikes, and a missing part is
// passed over.
void handToComputer(SceneObject& vehicle, bool isFriendly) {
    if (const auto input = vehicle.get<CarMain>()) input->setEnabled(false);
    // The player's brake pedal is all or nothing; a computer doses it.
    if (const auto car = vehicle.get<CarController>()) car->fullBrakeInput = 1;
    if (const auto bike = vehicle.get<BikeControl>()) bike->isAI = true;
    if (const auto driver = vehicle.get<AIHandler>()) {
        driver->playerTeam = isFriendly;
        driver->setEnabled(true);
    }
    if (const auto routeLine = vehicle.get<AIGPSHandler>()) routeLine->setEnabled(true);
    if (const auto worldObject = vehicle.get<CVehicle>()) {
        worldObject->updateFromSwitch = true;
        worldObject->setEnabled(true);
    }
}

void destroyVehicles(std::span<const Handle<Motorcycle_Controller>> vehicles) {
    for (const Handle<Motorcycle_Controller> vehicle : vehicles | std::views::reverse) {
        if (vehicle) destroyNow(vehicle->object());
    }
}

}  // namespace

void MissionHandler::setupChase(bool isRetry) {
    playerScore = enemyScore = numWins = 0;
    // During the intro notifyHit ignores collisions, so vehicles that touch while being placed
    // lose no health.
    setCurrentState(MissionState::state_intro);
    if (const auto sirens = policeSirens::Instance; sirens && !sirens->moop_enabled) sirens->ToggleSirens();
    spawnStuff(isRetry);
    frameIntroShot();
    aimTargetsAtStart();
    GameManager::Instance->hideAllPrefabs();
}

void MissionHandler::frameIntroShot() const {
    const Handle<CameraSwitch> views = CameraSwitch::Instance;
    if (views && !views->onSecondCamera()) views->doCameraSwitch(false);
    if (introFixedCamera) return CamSmoothFollow::doIntro(camPosTarget, camPosTarget);
    if (const Handle<Motorcycle_Controller> rival = getFirstAICar()) {
        rival->sendToCamera(false);
        CamSmoothFollow::rigidBodyOverride = rival->body;
    }
}

void MissionHandler::aimTargetsAtStart() {
    if (chaseMode) {
        setShown(dummy_contra, false);
        updateMarkers();
        // The chase begins with the first rival; stopCaughtQuarries moves the target on if that
        // one is caught first.
        if (const auto quarry = getFirstAICar()) playerTarget->setTarget(quarry->object(), false, false);
        updateTargets();
    } else {
        sendTargetsToPickup();
    }
    for (const Handle<MissionTarget> target : {playerTarget, aiTarget}) {
        if (const Handle<Renderer> renderer = target->get<Renderer>()) renderer->setEnabled(!chaseMode);
        setShown(target, true);
    }
}

// Fills the team lists from the start points. The player's vehicle must exist, which
// MissionStarted checks before it calls setupChase.
void MissionHandler::spawnStuff(bool isRetry) {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!isRetry) {
        player->isInTeam = true;
        player->isPlayerTeam = true;
        deSpawn();
    }
    if (const Handle<CarDamage> damage = player->get<CarDamage>()) damage->repair();
    friendlies.clear();
    others.clear();

    for (const Handle<SceneObject> start : starts_friendly) {
        // The player goes in on the first pass even when that start is missing, so index 0 is the
        // player's and later starts are for spawned partners. deSpawn relies on this when it
        // spares the first entry.
        const bool isPlayers = friendlies.empty();
        if (!start && !isPlayers) {
            log::warning("{}: a start of the player's team is missing; nobody rides from it", name());
            continue;
        }
        const Handle<Motorcycle_Controller> vehicle = isPlayers ? player : spawnVehicle(true);
        if (!vehicle) continue;
        friendlies.push_back(vehicle);
        if (!start) {
            log::warning("{}: the player's start is missing; the player sets off from where they are",
                         name());
            continue;
        }
        putOnStart(*vehicle, *start, playerTarget);
        // For the player this replaces the rolling start given by readyPlayer with a speed of 1
        // along the start's direction.
        if (vehicle->body) vehicle->body->setVelocity(start->forward());
    }
    for (const Handle<SceneObject> start : starts_other) {
        if (!start) {
            log::warning("{}: a start of the other team is missing; nobody rides from it", name());
            continue;
        }
        if (const Handle<Motorcycle_Controller> vehicle = spawnVehicle(false)) {
            others.push_back(vehicle);
            putOnStart(*vehicle, *start, aiTarget);
        }
    }
}

// Both teams drive the player's model.
Handle<Motorcycle_Controller> MissionHandler::spawnVehicle(bool isFriendly) {
    const Handle<SceneObject> copy = VehicleManager::testSpawn();
    const Handle<Motorcycle_Controller> vehicle = copy ? copy->get<Motorcycle_Controller>() : nullptr;
    if (!vehicle) {
        log::error("{}: no vehicle could be spawned for a team", name());
        // A copy without a controller can't go into a team list, so deSpawn would have no way to
        // remove it later.
        if (copy) destroyNow(copy);
        return {};
    }
    // isAI makes the vehicle one that the player can ram in a chase. The two team flags keep it
    // from counting as traffic and tell whose target it serves.
    vehicle->isAI = true;
    vehicle->foldWings();
    vehicle->isInTeam = true;
    vehicle->isPlayerTeam = isFriendly;
    handToComputer(*copy, isFriendly);
    vehicle->getSubParts();
    copy->setName((isFriendly ? "xF_" : "xO_") + copy->name());
    return vehicle;
}

void MissionHandler::deSpawn() {
    if (MissionStarter::self) MissionStarter::self->hideGO();
    // The first entry is the player's vehicle and must survive. The test comes first because
    // subspan(1) is undefined on an empty span.
    if (!friendlies.empty()) destroyVehicles(std::span(friendlies).subspan(1));
    destroyVehicles(others);
    friendlies.clear();
    others.clear();
}

// Failed spawns leave no gap in others, so this is the first rival that did spawn, not necessarily
// the one from the first start.
Handle<Motorcycle_Controller> MissionHandler::getFirstAICar() const {
    return elementOrEmpty(others, 0);
}

Handle<Motorcycle_Controller> MissionHandler::getSecondAICar() const {
    return elementOrEmpty(others, 1);
}

// Wraps round: with three locations, point 4 is index 1. With none the index is 0 and the handle
// is empty.
Handle<SceneObject> MissionHandler::getChaseWaypoint(int inPoint) const {
    return elementOrEmpty(pickup_locations, inPoint % std::max(countOf(pickup_locations), 1));
}

void MissionHandler::updateMarkers() {
    if (!MinimapManager::Instance) return;
    MinimapManager::Instance->ClearMarkers(MinimapManager::MarkerType::ng_tex_4star_fourstar);
    for (const Handle<Motorcycle_Controller> partner : friendlies) {
        if (partner && partner->isAI) partner->addMarker(true);
    }
    for (const Handle<Motorcycle_Controller> rival : others) {
        if (rival) rival->addMarker(false);
    }
}

void MissionHandler::updateTargets() {
    // Targets are moved in place, so a driver's overrideTarget handle looks unchanged; this call
    // is what tells it that the target has moved. The player's vehicle is skipped, as isAI is
    // false there.
    const auto replan = [](Handle<Motorcycle_Controller> vehicle) {
        const Handle<AIHandler> driver = vehicle && vehicle->isAI ? vehicle->get<AIHandler>() : nullptr;
        if (driver) driver->setUpdateReason(AIHandler::reasonType::targetMoved);
    };
    std::ranges::for_each(friendlies, replan);
    std::ranges::for_each(others, replan);
}

}  // namespace adeda
