/*
 * Spawns a package's look or carrier and handles its collection. despawnRespawn reads the stored
 * state and builds the matching object. A player's vehicle, or a carrier that was hit, leads to
 * triggerEntered, which counts the package, stores it, rebuilds the look and flashes the group's
 * count. The order of those steps matters, since both the recount and the rebuild read the stored
 * state.
 */
#include "missions/collecty_coin.h"

#include "core/pool_manager.h"
#include "core/screen_manager.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "missions/instructor.h"
#include "missions/mission_manager.h"
#include "ui/menus/switches.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"
#include "world/zombies/c_zombie.h"

namespace adeda {

ADEDA_COMPONENT(CollectyCoin);

constexpr float kLookHeight = 1;      // m above the package
constexpr float kChestHeight = 0.5f;  // m above a carrier

void CollectyCoin::onFirstFrame() {
    if (Screen_Manager::currentlyStunt) despawnRespawn();
}

void CollectyCoin::onTriggerEnter(Collider& other) {
    triggerEntered(other);
}

bool CollectyCoin::isPlayers(const Collider& collider) {
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(collider.object());
    return vehicle && vehicle->isPlayerCar();
}

bool CollectyCoin::isStoredAsCollected() const {
    return prefs::getInt(storageKey()) > 0;
}

void CollectyCoin::despawnRespawn() {
    alreadyCollected = isStoredAsCollected();
    if (subObject) PoolManager::unMake(subObject);
    if (spawnZombie) return spawnCarrier();
    spawnLook(alreadyCollected ? "_collected" : "_new");
    if (subObject) subObject->setLocalRotation(kNoRotation);
}

void CollectyCoin::spawnLook(const char* suffix) {
    // Group 2 with "_new" asks the pool for "package_2_new". A pool that returns nothing leaves
    // subObject empty, which callers must check.
    subObject = PoolManager::make("package_" + std::to_string(myGroup) + suffix);
    if (!subObject) return;
    subObject->setParent(nosParent());
    subObject->setPosition(object().position() + kUp * kLookHeight);
}

void CollectyCoin::spawnCarrier() {
    // A carrier comes from the "_new" pool even when its package is already collected; the load
    // child shows the difference.
    spawnLook("_new");
    destroyNow(get<Collider>());  // only the carrier can be hit
    setEnabled(false);

    myZombie = subObject ? subObject->get<CZombie>() : nullptr;
    if (!myZombie) return;
    myZombie->myGroup = myGroup;
    // With this object's own collider gone, the carrier reports its hit through this handle.
    myZombie->triggerObject = this;
    subObject->setName("Zombie_Group_" + std::to_string(myGroup) + "_woo!");
    setShown(subObject->findChild(kLoadName), !alreadyCollected);
    if (alreadyCollected) myZombie->setKnockout(false);
}

void CollectyCoin::triggerEntered(Handle<Collider> coll) {
    if (MissionManager::currentMission) return;
    // The packages are the player's to find: a rival or a mission car crossing one takes nothing.
    if (coll && !isPlayers(*coll)) return;
    updateNames();
    // A collected package of group 0 does nothing more. In the other groups it still flashes the
    // count, but isNew keeps it from being counted or celebrated again.
    if ((alreadyCollected && myGroup == 0) || !Motorcycle_Controller::playerCar()) return;

    const bool isNew = !std::exchange(alreadyCollected, true);
    // Counted before it is stored, or a recount that is due would count it twice.
    if (isNew) addCoin(myGroup);
    prefs::setInt(storageKey(), 1);
    prefs::save();
    log::info("CC_Trig");

    if (isNew) celebrate();
    flashCount();
    // This must follow celebrate, which replaces the carrier: spawnCarrier has just called
    // setKnockout(false) on the new one, and myZombie now refers to that one.
    if (isNew && myZombie) myZombie->setKnockout(true);
}

// Call this only once the package is stored. despawnRespawn reads the stored state again and would
// otherwise bring back the uncollected look.
void CollectyCoin::celebrate() {
    Puff::makeManyPuffs(object().position(), false);
    Instructor::forceCheck();
    if (myZombie) Puff::makeManyPuffs(myZombie->object().position() + kUp * kChestHeight, true);
    // Taken before the respawn, which replaces myZombie and puts the new carrier back above the
    // package.
    const Vec3 hitAt = myZombie ? myZombie->object().position() : kZero;
    despawnRespawn();
    if (!myZombie) return;
    // The old carrier may have wandered far from its package: the new one falls where that was hit.
    myZombie->object().setPosition(hitAt);
    myZombie->placeOnGround(false);
}

void CollectyCoin::flashCount() const {
    Instructor::flashLines({" ", " " + elementOrEmpty(typeNames, myGroup) + ":",
                            "  " + TT::blue(getNumCollectedCoins(myGroup)) + TT::white(" of ") +
                                TT::blue(getNumCoins(myGroup, true))});
}

Handle<SceneObject> CollectyCoin::nosParent() {
    if (!_nosParent) _nosParent = scene::create("!_NOSParent");
    return _nosParent;
}

void CollectyCoin::updateNames() {
    // The colouring wraps the names in place, so a second pass would wrap them twice.
    if (std::exchange(updatedNames, true)) return;
    typeNames[1] = TT::realBlue(typeNames[1]);
    typeNames[2] = TT::red(typeNames[2]);
    typeNames[3] = TT::green(typeNames[3]);
    typeNames[4] = TT::white(typeNames[4]);
}

}  // namespace adeda
