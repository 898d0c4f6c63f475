/*
 * Answers what reaches a vehicle from outside: restores, camera changes, entry into a race, broken
 * parts, mission arrows and its minimap marker. Restores and camera changes are passed on to
 * _carMain and _bikeControl, whichever is there. makeCompetitor prepares the vehicle for a race
 * and creates the spawn points first, since the race marker hangs on one of them. breakableParts
 * links the vehicle to its parts: registerBreakable fills it, notifyBreakage breaks what is in it
 * and nativeRestore puts it back. myMarkerId connects addMarker with updateMarker, and -1 means
 * there is no marker to move.
 */
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/carkit/car_controller.h"
#include "engine/carkit/car_damage.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/screens/moo_eval.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/car_main.h"
#include "vehicles/effects/boost_trail.h"
#include "vehicles/effects/wheel_trail.h"
#include "vehicles/effects/wind_trail.h"
#include "vehicles/markers/car_hud.h"
#include "vehicles/markers/team_arrow.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/parts/monitor_joint.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

constexpr Vec3 kAboveRoof{0, 1.4f, 0};
constexpr Vec3 kBehindTail{0, 0, -3};
constexpr Vec3 kWindTrailOffset{0, 0.8f, -2.6f};
constexpr auto kVehicleMarker = MinimapManager::MarkerType::ng_tex_4star_fourstar;

Handle<MissionHandler> currentChase() {
    // A mission that is not a chase gives null as well, so callers can use the result as the test
    // for chase rules.
    const Handle<MissionHandler> mission = MissionManager::currentMission;
    return mission && mission->chaseMode ? mission : nullptr;
}

void showArrow(Handle<TeamArrow> arrow, bool shown) {
    if (arrow) arrow->object().setActive(shown);
}

}  // namespace

void Motorcycle_Controller::nativeRestore() {
    if (disableRestore) return;
    if (_carMain) _carMain->resetValues();
    setValues(1, 0, 0, 0);

    if (const Handle<RaceHandler> race = RaceManager::currentRace; race && competitor) {
        if (!isAI && !race->isCountingDown()) {
            for (const char* line : {"", "", "GO!"}) Instructor::flash(line);
        }
        // In a race the restore goes through the competitor. Without a race or a competitor, the
        // car or bike is reset directly.
        competitor->doUnstick(true, false);
        if (_vDamage) _vDamage->repair();
    } else {
        if (_carMain) _carMain->resetVehicle(false);
        if (_bikeControl) _bikeControl->Reload();
    }
    // The loop runs over a copy, so a call that changes breakableParts cannot upset the iteration.
    // notifyBreakage does the same.
    for (const Handle<MonitorJoint> part : std::vector(breakableParts)) {
        if (part) part->restoreSelf();
    }
}

void Motorcycle_Controller::sendToCamera(bool instant) {
    getSubParts();
    if (_bikeControl) _bikeControl->sendToCamera();
    if (_carMain) _carMain->sendToCamera();
    // The flag has to be set before the check below, which otherwise would have no new target to
    // find.
    CamSmoothFollow::setNewTargetFlag();
    if (instant && CamSmoothFollow::self) CamSmoothFollow::self->checkForNewTarget();
}

// Races

void Motorcycle_Controller::makeCompetitor(int racerID, int charID) {
    getSubParts();
    foldWings();
    // Each point is made only where none is set, so existing ones are kept and a second call adds
    // no duplicates.
    if (!weapon_spawn_point) weapon_spawn_point = addSub("weapon_spawn", kAboveRoof);
    if (!weapon_spawn_point_rear) weapon_spawn_point_rear = addSub("weapon_spawn_rear", kBehindTail);
    if (!hud_spawn_point) hud_spawn_point = addSub("hud_spawn", kBehindTail);
    // Marker and trails are added together with the competitor, once per vehicle. The init below
    // runs on every call, so a vehicle can be given new ids.
    if (!competitor) {
        competitor = object().add<Competitor>();
        addRaceMarker();
        addTrails();
    }
    competitor->init(racerID, charID);
}

Handle<SceneObject> Motorcycle_Controller::addSub(const std::string& inName, Vec3 inPos) {
    return object().addChild(inName, inPos);
}

