/*
 * Keeps a path to a destination and, if asked to, walks the object along it. setDestination only
 * marks the search as pending; onFrame runs it before moving, so a new path is followed in that
 * same frame. Stopping halts the walk but not the searches.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/base/lists.h"

namespace adeda {

ADEDA_COMPONENT(NavAgent);

namespace {

constexpr float kWarpReach = 4;  // m

}  // namespace

bool NavAgent::warp(Vec3 point) {
    const std::optional<Vec3> onMesh = navigation::samplePosition(point, kWarpReach);
    if (onMesh) moveTo(*onMesh);
    return onMesh.has_value();
}

void NavAgent::setDestination(Vec3 destination) {
    // Repeating the same destination every frame costs no new search, unless the path is empty, as
    // after resetPath().
    const bool alreadyBound = destination == destination_ && !path_.corners.empty();
    destination_ = destination;
    pending_ = pending_ || !alreadyBound;
}

NavPath NavAgent::calculatePath(Vec3 destination) {
    const Ref<NavMesh> mesh = NavSurface::currentMesh();
    destination_ = destination;
    path_ = mesh ? mesh->findPath(place(), destination, areaCosts, radius) : NavPath{};
    // Corner 0 counts as the start, so the walk heads for corner 1.
    nextCorner_ = 1;
    pending_ = false;
    return path_;
}

void NavAgent::resetPath() {
    path_ = {NavPath::Status::Complete};
    pending_ = false;
}

void NavAgent::setAreaCost(int area, float cost) {
    if (isIndexOf(area, areaCosts)) areaCosts[area] = cost;
}

void NavAgent::onFrame() {
    if (pending_) calculatePath(destination_);
    if (movesObject && !stopped_) advance(speed * time::delta());
}

void NavAgent::moveTo(Vec3 point) {
    // Once set, this takes precedence over the object's position in place(), so an agent that only
    // advises searches from here until it is warped again.
    place_ = point;
    if (movesObject) object().setPosition(point);
}

void NavAgent::advance(float metres) {
    while (metres > 0 && nextCorner_ < path_.corners.size()) {
        const Vec3 corner = path_.corners[nextCorner_];
        const float gap = distance(place(), corner);
        moveTo(moveTowards(place(), corner, metres));
        if (gap > metres) return;
        // What is left goes into the next leg: with 3 m to go and a corner 2 m away, 1 m remains.
        metres -= gap;
        const bool atEnd = ++nextCorner_ == path_.corners.size();
        if (atEnd && autoRepath && !path_.isComplete()) pending_ = true;
    }
}

}  // namespace adeda
