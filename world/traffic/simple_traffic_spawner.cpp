/*
 * Fills the world with traffic once, when the player is in the game. buildTables() sorts the child
 * points into groups by ID and lists the accepted ones, then each point that wantsVehicle()
 * approves gets a vehicle from spawnAt(). The same tables later answer where a waypoint lies,
 * through posForWaypoint() and GetRandomWaypoint(), so those return the origin until the tables
 * are built.
 */
#include "world/traffic/simple_traffic_spawner.h"

#include "core/game_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "races/navigation/ai_handler.h"
#include "world/traffic/c_vehicle.h"
#include "world/traffic/simple_traffic_point.h"

namespace adeda {

ADEDA_COMPONENT(SimpleTrafficSpawner);

namespace {

constexpr int kParkingGroup = 0;
constexpr float kDropHeight = 0.14f;
constexpr float kTooNear = 10;  // m
constexpr int kLastTry = 10;

Vec3 positionOf(Handle<SimpleTrafficPoint> point) {
    return point ? point->object().position() : kZero;
}

void logSkipped(const SceneObject& point, const char* why) {
    log::warning("Skipping traffic point {}: {}", point.path(), why);
}

}  // namespace

void SimpleTrafficSpawner::onLateFrame() {
    if (!GameManager::Instance || !GameManager::playerInGame()) return;
    // The frame after spawning, the spawner switches itself off, and its remaining points with it.
    // The tables and the vehicles, which hang under another parent, are kept.
    if (tickedOnce) return object().setActive(false);
    tickedOnce = true;
    self = this;
    buildTables();
    for (int index = 0; index < countOf(simplePointList); ++index) {
        if (wantsVehicle(*simplePointList[index])) spawnAt(*simplePointList[index], index);
    }
}

void SimpleTrafficSpawner::buildTables() {
    // A fractional group count is rounded up, so 2.5 gives groups 0 to 2; a negative one gives
    // none.
    pointList.assign(static_cast<std::size_t>(std::ceil(std::max(maxGroups, 0.0f))), {});
    PointList candidates;
    for (const Handle<SceneObject> child : object().children()) {
        const Handle<SimpleTrafficPoint> point = child->get<SimpleTrafficPoint>();
        if (!point || !isIndexOf(point->loopGroup, pointList)) {
            logSkipped(*child, "it belongs to no group");
            continue;
        }
        candidates.push_back(point);
        // One empty slot for each point, so a group's size is known before any ID is placed. Three
        // points allow the IDs 0 to 2.
        pointList[point->loopGroup].emplace_back();
    }

    simplePointList.clear();
    for (const Handle<SimpleTrafficPoint> point : candidates) {
        PointList& group = pointList[point->loopGroup];
        // Of two points with the same ID the earlier child wins.
        if (!isIndexOf(point->ID, group) || group[point->ID]) {
            logSkipped(point->object(), "its ID is taken or out of range");
            continue;
        }
        group[point->ID] = point;
        simplePointList.push_back(point);
    }

    // A gap left by a skipped point would send the traffic to the origin.
    loopMax.clear();
    for (PointList& group : pointList) {
        // Closes the empty slots: with IDs 0, 1 and 3 the 3 is out of range, slot 2 goes, and
        // loopMax becomes 2.
        std::erase(group, nullptr);
        loopMax.push_back(countOf(group));
    }
}

bool SimpleTrafficSpawner::wantsVehicle(const SimpleTrafficPoint& point) const {
    using enum SimpleTrafficPoint::SpawnType;
    const bool lucky = point.spawnType == USE_CHANCE && random::value() <= point.spawnChance;
    // A point with children carries a load that needs a vehicle, so it overrides chance and test
    // mode alike.
    if (point.object().childCount() > 0) return true;
    // Test mode narrows the remaining points to a single one.
    if (testMode) return point.loopGroup == testGroup && point.ID == testNode;
    return point.loopGroup == kParkingGroup || point.spawnType == ALWAYS_SPAWN || lucky;
}

void SimpleTrafficSpawner::spawnAt(SimpleTrafficPoint& point, int index) {
    SceneObject& spot = point.object();
    // Templates are dealt out in turn by list index: with three of them, points 0 to 4 get 0, 1,
    // 2, 0, 1. The empty test also avoids a division by zero.
    const Handle<SceneObject> model =
        templateList.empty() ? nullptr : templateList[index % countOf(templateList)];
    const Handle<SceneObject> vehicle =
        instantiate(model, spot.position() + spot.up() * kDropHeight, spot.rotation());
    if (!vehicle) return logSkipped(spot, "there is no vehicle template for it");

    if (const Handle<CVehicle> worldObject = vehicle->get<CVehicle>()) {
        // Filled in before the component is enabled, because CVehicle reads forceMeshID when it
        // chooses its body at start-up.
        worldObject->forceMeshID = point.overrideSpawnType;
        worldObject->parked = point.loopGroup == kParkingGroup;
        worldObject->freePlayOnly = point.freePlayOnly;
        worldObject->setEnabled(true);
    }
    if (const Handle<AIHandler> driver = vehicle->get<AIHandler>()) {
        // The driver starts at the waypoint it stands on and follows that point's group.
        driver->currentWaypoint = driver->initialWaypoint = point.ID;
        driver->currentGroup = point.loopGroup;
    }
    vehicle->setName("vspawn_" + std::to_string(index));
    vehicle->setParent(parentiser());
    // The whole point moves under the vehicle, which also keeps its load active when the spawner
    // switches itself off.
    if (spot.childCount() > 0) spot.setParent(vehicle);  // its load rides along
}

Handle<SceneObject> SimpleTrafficSpawner::parentiser() {
    if (!_parentiser) _parentiser = scene::create("vehicle spawn parent");
    return _parentiser;
}

Vec3 SimpleTrafficSpawner::posForWaypoint(int inGroup, int inPoint) {
    if (!isIndexOf(inGroup, pointList)) return kZero;
    // Waypoint numbers wrap before the group's last point: with five points, 3 gives point 3, 4
    // gives point 0 and 6 gives point 2. The lower bound of 1 keeps the modulus valid for groups
    // of one or none; an empty group yields the origin.
    const int visited = std::max(loopMax[inGroup] - 1, 1);
    return positionOf(elementOrEmpty(pointList[inGroup], inPoint % visited));
}

// Draws again while the result lies within 10 m of originalPos. Counting from 0, the eleventh draw
// is accepted wherever it lies, which ends the recursion even if all points are near.
Vec3 SimpleTrafficSpawner::GetRandomWaypoint(Vec3 originalPos, int recurseCount) {
    if (simplePointList.empty()) return kZero;
    const Vec3 drawn = positionOf(random::shared().pick(simplePointList));
    const bool tooNear = lengthSquared(drawn - originalPos) < square(kTooNear);
    return tooNear && recurseCount < kLastTry ? GetRandomWaypoint(originalPos, recurseCount + 1) : drawn;
}

}  // namespace adeda
