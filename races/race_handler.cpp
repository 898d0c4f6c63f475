/*
 * Fills a race's grid and resets what a run counts. setup() removes the previous cars, then adds
 * one entry to spawnedCars for each start position, with the player in slot 0 and opponents
 * behind; begin() switches the scenery on, restarts the clock and notes the stars already held.
 * Since spawnedCars is read by slot, a car that fails to spawn still takes up an entry, and
 * readers must expect an empty handle.
 */
#include "races/race_handler.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "races/competitor/competitor.h"
#include "races/race_manager.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {

ADEDA_COMPONENT(RaceHandler);

namespace {

constexpr float kGridDrop = 0.2f;  // m

Handle<Motorcycle_Controller> templateForSlot(int slot) {
    if (!VehicleManager::self) return {};
    if (slot == 0) {
        const auto& catalogue = VehicleManager::self->availableVehicles;
        // The first race ignores the player's selection and takes the last vehicle: id 5 in a
        // catalogue of 6.
        const int id =
            RaceManager::isFirstRace() ? countOf(catalogue) - 1 : VehicleManager::selectedVehicle();
        return elementOrEmpty(catalogue, id);
    }
    const auto& opponents = VehicleManager::self->opponentVehicles;
    if (opponents.empty()) return {};
    // Characters beyond the list wrap round: character 7 with 5 opponent vehicles takes entry 2.
    // The check for an empty list must come first, as a remainder by zero is undefined.
    return opponents[RaceManager::getCharacterForCompetitor(slot) % countOf(opponents)];
}

void makeOpponent(Motorcycle_Controller& car) {
    car.isInTeam = true;
    car.isAI = true;
    car.isPlayerTeam = false;
    // BikeControl has an isAI flag of its own, which has to agree with the car's.
    if (const auto bike = car.get<BikeControl>()) bike->isAI = true;
    car.object().setName("XXX_" + car.name());
}

}  // namespace

void RaceHandler::setup(bool) {
    setTriggers(true, false);
    unClaimWaypoints();
    // Must come before the loop: cars still in the list would push the new ones out of their
    // slots.
    deSpawn();
    numAirtimeBoosts = numDriftBoosts = numNosBoosts = numTakedowns = 0;
    myState = RaceState::INIT;

    for (int slot = 0; slot < countOf(startPositions); ++slot) {
        const auto car = carForSlot(slot);
        spawnedCars.push_back(car);
        if (car) {
            putOnGrid(*car, slot);
        } else {
            log::error("NULL MC GENERATION ON ITER {} CHAR {}", slot,
                       RaceManager::getCharacterForCompetitor(slot));
        }
    }
}

Handle<Motorcycle_Controller> RaceHandler::carForSlot(int slot) const {
    // An existing player's car is put on the grid as it is; a new one is spawned only when there
    // is none.
    if (slot == 0 && Motorcycle_Controller::playerCar()) return Motorcycle_Controller::playerCar();
    const auto copy = VehicleManager::spawnAndEnableCar(templateForSlot(slot), true);
    return copy ? copy->get<Motorcycle_Controller>() : nullptr;
}

void RaceHandler::putOnGrid(Motorcycle_Controller& car, int slot) {
    placeOnGrid(car.object(), slot);
    car.makeCompetitor(slot, RaceManager::getCharacterForCompetitor(slot));
    car.competitor->m_AIEnabled = true;
    // In the first race the opponents are spawned and keep their slots but stay inactive, so the
    // player rides alone.
    car.object().setActive(slot == 0 || !RaceManager::isFirstRace());
    car.setInitialArrowConditions();
    // Taken after placeOnGrid(), so that the small push points along the start position's heading.
    if (const auto body = car.get<Rigidbody>()) body->setVelocity(car.object().forward());
    if (slot > 0) makeOpponent(car);
}

void RaceHandler::placeOnGrid(SceneObject& car, int slot) const {
    // A slot without a start position leaves the car where it stands.
    if (const auto start = elementOrEmpty(startPositions, slot)) {
        car.setPose(start->position() + kUp * kGridDrop, start->rotation());
    }
}

void RaceHandler::returnToGrid(Motorcycle_Controller& car, int slot) const {
    placeOnGrid(car.object(), slot);
    if (const auto body = car.get<Rigidbody>()) {
        // A new pose alone would leave the body its speed and spin, and the car would roll off the
        // grid.
        body->setVelocity(kZero);
        body->setAngularVelocity(kZero);
    }
}

void RaceHandler::begin() {
    if (!introPostarget) log::error("Set campostarget");
    RaceManager::hideOtherTriggers();
    // deSpawn(), which setup() calls, has switched these off.
    setTriggers(true, false);
    myState = RaceState::INIT;
    refreshStart();
    givenUp = false;
    didBreakage = false;
    // Noted before the run can award anything, so that stars held earlier can be told from those
    // it earns.
    for (int star = 0; star < countOf(stars_); ++star) starsAtStart_[star] = getStar(star);
    log::info("-----S1startend {} {}", starsAtStart_[0], starsEarned_[0]);
    starsEarned_ = {};
    log::info("-----S1startend {} {}", starsAtStart_[0], starsEarned_[0]);
}

void RaceHandler::deSpawn() {
    setTriggers(false, false);
    while (!spawnedCars.empty()) {
        // Entries of slots that got no car are only popped.
        if (const auto car = spawnedCars.back()) destroyNow(car->object());
        spawnedCars.pop_back();
    }
    myState = RaceState::INIT;
}

void RaceHandler::refreshStart() {
    startTime = time::now();
}

Handle<Motorcycle_Controller> RaceHandler::getCar(int inVal) const {
    if (!isIndexOf(inVal, spawnedCars)) log::error("Returning null car...");
    return elementOrEmpty(spawnedCars, inVal);
}

Handle<Motorcycle_Controller> RaceHandler::getFirstAICar() const {
    // Slot 0 is the player's, so the first opponent is in slot 1.
    return elementOrEmpty(spawnedCars, 1);
}

void RaceHandler::notifyDamage() {
    log::info("notifyDamage");
}

void RaceHandler::notifyBigJump() {
    log::info("notifyBigJump");
}

}  // namespace adeda
