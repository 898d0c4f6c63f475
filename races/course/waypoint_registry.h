// What a race's registry of waypoints and the level's have in common.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"

namespace adeda::waypoints {

inline constexpr int kAnyIndex = -1;

template <class Point>
void enrol(std::vector<Handle<Point>>& list, int& highestIndex, Handle<Point> point) {
    if (!point) return log::error("WaypointManager.RegisterWaypoint(): Recieved null Waypoint");
    if (holds(list, point)) {
        return log::error("WaypointManager.RegisterWaypoint(): Attempt to register duplicate waypoint");
    }
    list.push_back(point);
    highestIndex = std::max(highestIndex, point->m_Index);
}

template <class Point>
void releaseClaims(const std::vector<Handle<Point>>& list) {
    for (const Handle<Point> point : list) {
        if (point) point->m_isClaimed = false;
    }
}

/// `passOver()` is asked each time a nearer point turns up, and may refuse it.
template <class Point, class PassOver>
Handle<Point> closest(const std::vector<Handle<Point>>& list, Vec3 position, int index,
                      typename Point::WaypointLocation lane, PassOver passOver) {
    // Height counts for more, so that a road above or below loses to the one the car is on.
    constexpr Vec3 kWeights{1, 4, 1};
    Handle<Point> best;
    float bestMeasure = 0;
    for (const Handle<Point> point : list) {
        if (!point || (index != kAnyIndex && point->m_Index != index)) continue;
        if (lane != Point::WaypointLocation::loc_either && point->m_Location != lane) continue;
        const float measure = lengthSquared((position - point->object().position()) * kWeights);
        if ((best && measure >= bestMeasure) || passOver()) continue;
        best = point;
        bestMeasure = measure;
    }
    return best;
}

}  // namespace adeda::waypoints
