/*
 * Once a frame, in the late pass, the component asks holds() about its condition and conceals or
 * reveals its widget to match. Nothing is remembered between frames: mission, race, input and
 * garage state are read afresh from their statics, so no other code has to notify it of a change.
 */
#include "ui/behaviours/shown_when.h"

#include "engine/input/input.h"
#include "engine/uikit/widget.h"
#include "missions/instructor.h"
#include "missions/mission_manager.h"
#include "missions/stunts/combo_handler.h"
#include "races/race_manager.h"
#include "ui/screens/moo_garage.h"
#include "ui/screens/moo_mission_start.h"

namespace adeda {

ADEDA_COMPONENT(ShownWhen);

void ShownWhen::onLateFrame() {
    if (const Handle<Widget> widget = get<Widget>()) widget->setConcealed(!holds());
}

bool ShownWhen::holds() const {
    const bool mission = static_cast<bool>(MissionManager::currentMission);
    // A mission counts as a contest even without a race, so FreePlay needs both handles to be
    // empty.
    const bool contest = mission || RaceManager::currentRace;
    switch (condition) {
        case Condition::Keyboard: return input::hasKeyboard();
        case Condition::NoKeyboard: return !input::hasKeyboard();
        case Condition::Mission: return mission;
        case Condition::NoMission: return !mission;
        case Condition::RaceOrMission: return contest;
        case Condition::FreePlay: return !contest;
        case Condition::Combo: return Combo_Handler::Instance && Combo_Handler::Instance->isComboRunning();
        case Condition::NoLastMission: return !MissionManager::lastMission;
        // Outside a mission this holds whatever doingIntro says, whereas NoIntro goes by that flag
        // alone.
        case Condition::NoMissionBriefing: return !mission || !Moo_MissionStart::doingIntro;
        case Condition::Race: return static_cast<bool>(RaceManager::currentRace);
        case Condition::Driving: return Instructor::self && Instructor::self->isRunning();
        case Condition::NoIntro: return !Moo_MissionStart::doingIntro;
        case Condition::VehicleInGarage: return Moo_Garage::currentCarID == vehicleId;
    }
    // Reached only with a value outside the enumeration; the widget then stays visible.
    return true;
}

}  // namespace adeda
