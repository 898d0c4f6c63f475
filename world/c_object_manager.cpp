/*
 * Keeps always-enabled objects in one list and files the rest by grid cell, static and dynamic
 * ones apart. Each physics step notes the viewer's position, decides whether objects may tick,
 * then refills the linger timers of cells around and ahead of the camera and runs the others down.
 * enableGrid carries the result to the objects: dynamic ones are told on every pass, static ones
 * when their cell changes state or a refresh is pending. The lists and timers are static, so
 * objects can register before an instance exists.
 */
#include "world/c_object_manager.h"

#include <utility>

#include "core/state_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "missions/mission_starter.h"
#include "ui/screens/moo_detect.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/cameras/cam_effects.h"
#include "world/c_object.h"
#include "world/grid_culling.h"
#include "world/traffic/c_vehicle.h"

namespace adeda {

ADEDA_COMPONENT(CObjectManager);

namespace {

constexpr float kLingerTime = 2.28f;     // s; a glance to the side does not hide the scenery
constexpr float kNearLookAhead = 59.2f;  // m
constexpr float kFarLookAhead = 72;

/// In flat indices, so the block wraps round at the grid's sides.
bool isInBlockAround(int cell, int centre) {
    // With 10 cells to a row and centre 25, the middles 15, 25 and 35 give 14 to 16, 24 to 26 and
    // 34 to 36. With centre 20, cell 19 counts as well, although it ends the row before.
    const auto beside = [cell](int middle) { return std::abs(cell - middle) < 2; };
    return beside(centre) || beside(centre + GridCulling::xGridSegs) ||
           beside(centre - GridCulling::xGridSegs);
}

/// Visits the live objects that the list held at the start, whatever the visits do to it: a vehicle re-files
/// itself in mid-tick. One object's fault does not end the walk.
template <class Visit>
void walk(CObjectManager::ObjectList& list, Visit visit) {
    if (list.empty()) return;
    std::erase(list, nullptr);

    static CObjectManager::ObjectList pending;  // a stack, so that walks may nest without allocating
    const std::size_t first = pending.size();
    pending.insert(pending.end(), list.begin(), list.end());
    // The index and the copied handle matter: a nested walk appends to pending and may move its
    // storage, which would leave iterators and references dangling.
    for (std::size_t i = first; i < pending.size(); ++i) {
        if (const Handle<CObject> object = pending[i]) guarded([&] { visit(*object); });
    }
    // Drops this walk's entries alone, so an outer walk still finds its own range below them.
    pending.resize(first);
}

}  // namespace

void CObjectManager::onFirstFrame() {
    // A second instance does not replace self, and its physics steps return at once, so the timers
    // are not run down twice in a step.
    if (self) return log::error("Duplicate CObjectManager instance...");
    self = this;
}

// Filing

void CObjectManager::createGrids() {
    // Registration and the physics step both come through here, and whichever is first does the
    // work. Running it again would wipe the timers.
    if (std::exchange(createdGrids, true)) return;
    GridCulling::initialise();
    gridObjects.resize(GridCulling::size());
    zombieObjects.resize(GridCulling::size());
    gridTimes.assign(GridCulling::size(), -1);
}

void CObjectManager::registerObject(Handle<CObject> inObject) {
    if (!inObject) return;
    createGrids();
    if (holds(objects, inObject)) {
        return log::info("Duplicate object registration : {} ({})", inObject->name(),
                         componentTypeName(inObject->type()));
    }
    if (inObject->m_alwaysEnabled) return objects.push_back(inObject);

    const int cell = GridCulling::getGridForPosition(inObject->object().position());
    // Kept from the first filing; registering again from another place does not overwrite it.
    if (inObject->originalGridValue == -1) inObject->originalGridValue = cell;
    inObject->lowBoundX = GridCulling::lowBoundX;
    inObject->highBoundX = GridCulling::highBoundX;
    inObject->lowBoundY = GridCulling::lowBoundY;
    inObject->highBoundY = GridCulling::highBoundY;
    file(*inObject, cell);
}

void CObjectManager::moveObject(Handle<CObject> inObject, int newGrid) {
    // A bad target cell is refused before anything is erased, so the object stays filed where it
    // was.
    if (!inObject || (newGrid != -1 && !isIndexOf(newGrid, gridObjects))) return;
    if (!inObject->m_alwaysEnabled) {
        if (!isIndexOf(inObject->myGridValue, gridObjects)) return;
        std::erase(gridObjects[inObject->myGridValue], inObject);
        // Both lists are searched because file() goes by isZombie at the time of filing, and the
        // flag may have changed since.
        std::erase(zombieObjects[inObject->myGridValue], inObject);
    }
    if (newGrid != -1) return file(*inObject, newGrid);
    // Must be set before registering, or registerObject would file the object by its position
    // again.
    inObject->m_alwaysEnabled = true;
    registerObject(inObject);
}

void CObjectManager::file(CObject& object, int cell) {
    object.myGridValue = cell;
    (object.isZombie ? zombieObjects : gridObjects)[cell].emplace_back(object);
    // Without a refresh, a static object filed into a cell already in view would get no showMesh
    // call until that cell next changed state.
    refreshVisibleGrids = true;
}

// The grid pass

void CObjectManager::onPhysicsStep() {
    if (self.get() != this) return;
    createGrids();
    notePlayerPosition();
    // Settled before the pass, since enableGrid reads it for the dynamic objects.
    canTick = StateManager::carSelectAvailable() || Moo_Detect::isActive ||
              (MissionStarter::self && Moo_MissionStart::doingIntro);

    const Handle<Camera> camera = CamEffects::currentCamera();
    if (camera && CamEffects::self) passOverCells(camera->object());
    // Cleared after the pass, which reads the flag cell by cell.
    if (std::exchange(refreshVisibleGrids, false)) log::info("RVG");
}

void CObjectManager::notePlayerPosition() {
    Handle<Component> viewer;
    if (CObject::goodToGo()) {
        viewer = CamEffects::currentCamera();
    } else if (Moo_Detect::isActive && CamEffects::self) {
        viewer = CamEffects::self;
    } else {
        CObject::resetZombieList();
    }
    // With no viewer the last known position stays as it was.
    if (!viewer) return;
    CObject::lastPlayerVec = viewer->object().position();
    CObject::lastPlayerX = CObject::lastPlayerVec.x;
    CObject::lastPlayerZ = CObject::lastPlayerVec.z;
}

void CObjectManager::passOverCells(const SceneObject& camera) {
    carGrid = GridCulling::getGridForPosition(CamEffects::self->object().position());
    const int nearAhead =
        GridCulling::getGridForPosition(camera.position() + camera.forward() * kNearLookAhead);
    const int farAhead =
        GridCulling::getGridForPosition(camera.position() + camera.forward() * kFarLookAhead);

    for (int cell = 0; cell < GridCulling::size(); ++cell) {
        const bool inView = cell == nearAhead || cell == farAhead || isInBlockAround(cell, carGrid);
        float& timer = gridTimes[cell];
        const bool wasAlive = timer > 0;
        if (inView) {
            timer = kLingerTime;
        } else if (wasAlive) {
            // Stops at 0, which keeps a cell that was given up apart from one never seen, at -1. A
            // cell that comes back into view before then is refilled to 2.28 without a change of
            // state.
            timer = std::max(timer - time::kPhysicsStep, 0.0f);
        }
        // The state changes when the timer leaves or reaches zero: from -1 to 2.28 on first sight,
        // and from the last remainder to 0 once the cell has been out of view for 2.28 s. Static
        // objects thus outlast a short look away, while dynamic ones are told at once that they
        // are out of view.
        enableGrid(cell, inView, inView, wasAlive != (timer > 0) || refreshVisibleGrids);
    }
}

void CObjectManager::enableGrid(int inGrid, bool inVal, bool doTick, bool gridStateChanged) {
    if (!isIndexOf(inGrid, gridObjects)) return;
    // An object that another one's tick has re-filed meanwhile belongs to its new cell's walk.
    const auto isStillHere = [inGrid](const CObject& object) {
        return !object.m_alwaysEnabled && object.myGridValue == inGrid;
    };
    walk(zombieObjects[inGrid], [&](CObject& object) {
        if (!isStillHere(object)) return;
        const bool shown = object.showMesh(inVal, false);
        // Out of view alone does not reset an object: its cell must also have run out, or a
        // refresh be pending, and showMesh must report it as not shown.
        if (!inVal && gridStateChanged && !shown) object.ResetObject();
        if (canTick && doTick && shown) object.Tick();
    });
    if (!gridStateChanged) return;
    walk(gridObjects[inGrid], [&](CObject& object) {
        if (isStillHere(object)) object.showMesh(inVal, true);
    });
}

// Resets

void CObjectManager::ResetTraffic() {
    // Collected first, because a reset that re-files a vehicle would change the very lists being
    // looped over.
    ObjectList vehicles;
    for (const ObjectList& cell : zombieObjects) {
        for (const Handle<CObject> object : cell) {
            if (object.as<CVehicle>()) vehicles.push_back(object);
        }
    }
    walk(vehicles, [](CObject& vehicle) { vehicle.ResetObject(); });
}

void CObjectManager::RestoreStuff() {
    for (ObjectList& cell : gridObjects) walk(cell, [](CObject& object) { object.RestoreMe(); });
}

void CObjectManager::Cleanup() {
    cleanArray(objects);
    for (ObjectList& cell : gridObjects) cleanArray(cell);
    for (ObjectList& cell : zombieObjects) cleanArray(cell);
}

void CObjectManager::cleanArray(ObjectList& list) {
    for (std::size_t i = list.size(); i-- > 0;) {
        // Walking backwards keeps the remaining indices valid after an erase. If i is 5 of 6
        // entries and the destruction removes two more, 3 are left, so 4 and 3 are skipped and the
        // loop goes on at 2.
        if (i >= list.size()) continue;  // a destruction took more than one entry with it
        const Handle<CObject> object = list[i];
        if (!object || !object->m_mustDestroyOnClear) continue;
        // Taken out before it is destroyed, so that whatever the destruction does to the list
        // cannot shift this index onto another object.
        list.erase(list.begin() + std::ptrdiff_t(i));
        destroyNow(object->object());
    }
}

// Queries

Handle<CObject> CObjectManager::findNearestPickup(Handle<SceneObject> inSourceObject, float inMinDistance) {
    if (!inSourceObject) return {};
    Handle<CObject> nearest;
    // The distance is an outer limit, squared to save roots: 5 starts at 25, and a pickup 3 m away
    // lowers that to 9. One exactly at the limit is not returned, and of two equally near the
    // first stays.
    float nearestSquared = square(inMinDistance);
    // Searches the always-enabled list alone; a pickup filed in a cell is not found.
    for (const Handle<CObject> object : objects) {
        if (!object || !object->m_isCollectable || object->m_state() != CObject::PickupState::state_ready)
            continue;
        const float squared = lengthSquared(object->object().position() - inSourceObject->position());
        if (squared >= nearestSquared) continue;
        nearest = object;
        nearestSquared = squared;
    }
    return nearest;
}

int CObjectManager::numActiveGrids() {
    // Counts lingering cells as well as those in view.
    return static_cast<int>(std::ranges::count_if(gridTimes, [](float timer) { return timer > 0; }));
}

std::string CObjectManager::getDebugString() {
    std::string map;
    std::string row;
    for (int cell = 0; cell < countOf(gridTimes); ++cell) {
        row += gridTimes[cell] > 0 ? text::number(gridTimes[cell]).substr(0, 1) + " " : ".  ";
        // Each finished row goes in front of the earlier ones, so cell 0 ends up at the bottom
        // left.
        if ((cell + 1) % GridCulling::xGridSegs == 0) map = std::exchange(row, "") + "\n" + map;
    }
    return map;
}

}  // namespace adeda
