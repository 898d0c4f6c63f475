#include "ui/screens/race_button_details.h"

#include <utility>

#include "core/level_manager.h"
#include "engine/uikit/label.h"
#include "missions/clicky_unlocky.h"
#include "races/race_handler.h"

namespace adeda {

ADEDA_COMPONENT(RaceButtonDetails);

// Late, because a copied button is enabled before it is told its race.
void RaceButtonDetails::onLateFrame() {
    const Handle<ClickyUnlocky> button = std::exchange(stale_, false) ? get<ClickyUnlocky>() : nullptr;
    if (!button) return;
    const Handle<RaceHandler> race = LevelManager::raceForLevel(button->myCarID, false);
    if (title) title->setText(race ? race->raceTitle : "");
    if (lockOverlay) lockOverlay->setActive(!race || !LevelManager::isLevelUnlocked(race));
}

}  // namespace adeda
