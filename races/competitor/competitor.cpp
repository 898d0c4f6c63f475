/*
 * Ties a competitor to its vehicle and drives it through a race. init fetches the controller,
 * picks the first waypoint and sizes the caches; onPhysicsStep then runs steering, controls,
 * weapons, position and unsticking in turn and reports the distance to RaceManager. onFrame
 * handles what follows the display rate, most of it for the player alone. Both do nothing until
 * there is a race and init has set myController. Opponents also read the player's distance cache,
 * by their own myID, to switch off details that are too far away to matter.
 */
#include "races/competitor/competitor.h"

#include "core/frame_ticker.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/carkit/car_audio.h"
#include "engine/carkit/car_controller.h"
#include "engine/carkit/car_visuals.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {

ADEDA_COMPONENT(Competitor);

namespace {

constexpr float kDetailRange = 120;  // m from the player
// The smaller the ratio, the more lock is left at speed.
constexpr float kPlayerSteeringRatio = 0.5f;
constexpr float kDriftSteeringRatio = 0.25f;
constexpr float kOpponentSteeringRatio = 0.1f;

}  // namespace

void Competitor::init(int inID, int inCharacter) {
    FrameTicker::doTutorial(FrameTicker::defaultScale);
    myID = inID;
    myCharacter = inCharacter;
    myController = get<Motorcycle_Controller>();
    myHud = myController->hudObject;
    weapon_spawn_point = myController->weapon_spawn_point;
    weapon_spawn_point_rear = myController->weapon_spawn_point_rear;
    source_weapon = object().add<AudioSource>();
    updateOffset();

    currentID = -1;
    setTargetID(0);
    switchedPlayerControls = false;
    if (const auto race = RaceManager::currentRace) {
        currentWaypoint = race->getClosestWaypoint(position(), 0, 0, Lane::loc_either);
        nextWaypoint = nullptr;
        if (!currentWaypoint) log::error("Race {} has no waypoints", race->myName);
        findNextWaypoint(false, true);
    }
    _startTime = time::now();
    if (doDebug) log::info("init done");

    // Only the first init records the motor's performance, so a value changed during a race can't
    // replace the original when init runs again.
    if (!std::exchange(racingModified, true)) originalMotorPerformance = myController->motorPerformance();
    // One entry for each possible competitor, indexed by myID; -1 and null stand for not measured
    // yet.
    cachedVehicleDistances.assign(RaceManager::MAX_COMPETITORS, -1);
    cachedVehicleAngles.assign(RaceManager::MAX_COMPETITORS, -1);
    cachedVehicleTransforms.assign(RaceManager::MAX_COMPETITORS, nullptr);
    if (RaceManager::isFirstRace()) myController->setBoostFuel(0);
    findHideyBits();
    vehicleAudio = get<CarAudio>();
    // Must follow the assignments of myID and myController, which isPlayerVehicle reads.
    if (isPlayerVehicle()) playerPercentFinished = 0;
}

// Collects the renderers of the wheels and the steering wheel for showDetailNearPlayer. Without a
// CarController it collects nothing, not even the steering wheel.
void Competitor::findHideyBits() {
    const auto addRendererOf = [this](Handle<SceneObject> part) {
        if (const auto renderer = part ? part->getInChildren<Renderer>() : nullptr)
            hideyBits.push_back(renderer);
    };
    const auto car = get<CarController>();
    if (!car) return;
    for (const auto& wheel : car->wheels) addRendererOf(wheel.visual);
    if (const auto visuals = get<CarVisuals>()) addRendererOf(visuals->steeringWheel);
}

void Competitor::onPhysicsStep() {
    if (!RaceManager::lastRace || !myController) return;
    applySteeringLimit();
    if (const auto player = playerCompetitor(); player && !isPlayerVehicle()) {
        // The cache holds squared distances, so the range is squared too: 120 m becomes 14400. An
        // entry still at -1 counts as near, which leaves the details on until a distance is known.
        nearPlayer = elementOrEmpty(player->cachedVehicleDistances, myID) < square(kDetailRange);
    }
    if (doDebug) makeBeacons();

    doControls();
    updateRandomWeapon(false);
    updateFlasing();
    updateCinematic();
    updateOffset();
    calculatePositionAndElasticity();
    updateUnstick();
    if (!isPlayerVehicle()) showDetailNearPlayer();

    // Reported last, after this step's controls and position updates.
    RaceManager::registerDistanceForCompetitor(myID, weightedDistance());
    ++_fixedFrameCount;
    timeSinceUntick += time::kPhysicsStep;
}

void Competitor::onFrame() {
    if (!RaceManager::lastRace || !myController) return;
    dumpPeakVelocity();
    if (!isPlayerVehicle()) return;
    updateSlowTime();
    updateTutorial();
}

// Set anew in each physics step, because drifting can begin or end at any time. Opponents are
// always limited, with a ratio of 0.1; the player gets 0.5, or 0.25 in a drift, and no limit at
// all with accelerometer controls.
void Competitor::applySteeringLimit() {
    const auto car = myController->_vControl;
    if (!car) return;
    const bool isPlayer = isPlayerVehicle();
    const float playerRatio = myController->drifting ? kDriftSteeringRatio : kPlayerSteeringRatio;
    car->steerLimit = !isPlayer || !CarMain::accelerometerControls;
    car->steerLimitRatio = isPlayer ? playerRatio : kOpponentSteeringRatio;
}

void Competitor::showDetailNearPlayer() {
    if (vehicleAudio) vehicleAudio->setEnabled(nearPlayer);
    for (const Handle<Renderer> renderer : hideyBits) {
        if (renderer) renderer->setEnabled(nearPlayer);
    }
}

void Competitor::makeBeacons() {
    if (!VehicleManager::self) return;
    // Called in each physics step while debugging; the null checks keep it to one beacon of each
    // kind.
    if (!beacon4) beacon4 = instantiate(VehicleManager::self->marker4Prefab);
    if (!beacon5) beacon5 = instantiate(VehicleManager::self->marker5Prefab);
}

bool Competitor::isPlayerVehicle() const {
    // An ID of 0 is not enough, since an AI can drive that vehicle too. Before init there is no
    // controller and the answer is false.
    return myID == 0 && myController && !myController->isAI;
}

// Null while there is no player car, so callers have to check the result.
Handle<Competitor> Competitor::playerCompetitor() {
    const auto car = Motorcycle_Controller::playerCar();
    return car ? car->competitor : nullptr;
}

Rigidbody& Competitor::body() const {
    // Falls back to the Rigidbody on this object. One of the two must exist, as the result is a
    // reference.
    return *(myController->body ? myController->body : get<Rigidbody>());
}

void Competitor::autoBoost() {
    myController->useNos(false, false, false, false, true);
}

Handle<Motorcycle_Controller> Competitor::getCar(int inCar) const {
    if (RaceManager::lastRace) return RaceManager::lastRace->getCar(inCar);
    log::info("No race in progress.");
    return {};
}

// Acts on the competitor of inController, not on this one; a vehicle without a competitor is left
// alone. The last parameter is ignored.
void Competitor::swl(Handle<Motorcycle_Controller> inController, int inWaypoint, int) {
    if (!inController || !inController->competitor) return;
    inController->competitor->setWaypoint(inWaypoint, 0, Lane::loc_either);
    inController->nativeRestore();
}

}  // namespace adeda
