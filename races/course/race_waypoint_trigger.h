#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace adeda {

/// On a trigger across the road: a car that enters it in turn has reached waypoint `myIndex`.
class RaceWaypointTrigger : public Component {
public:
    /// Cars heed only triggers whose object's name begins so.
    static constexpr std::string_view kNamePrefix = "x_race_";

    int myIndex = 0;
    std::string myName = "unset";

    void storedFields(Fields& f) override { f(myIndex, myName); }
};

}  // namespace adeda