void Motorcycle_Controller::addRaceMarker() {
    if (!VehicleManager::self) return;
    const Handle<SceneObject> marker = instantiate(VehicleManager::self->CarHudPrefab);
    hudObject = marker ? marker->get<CarHud>() : nullptr;
    if (!hudObject) return;
    hudObject->myController = this;
    hudObject->targObject = hud_spawn_point;
    // Uses hud_spawn_point without a check: makeCompetitor must have created it by now. The marker
    // takes over the point's position within its parent.
    marker->setLocalPose(hud_spawn_point->localPosition(), kNoRotation);
}

void Motorcycle_Controller::addTrails() {
    if (_vControl) {
        for (const auto& wheel : _vControl->wheels) WheelTrail::addTo(this, wheel.visual);
    }
    for (const Handle<SceneObject> anchor : {trailLeft, trailRight}) {
        if (anchor) BoostTrail::addTo(this, anchor);
    }
    WindTrail::addTo(this, object(), kWindTrailOffset);
}

void Motorcycle_Controller::registerBreakable(Handle<MonitorJoint> inJoint) {
    // A part that registers again is not entered twice.
    if (!holds(breakableParts, inJoint)) breakableParts.push_back(inJoint);
}

void Motorcycle_Controller::notifyBreakage(Handle<MonitorJoint> /*inJoint*/) {
    // Outside a race the parts stay on, however hard the hit.
    if (!RaceManager::currentRace || !competitor) return;
    competitor->notifyBreakage(false);
    // The joint that reported is not singled out: one breakage sends off every registered part,
    // and those already broken ignore the call.
    for (const Handle<MonitorJoint> part : std::vector(breakableParts)) {
        if (part) part->breakSequence();
    }
}

// Missions

void Motorcycle_Controller::disableAI() {
    if (_carMain) _carMain->setEnabled(false);
    if (_bikeControl) _bikeControl->setEnabled(false);
}

void Motorcycle_Controller::setInitialArrowConditions() {
    _isBearer = false;
    if (const Handle<MissionHandler> chase = currentChase()) {
        // In a chase the first AI car shows teamArrow and the second otherTeamArrow, while other
        // cars show neither. Without both arrows nothing is changed. Outside a chase the choice
        // goes by isPlayerTeam, and a car that is not an AI has both hidden.
        if (!teamArrow || !otherTeamArrow) return;
        showArrow(teamArrow, isAI && chase->getFirstAICar().get() == this);
        showArrow(otherTeamArrow, isAI && chase->getSecondAICar().get() == this);
    } else {
        showArrow(otherTeamArrow, isAI && !isPlayerTeam);
        showArrow(teamArrow, isAI && isPlayerTeam);
    }
}

void Motorcycle_Controller::addMarker(bool isFriendly) {
    if (!MinimapManager::Instance) return;
    // In a chase the caller's wish is overruled: only the first AI car is marked as friendly.
    if (const Handle<MissionHandler> chase = currentChase())
        isFriendly = chase->getFirstAICar().get() == this;
    using enum MinimapManager::MarkerSprites;
    const auto sprite = isFriendly ? ng_tex_car_team : ng_tex_car_other;

    MinimapManager& map = *MinimapManager::Instance;
    myMarkerId = map.CreateMarker(kVehicleMarker, object().position());
    map.SetMarkerAlwaysVisible(kVehicleMarker, myMarkerId, true);
    map.SetMarkerRotateAway(kVehicleMarker, myMarkerId, false);
    map.SetMarkerRotateAwayOffScreen(kVehicleMarker, myMarkerId, false);
    map.SetMarkerSprite(kVehicleMarker, myMarkerId, sprite);
    map.SetMarkerOffScreenSprite(kVehicleMarker, myMarkerId, sprite);
}

void Motorcycle_Controller::updateMarker() {
    if (myMarkerId == -1 || !MinimapManager::Instance) return;
    MinimapManager& map = *MinimapManager::Instance;
    if (carHealth <= 0) {
        log::info("removing my marker");
        // The marker is shrunk to nothing instead of being deleted. With the id at -1, later calls
        // stop at the first test.
        map.SetMarkerScale(kVehicleMarker, myMarkerId, kZero);
        myMarkerId = -1;
    }
    if (Moo_Eval::doingEval || !map.MarkerIsValid(kVehicleMarker, myMarkerId)) return;
    map.SetMarkerLocation(kVehicleMarker, myMarkerId, object().position());
    // The player's own marker gets its position from here but not its heading.
    if (!isPlayerCar()) map.SetMarkerRotation(kVehicleMarker, myMarkerId, object().localEulerAngles().y);
}

void Motorcycle_Controller::onContactBegin(const Collision& collision) {
    if (!isBike) hitNotice.heard(this, collision);
}

}  // namespace adeda
