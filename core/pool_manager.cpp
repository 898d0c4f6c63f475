/*
 * Serves copies of templates by name. make asks obtain, which takes a spare from the name's pool,
 * else copies the pool's template, else loads one through inst. unMake queues an object, and
 * onFrame passes the queue to killGameObject, which shelves it if its pool has room and destroys
 * it if not. An object finds its pool by its name, so the suffixes added on the shelf must come
 * off in plainName.
 */
#include "core/pool_manager.h"

#include "core/poolable.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace adeda {

ADEDA_COMPONENT(PoolManager);
ADEDA_COMPONENT(Poolable);

namespace {

using Pool = std::vector<Handle<SceneObject>>;

constexpr const char* kPoolNames[] = {
    "puff_source",         "puff_source_red", "package_4_collected", "package_4_new",
    "package_3_collected", "package_3_new",   "package_2_collected", "package_2_new",
    "package_1_collected", "package_1_new",   "package_0_collected", "package_0_new",
    "cone_source",         "mine_source",     "weapon_missile",      "weapon_cannon",
    "weapon_stopsign",     "weapon_oilslick",
};

// For example, cone_source(Clone)_REPOOL becomes cone_source, the form kept in pooledNames.
std::string plainName(const SceneObject& object) {
    std::string name = object.name();
    for (const char* suffix : {"_POOL", "(Clone)", "_REPOOL"}) name = text::replaced(name, suffix, "");
    return name;
}

/// Null for a name that is not pooled. For use on the spot.
Pool* poolNamed(std::string_view name) {
    const int index = indexOf(PoolManager::pooledNames, name);
    // Checked against pooledObjects because clearPools empties that list and leaves the names. The
    // pointer goes stale when makePools or clearPools changes the list.
    return isIndexOf(index, PoolManager::pooledObjects) ? &PoolManager::pooledObjects[index] : nullptr;
}

void shelve(Handle<SceneObject> object, Pool& pool, const char* suffix) {
    pool.push_back(object);
    object->setActive(false);
    object->setParent(PoolManager::poolHolder);
    object->setName(object->name() + suffix);
}

/// A spare entry if there is one, else a copy of the template. Null when the spare has been destroyed.
Handle<SceneObject> takeFrom(Pool& pool) {
    // Entry 0 stays behind as the template; with a poolMax of 1 there are no spares, and a pooled
    // request copies it.
    Handle<SceneObject> object = pool.size() > 1 ? pool[1] : instantiate(pool[0]);
    // Done before the null test, so a destroyed spare leaves the pool and is not met again.
    if (pool.size() > 1) pool.erase(pool.begin() + 1);
    if (!object) return {};
    object->setName(plainName(*object));
    object->setParent(nullptr);
    object->setActive(true);
    if (const Handle<Poolable> poolable = object->get<Poolable>()) poolable->resetPoolable();
    return object;
}

Handle<SceneObject> obtain(std::string_view name) {
    Pool* pool = PoolManager::useCache && !PoolManager::disableMe ? poolNamed(name) : nullptr;
    if (!pool || !elementOrEmpty(*pool, 0)) return PoolManager::inst(name);
    if (const Handle<SceneObject> object = takeFrom(*pool)) return object;
    log::info("handled a null reference due to fast restart");
    return PoolManager::inst(name);
}

}  // namespace

void PoolManager::onFirstFrame() {
    self = this;
    // Must run while didInit still tells of the old pools, or it would clear nothing.
    clearPools();
    didInit = false;
    init();
}

void PoolManager::onFrame() {
    // The queue is swapped out first, so an object queued during this loop waits for the next
    // frame and cannot upset the walk.
    for (const Handle<SceneObject> object : std::exchange(waitingList, {})) {
        if (object) killGameObject(object);
    }
}

void PoolManager::init() {
    if (disableMe) return log::info("Pool Manager is disabled");
    if (poolHolder) return;
    poolHolder = scene::create("OUTILS_1POOL_HOLDER");
    makePools();
}

void PoolManager::makePools() {
    if (disableMe) return;
    clearPools();
    if (!useCache) return;
    pooledNames.assign(std::begin(kPoolNames), std::end(kPoolNames));
    pooledObjects.assign(pooledNames.size(), {});
    for (int pool = 0; pool < countOf(pooledNames); ++pool) {
        for (int entry = 0; entry < poolMax; ++entry) {
            const Handle<SceneObject> object = inst(pooledNames[pool]);
            // The pool stays in the list, empty, so the indexes still match pooledNames; obtain
            // then falls back to inst.
            if (!object) break;
            object->send("PoolStart", true, Receiver::Optional);
            shelve(object, pooledObjects[pool], "_POOL");
        }
    }
    didInit = true;
}

// The entries themselves stay under the holder, and go with its scene.
void PoolManager::clearPools() {
    if (didInit && !disableMe) pooledObjects.clear();
}

Handle<SceneObject> PoolManager::make(std::string_view inString) {
    const Handle<SceneObject> object = obtain(inString);
    if (object) object->setActive(true);
    if (object) object->send("PoolStart", true, Receiver::Optional);
    return object;
}

Handle<SceneObject> PoolManager::inst(std::string_view inString) {
    if (disableMe) return scene::create("PoolManager is Disabled");
    const Handle<SceneObject> original = resources::loadTemplate(inString);
    if (!original) log::warning("Error spawning {}", inString);
    return instantiate(original);
}

void PoolManager::unMake(Handle<SceneObject> inObject) {
    if (!holds(waitingList, inObject)) waitingList.push_back(inObject);
}

void PoolManager::killGameObject(Handle<SceneObject> inObj) {
    if (!inObj) return log::info("PoolManager::KillGameObject - passed a null object");
    Pool* pool = poolNamed(plainName(*inObj));
    // Shelved already. Going on could list it twice or, with the pool full, destroy an object that
    // the pool still holds.
    if (pool && holds(*pool, inObj)) return;
    // With poolMax at 3, a pool of template and one spare takes this object; the next one is
    // destroyed. At 1 the template alone fills the pool.
    if (pool && countOf(*pool) < poolMax) return shelve(inObj, *pool, "_REPOOL");
    destroyNow(inObj);
}

}  // namespace adeda
