/*
 * Keeps the vehicle catalogue, remembers the chosen vehicle, spawns copies and decides what is
 * unlocked. onCreate() has to run first: it turns the template roots into hubs and sets `self`,
 * through which the static functions reach the list. Before that they fall back to a default, a
 * refusal or an error text. The unlock test and the unlock text draw on the same progress
 * counters.
 */
#include "vehicles/vehicle_manager.h"

#include <utility>

#include "core/level_manager.h"
#include "core/object_hide.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "missions/collecty_coin.h"
#include "missions/instructor.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(VehicleManager);

namespace {

using Unlock = Motorcycle_Controller::UNLOCKTYPE;
using Vehicle = Handle<Motorcycle_Controller>;

constexpr const char* kSelectedKey = "cached_vehicle_id";

void appendHubs(const std::vector<Handle<SceneObject>>& templates, std::vector<Vehicle>& hubs) {
    for (const Handle<SceneObject> root : templates) {
        // An empty root still takes a slot, as null, so that the ids after it keep matching the
        // order of the templates.
        hubs.push_back(root ? root->get<Motorcycle_Controller>() : nullptr);
    }
}

/// How far the player has come by that measure; -1 for one that is unknown.
int progress(Unlock type) {
    switch (type) {
        case Unlock::ALWAYS: return 0;
        // Fractions are dropped, so 999.9 m does not yet meet a goal of 1000.
        case Unlock::DISTANCE: return truncateToInt(Instructor::distanceDriven());
        case Unlock::NOS: return CollectyCoin::getNumCollectedCoins(0);
        case Unlock::NOSBLUE: return CollectyCoin::getNumCollectedCoins(1);
        case Unlock::NOSRED: return CollectyCoin::getNumCollectedCoins(2);
        case Unlock::NOSGREEN: return CollectyCoin::getNumCollectedCoins(3);
        case Unlock::NOSBLACK: return CollectyCoin::getNumCollectedCoins(4);
        case Unlock::STARS: return LevelManager::refreshRaceStars();
    }
    // Below any goal of zero or more, so a vehicle with an unknown type stays locked.
    return -1;
}

std::string tally(const std::string& have, int goal) {
    return "(" + have + "/" + TT::blue(goal) + ")";
}

// `colour` brings the spaces around the word with it, which is why the plain package passes a
// single space rather than an empty text.
std::string packageGoal(const std::string& colour, Unlock type, int goal) {
    return "Collect " + TT::blue(goal) + colour + "packages to unlock. " +
           tally(TT::blue(progress(type)), goal);
}

std::string distanceGoal(int metres) {
    // Up to two decimals, with a zero before the point: "0" and "0.5" rather than nothing and ".5".
    const std::string driven = text::number(Instructor::distanceDriven() / 1000, "0.##");
    // The goal is cut to whole kilometres while the distance driven keeps up to two decimals: a
    // goal of 5000 with 1234 m driven reads 1.23/5.
    return "Drive " + TT::blue(metres / 1000) + "km to unlock! " + tally(TT::blue(driven), metres / 1000);
}

std::string starGoal(int goal) {
    return "Earn " + TT::blue(goal) + TT::yellow(goal == 1 ? " star" : " stars") + ":star: to unlock. " +
           tally(TT::blue(progress(Unlock::STARS)), goal);
}

}  // namespace

void VehicleManager::onCreate() {
    self = this;
    // The template lists are emptied as they are read, so running this again would add nothing.
    // The hubs go behind any entries that the lists already hold.
    appendHubs(std::exchange(availableTemplates, {}), availableVehicles);
    appendHubs(std::exchange(opponentTemplates, {}), opponentVehicles);
}

int VehicleManager::selectedVehicle() {
    const int id = prefs::getInt(kSelectedKey, 0);
    // Without a catalogue there is no upper end to check against, so only negative ids are turned
    // into 0.
    return id < 0 || (self && !isIndexOf(id, self->availableVehicles)) ? 0 : id;
}

