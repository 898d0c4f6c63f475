#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Conceals the widget on its object, with all below it, unless a condition holds.
class ShownWhen : public Component {
public:
    enum class Condition {
        Keyboard,
        NoKeyboard,
        Mission,
        NoMission,
        NoLastMission,      ///< the result card is that of a race
        NoMissionBriefing,  ///< no mission's intro waits for an answer
        Race,
        RaceOrMission,
        FreePlay,
        Driving,  ///< the HUD shows
        NoIntro,
        Combo,
        VehicleInGarage,  ///< the garage shows the vehicle `vehicleId`
    };

    Condition condition = Condition::Keyboard;
    int vehicleId = 0;

    void onLateFrame() override;
    void storedFields(Fields& f) override { f(condition, vehicleId); }

private:
    bool holds() const;
};

}  // namespace adeda
