/*
 * Registers the level's waypoints in one static list and searches it, leaving the list work to the
 * shared templates.
 */
#include "races/course/waypoint.h"

#include "engine/base/text.h"
#include "races/course/waypoint_registry.h"

namespace adeda {

ADEDA_COMPONENT(Waypoint);
ADEDA_COMPONENT(WaypointTrigger);

void Waypoint::onFirstFrame() {
    WaypointManager::RegisterWaypoint(this);
    object().setName(name() + text::number(random::value()));
}

void WaypointManager::RegisterWaypoint(Handle<Waypoint> inPoint) {
    waypoints::enrol(_waypointList, _highestLevelIndex, inPoint);
}

void WaypointManager::unClaimWaypoints() {
    waypoints::releaseClaims(_waypointList);
}

void WaypointManager::clearWaypoints() {
    if (forceTestLevels) _waypointList.clear();
    // Below index 0, so the next point to register sets the highest index, even if its own is 0.
    _highestLevelIndex = -1;
}

Handle<Waypoint> WaypointManager::getClosestWaypoint(Vec3 inPosition, int inIndex, float,
                                                     Waypoint::WaypointLocation inPreferedLocation) {
    // The callback refuses no point, so the nearest match wins; the chance of error is ignored.
    return waypoints::closest(_waypointList, inPosition, inIndex, inPreferedLocation, [] { return false; });
}

void WaypointManager::debug() {
    std::string names;
    for (const Handle<Waypoint> point : _waypointList) {
        if (point) names += point->name() + " ";
    }
    log::info(" WaypointList : {}", names);
    // Counts destroyed points too, so it can exceed the names listed.
    log::info(" Num Waypoints : {}", _waypointList.size());
}

}  // namespace adeda
