#pragma once

#include "engine/scene/component.h"

namespace adeda {

class RaceHandler;

/// A point in one lane of a course, which opponents steer at and cars are restored to.
class RaceWaypoint : public Component {
public:
    /// `loc_either` is for searches only.
    enum class WaypointLocation { loc_left, loc_center, loc_right, loc_either };

    int m_Index = 0;  ///< its id within one lap, shared with the other lanes
    WaypointLocation m_Location = WaypointLocation::loc_center;
    bool m_isClaimed = false;  ///< taken by a restore
    Handle<RaceHandler> myParent;

    void storedFields(Fields& f) override { f(m_Index, m_Location, myParent); }
    void onFirstFrame() override;
};

}  // namespace adeda
