/*
 * Shows or hides scenery objects by race number, using a list that selectors join from their own
 * onDisable.
 */
#include "races/course/race_selector_manager.h"

#include "engine/base/lists.h"
#include "races/course/race_selector.h"
#include "races/race_manager.h"

namespace adeda {

ADEDA_COMPONENT(RaceSelectorManager);

void RaceSelectorManager::onFirstFrame() {
    self = this;
}

void RaceSelectorManager::enableFor(int inVal, bool forceAll) {
    // Race numbers wrap round: race numUniqueLevels shows set 0 again.
    const int set = inVal % RaceManager::numUniqueLevels;
    // A copy, because a selector that is switched off registers again.
    for (const Handle<RaceSelector> selector : std::vector(selectors)) {
        if (selector) selector->object().setActive(forceAll || selector->isInSet(set));
    }
}

void RaceSelectorManager::UpdateStatList(Handle<RaceSelector> inSelector) {
    if (!holds(selectors, inSelector)) selectors.push_back(inSelector);
    // Handles of destroyed selectors go out here, so the list is tidied at each registration.
    std::erase(selectors, nullptr);
}

void RaceSelectorManager::hideDynStuff() {
    if (dynStuff) dynStuff->setActive(false);
}

void RaceSelectorManager::showDynStuff() {
    if (dynStuff) dynStuff->setActive(true);
}

}  // namespace adeda
