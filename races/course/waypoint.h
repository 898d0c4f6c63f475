// Waypoints that belong to the whole level rather than to one race.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Waypoint : public Component {
public:
    // In a search `loc_either` matches every lane, but a point that carries it is found only by
    // such a search.
    enum class WaypointLocation { loc_left, loc_center, loc_right, loc_either };

    int m_Index = 0;
    WaypointLocation m_Location = WaypointLocation::loc_center;
    // Not among the stored fields; unClaimWaypoints() resets it on every listed point.
    bool m_isClaimed = false;

    void storedFields(Fields& f) override { f(m_Index, m_Location); }
    void onFirstFrame() override;
};

class WaypointTrigger : public Component {
public:
    int m_Index = 0;

    void storedFields(Fields& f) override { f(m_Index); }
};

// All state is static, so it belongs to no scene object and stays until it is cleared.
class WaypointManager {
public:
    static inline bool forceTestLevels = false;

    static void RegisterWaypoint(Handle<Waypoint> inPoint);
    static int highestWaypointIndex() { return _highestLevelIndex; }
    static void unClaimWaypoints();
    static void clearWaypoints();
    /// As RaceHandler::getClosestWaypoint, but it never errs.
    static Handle<Waypoint> getClosestWaypoint(Vec3 inPosition, int inIndex, float inChanceOfError,
                                               Waypoint::WaypointLocation inPreferedLocation);
    static void debug();

private:
    // Handles may outlive their points, so whoever walks the list tests each one.
    static inline std::vector<Handle<Waypoint>> _waypointList;
    // Reads 0 before any point registers, but -1 after clearWaypoints().
    static inline int _highestLevelIndex = 0;
};

}  // namespace adeda