// The id is stored unchecked, as selectedVehicle() does the range check on reading. RaceManager is
// told only once it is initialised; the preference is written in either case.
void VehicleManager::setSelectedVehicle(int id) {
    if (RaceManager::initialised) RaceManager::setPlayerCharacter(id);
    prefs::setInt(kSelectedKey, id);
    log::info("selvehicle");
    prefs::save();
}

Handle<SceneObject> VehicleManager::spawnAndEnableCar(Vehicle vehicle, bool doEnable) {
    // A null hub is passed on as a null root, so both overloads share one failure path.
    return spawnAndEnableCar(vehicle ? vehicle->thisTransform() : nullptr, doEnable);
}

Handle<SceneObject> VehicleManager::spawnAndEnableCar(Handle<SceneObject> vehicle, bool /*doEnable*/) {
    const Handle<SceneObject> copy = instantiate(vehicle);
    if (!copy) {
        log::error("There is no such vehicle to spawn");
        return {};
    }
    // Removed at once and before the activation, so that the copy never goes live with this
    // component on it.
    destroyNow(copy->get<ObjectHide>());
    copy->setActive(true);
    return copy;
}

Handle<SceneObject> VehicleManager::testSpawn() {
    return spawnAndEnableCar(self ? elementOrEmpty(self->availableVehicles, selectedVehicle()) : nullptr,
                             false);
}

bool VehicleManager::isVehicleUnlocked(int id) {
    if (!self) return false;
    // -1 asks for the player's own progress. An id past the end skips this and counts as unlocked;
    // only the first such query is logged, so repeated ones don't flood the log.
    if (id < countOf(self->availableVehicles)) return isVehicleUnlocked(id, -1);
    if (!std::exchange(queryWarning, true)) log::error("Querying Vehicle with out of bounds ID");
    return true;
}

bool VehicleManager::isVehicleUnlocked(int id, int value) {
    return self && isVehicleUnlocked(elementOrEmpty(self->availableVehicles, id), value);
}

bool VehicleManager::isVehicleUnlocked(Vehicle vehicle, int value) {
    if (!vehicle) return false;
    // A given value is held against the goal alone, whatever the unlock type: with a goal of 30,
    // 29 fails and 30 passes. -1 can't be tested as a value, since it selects the branch below.
    if (value != -1) return value >= vehicle->myUnlockValue;
    // ALWAYS is tested by itself because its progress is 0, which would fail against a goal above
    // zero.
    return vehicle->myUnlockType == Unlock::ALWAYS ||
           progress(vehicle->myUnlockType) >= vehicle->myUnlockValue;
}

std::string VehicleManager::vehicleUnlockString(int id) {
    return self ? vehicleUnlockString(elementOrEmpty(self->availableVehicles, id))
                : "Vehicle Manager Not Loaded";
}

std::string VehicleManager::vehicleUnlockString(Vehicle vehicle) {
    if (!vehicle) return "Vehicle identification error.";
    const Unlock type = vehicle->myUnlockType;
    const int goal = vehicle->myUnlockValue;
    switch (type) {
        case Unlock::ALWAYS: return "This one's a freebie!";
        case Unlock::DISTANCE: return distanceGoal(goal);
        case Unlock::NOS: return packageGoal(TT::yellow(" "), type, goal);
        case Unlock::NOSBLUE: return packageGoal(TT::realBlue(" blue "), type, goal);
        case Unlock::NOSGREEN: return packageGoal(TT::green(" green "), type, goal);
        case Unlock::NOSRED: return packageGoal(TT::red(" red "), type, goal);
        case Unlock::NOSBLACK: return packageGoal(TT::black(" BLACK "), type, goal);
        case Unlock::STARS: return starGoal(goal);
    }
    return "No such vehicle";
}

}  // namespace adeda
