/*
 * Flies a camera along a race's waypoints as a preview. beginPreview() puts it above the start,
 * and flyPreview() moves it on with every call until hidePreview(). They signal through
 * previewCameraLerpPosition, where zero means no flight, and previewCameraTarget, where -1 means
 * that no waypoint is chosen yet.
 */
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "races/race_handler.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_select.h"

namespace adeda {
namespace {

constexpr float kStartHeight = 10;             // m above the race's preview point
// Compared with squared lengths to spare the root; it stands for about 7.1 m.
constexpr float kArrivedDistanceSquared = 50;  // m²

Handle<RaceWaypoint> closestWaypoint(const RaceHandler& race, Vec3 position, int id) {
    return race.getClosestWaypoint(position, id, 0, RaceWaypoint::WaypointLocation::loc_either);
}

bool hasReached(Handle<RaceWaypoint> waypoint, Vec3 position) {
    return waypoint && lengthSquared(waypoint->object().position() - position) < kArrivedDistanceSquared;
}

}  // namespace

// The caller must have checked cachedHandler, as showRaceDetail() does.
void Moo_Select::beginPreview() {
    const Handle<SceneObject> start = cachedHandler->previewPosTarget;
    if (!previewCamera || !start) return;
    previewCamera->object().setPose(start->position() + kUp * kStartHeight, start->rotation());
    previewCameraLerpPosition = start->position();
    setShown(previewCamera, true);
}

void Moo_Select::hidePreview() {
    setShown(previewCamera, false);
    previewCameraLerpPosition = kZero;
    previewCameraTarget = -1;
}

void Moo_Select::flyPreview() {
    if (!previewCamera || previewCameraLerpPosition == kZero || !cachedHandler) return;
    SceneObject& camera = previewCamera->object();
    if (previewCameraTarget == -1) {
        previewCameraTarget = 1;
        cachedWaypoint = closestWaypoint(*cachedHandler, camera.position(), previewCameraTarget);
    }
    if (!cachedWaypoint) {
        log::info("NO WAYPOINT {} prec {}", previewCameraTarget, camera.name());
        previewCameraTarget = -1;
        return;
    }

    const Vec3 goal = cachedWaypoint->object().position() + kUp * xpreviewCameraHeight;
    camera.setRotation(lerp(camera.rotation(), lookRotation(goal - camera.position()), time::delta()));
    camera.translateLocal(kForward * xpreviewCameraSpeed * time::delta());

    const Vec3 position = camera.position();
    // The cached waypoint was picked from an earlier position, so the one now closest for the same
    // number counts as well. The camera's height above the waypoint is part of the distance.
    if (hasReached(cachedWaypoint, position) ||
        hasReached(closestWaypoint(*cachedHandler, position, previewCameraTarget), position)) {
        previewCameraTarget = wrapWaypoint(previewCameraTarget + 1);
        cachedWaypoint = closestWaypoint(*cachedHandler, position, previewCameraTarget);
    }
}

// Gives 0 to lap - 1: with a highest index of 12, 12 becomes 0 and -1 becomes 11. Without a race
// or waypoints it gives 0.
int Moo_Select::wrapWaypoint(int inPoint) const {
    const int lap = cachedHandler ? cachedHandler->highestWaypointIndex() : 0;
    return lap > 0 ? (inPoint % lap + lap) % lap : 0;
}

}  // namespace adeda
