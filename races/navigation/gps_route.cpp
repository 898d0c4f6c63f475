/*
 * Holds the part of a route that does not depend on who follows it: the destination, the state
 * flags and the line. beginRoute() stores a destination, clears the flags left by the previous
 * path and shows the line; draw() later copies a complete path into it. HasUpdatedOnce turns true
 * only when draw() accepts a path, and until then wantsUpdate() stays true.
 */
#include "races/navigation/gps_route.h"

#include "engine/navigation/nav_agent.h"
#include "engine/render/ribbons.h"
#include "ui/minimap/minimap_manager.h"

namespace adeda {

Routine GPSRoute::SetPathDrawnState() {
    co_await waitEndOfFrame();
    HasPathBeenDrawn = true;
}

void GPSRoute::beginRoute(Vec3 destination) {
    StoredDestination = destination;
    HasPathBeenDrawn = HasUpdatedOnce = pathReady_ = false;
    NeedsUpdatingPerFrame = true;
    showLine(true);
}

bool GPSRoute::isLineSwitchedOff() const {
    return DrawLines && !(GPSTrail && GPSTrail->enabled());
}

void GPSRoute::showLine(bool shown) {
    if (GPSTrail) GPSTrail->setEnabled(shown);
}

void GPSRoute::setLineWidth(float iconUnits) {
    if (!DrawLines || !GPSTrail || !MinimapManager::Instance) return;
    GPSTrail->startWidth = GPSTrail->endWidth = MinimapManager::Instance->ZoomLevel * iconUnits;
}

void GPSRoute::resumeAgent() {
    if (std::exchange(IsNavAgentPaused, false) && NavAgent) NavAgent->resume();
}

bool GPSRoute::agentHasPath() const {
    return NavAgent && !NavAgent->pathPending() && NavAgent->pathStatus() == NavPath::Status::Complete;
}

bool GPSRoute::draw(const NavPath& path) {
    if (!path.isComplete() || path.corners.empty()) return false;
    // A path with a single corner has no leg, so the former length stays.
    if (path.corners.size() > 1) firstLeg_ = distance(path.corners[0], path.corners[1]);
    if (DrawLines && GPSTrail) {
        GPSTrail->points = path.corners;
        // Only the line's copy is raised; the caller's path keeps its own height.
        for (Vec3& point : GPSTrail->points) point += GPSHeightAdjustment;
    }
    HasUpdatedOnce = true;
    return true;
}

}  // namespace adeda
