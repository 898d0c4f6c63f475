/*
 * Keeps the list of missions and takes one at a time through its run. MissionStarted makes a
 * mission current, clears the map, readies the player and then lets the MissionHandler spawn its
 * teams and begin; MissionEnded lets it end, shows the result and puts the markers back. In
 * between, the player's hits, flips and jumps go to currentMission, and no further when there is
 * none. This state is static and needs no component; only the start and end sounds need self.
 */
#include "missions/mission_manager.h"

#include <ranges>

#include "core/sound/sound_handler.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "missions/mission_handler.h"
#include "missions/mission_starter.h"
#include "races/navigation/player_gps_handler.h"
#include "races/race_manager.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/screens/moo_eval.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object_manager.h"

namespace adeda {

ADEDA_COMPONENT(MissionManager);

namespace {

using Sounds = SoundHandler::Sounds;

constexpr float kCameraBehind = 10;  // m
constexpr float kCameraAbove = 4;
constexpr float kRollingStart = 5;  // m/s

void clearMarkers() {
    if (MinimapManager::Instance) MinimapManager::Instance->ClearAllMarkers();
}

void readyPlayer(Motorcycle_Controller& player) {
    const SceneObject& vehicle = player.object();
    if (CamSmoothFollow::self) {
        SceneObject& camera = CamSmoothFollow::self->object();
        // A vehicle at the origin with forward (0, 0, 1) gets the camera at (0, 4, -10).
        camera.setPosition(vehicle.position() - vehicle.forward() * kCameraBehind + kUp * kCameraAbove);
        camera.lookAt(vehicle.position());
    }
    if (player.body) {
        player.body->setVelocity(vehicle.forward() * kRollingStart);
        player.body->setAngularVelocity(kZero);
    }
    player.nativeRestore();
}

/// Every run finds the end point where the first one did.
void placeEndPoint(MissionHandler& mission) {
    const Handle<SceneObject> end = mission.endObject;
    if (!end) return;
    // The exchange gives false on the first run only, where the pose is stored; later runs skip
    // this block and restore it.
    if (!std::exchange(mission.hasCachedEndPoints, true)) {
        mission.cachedEndPos = end->position();
        mission.cachedEndEulers = end->eulerAngles();
        return;
    }
    // Detached first, so that a parent gained during the last run can't carry the end point along.
    end->setParent(nullptr);
    end->setPose(mission.cachedEndPos, fromEuler(mission.cachedEndEulers));
}

}  // namespace

void MissionManager::onCreate() {
    // The first component keeps the role; a later one returns before it could wipe the missions
    // already registered.
    if (self) return;
    self = this;
    ClearMissions();
}

void MissionManager::RegisterMission(Handle<MissionHandler> inMission) {
    if (!inMission) return;
    // A second entry would give the mission two markers and have ClearMissions destroy it twice.
    if (holds(missionList, inMission)) {
        return log::error("MissionManager::RegisterMission- Duplicate Mission " + inMission->name());
    }
    missionList.push_back(inMission);
    inMission->addMarker();
}

void MissionManager::ClearMissions() {
    clearMarkers();
    for (const Handle<MissionHandler> mission : missionList | std::views::reverse) {
        if (mission) destroy(mission->object());
    }
    missionList.clear();
    // The current mission may be among those just destroyed, so the notify methods must find none.
    currentMission = nullptr;
}

void MissionManager::UpdateMissions(bool missionStarted, bool missionEnded) {
    if (missionStarted || missionEnded) clearMarkers();
    // A start must pass false for missionEnded, which defaults to true, or the markers would come
    // straight back.
    if (!missionEnded) return;
    for (const Handle<MissionHandler> mission : missionList) {
        if (mission) mission->addMarker();
    }
}

void MissionManager::MissionStarted(Handle<MissionHandler> inMission, bool isRetry) {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!inMission || !player) return log::error("A mission can only start with the player in a vehicle");

    CObjectManager::ResetTraffic();
    currentMission = inMission;
    lastMission = inMission;
    // A race clears lastMission in the same way, so the result card finds only the latest event.
    RaceManager::lastRace = nullptr;
    // Must come before setupChase, whose updateMarkers puts the teams on the map; clearing later
    // would wipe them.
    UpdateMissions(true, false);
    if (PlayerGPSHandler::self) PlayerGPSHandler::self->beginMission(inMission);
    readyPlayer(*player);
    placeEndPoint(*inMission);

    inMission->setupChase(isRetry);
    Moo_MissionStart::show();
    inMission->begin();
    MissionStarter::SetCurrent(inMission->person, inMission);
    if (self) SoundHandler::playClip(inMission->playBell ? Sounds::alarmbell : Sounds::police_garbled);
}

void MissionManager::MissionEnded(Handle<MissionHandler> inMission, bool wasCancelled) {
    // A second call does nothing, because the first leaves currentMission empty.
    if (!currentMission) return;
    currentMission->repatriateSubs();
    currentMission->end(wasCancelled);
    if (MissionStarter::self) MissionStarter::self->hideGO();
    Moo_MissionStart::close();
    Moo_Eval::show();
    if (PlayerGPSHandler::self) PlayerGPSHandler::self->endMission(inMission);
    UpdateMissions(false, true);
    currentMission = nullptr;

    if (!self) return;
    if (self->doTaxiSounds) SoundHandler::playClip(wasCancelled ? Sounds::toobad : Sounds::thanks);
    if (self->doPoliceSounds)
        SoundHandler::playClip(wasCancelled ? Sounds::police_doitnow : Sounds::police_thanks);
}

void MissionManager::cancelMission() {
    MissionEnded(currentMission, true);
}

bool MissionManager::notifyHit(Handle<Motorcycle_Controller> ownController, const Collision& inCollision) {
    return !currentMission || currentMission->notifyHit(ownController, inCollision);
}

void MissionManager::notifyFlip() {
    if (currentMission) currentMission->notifyFlip();
}

void MissionManager::notifyBigJump() {
    if (currentMission) currentMission->notifyBigJump();
}

void MissionManager::notifyHello() {
    if (currentMission) currentMission->notifyHello();
}

void MissionManager::notifyDamage() {
    if (currentMission) currentMission->notifyDamage();
}

}  // namespace adeda
