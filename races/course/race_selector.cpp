/*
 * Keeps the eight flags that say in which scenery sets an object shows, and puts the selector on
 * the manager's list when it is disabled.
 */
#include "races/course/race_selector.h"

#include "engine/base/lists.h"
#include "races/course/race_selector_manager.h"

namespace adeda {

ADEDA_COMPONENT(RaceSelector);

namespace {

// The position is the set number, so the order matters.
constexpr std::array kSetFlags{&RaceSelector::lev0, &RaceSelector::lev1, &RaceSelector::lev2,
                               &RaceSelector::lev3, &RaceSelector::lev4, &RaceSelector::lev5,
                               &RaceSelector::lev6, &RaceSelector::lev7};

}  // namespace

bool RaceSelector::isInSet(int set) const {
    // The index test must come first.
    return isIndexOf(set, kSetFlags) && this->*kSetFlags[set];
}

void RaceSelector::keepOnlySet(int set) {
    for (int each = 0; each < countOf(kSetFlags); ++each) this->*kSetFlags[each] = each == set;
}

void RaceSelector::onDisable() {
    if (RaceSelectorManager::self) RaceSelectorManager::self->UpdateStatList(this);
}

}  // namespace adeda
