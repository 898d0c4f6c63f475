// A race's scenery and waypoints.
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "races/course/race_selector_manager.h"
#include "races/course/race_waypoint_trigger.h"
#include "races/course/road_marker.h"
#include "races/course/waypoint_registry.h"
#include "races/race_handler.h"
#include "ui/screens/moo_detect.h"
#include "world/ground_culling.h"

namespace adeda {

namespace {

constexpr int kNoScenerySet = -1;  // matches no selector's flags

}  // namespace

void RaceHandler::setTriggers(bool inVal, bool forceAll) {
    for (const Handle<SceneObject> child : object().children()) {
        // Other children keep their state.
        if (child->name() == "sub_triggers") child->setActive(inVal);
    }
    if (levelBits) {
        levelBits->setActive(inVal);
        // Off, no race's set stands: every race is switched off in turn on the way to free play.
        if (RaceSelectorManager::self)
            RaceSelectorManager::self->enableFor(inVal ? raceNumber : kNoScenerySet, forceAll);
    }
    // Roads are judged only when a race is switched on; switching off leaves them as they were
    // last set.
    if (inVal && doCull) cullRoads(forceAll);
}

void RaceHandler::cullRoads(bool forceAll) {
    const auto coursePoints = scene::findComponents<RaceWaypointTrigger>();
    // With `forceAll` or at high quality each piece that has a renderer is shown, which also
    // brings back those hidden by an earlier call.
    const bool cull = !forceAll && Moo_Detect::qualityLevel != Moo_Detect::kHigh;
    const auto showIfNearCourse = [&](const Component& piece) {
        const auto renderer = piece.get<Renderer>();
        if (!renderer) return;
        const Vec3 centre = renderer->bounds().centre();
        renderer->setEnabled(
            !cull || std::ranges::any_of(coursePoints, [&](Handle<RaceWaypointTrigger> point) {
                // Squares are compared to save a root for each pair: at 300 m, a point 200 m away
                // gives 40000 against 90000 and keeps the piece visible. The distance runs to the
                // centre of the piece's bounds, so a long road is judged by its middle.
                return lengthSquared(point->object().position() - centre) < square(occludeDistance);
            }));
    };
    culls = scene::findComponents<GroundCulling>();
    for (const auto ground : culls) showIfNearCourse(*ground);
    for (const auto road : scene::findComponents<RoadMarker>()) showIfNearCourse(*road);
}

void RaceHandler::RegisterWaypoint(Handle<RaceWaypoint> inPoint) {
    waypoints::enrol(_waypointList, _highestLevelIndex, inPoint);
}

void RaceHandler::unClaimWaypoints() {
    // The waypoints stay registered, unlike in clearWaypoints(), so a new run finds the same
    // course with the claims released.
    waypoints::releaseClaims(_waypointList);
}

void RaceHandler::clearWaypoints() {
    _waypointList.clear();
    // Not 0, which is itself a waypoint id.
    _highestLevelIndex = -1;
}

Handle<RaceWaypoint> RaceHandler::getClosestWaypoint(
    Vec3 inPosition, int inIndex, float inChanceOfError,
    RaceWaypoint::WaypointLocation inPreferedLocation) const {
    bool mayErr = inPreferedLocation == RaceWaypoint::WaypointLocation::loc_either;
    return waypoints::closest(_waypointList, inPosition, inIndex, inPreferedLocation, [&] {
        // With a chance of 0.1, a draw of 0.05 passes the point over and a draw of 0.1 or more
        // keeps it. The first point passed over clears mayErr, so the rest of the search makes no
        // further error.
        if (!mayErr || random::value() >= inChanceOfError) return false;
        mayErr = false;
        return true;
    });
}

}  // namespace adeda
