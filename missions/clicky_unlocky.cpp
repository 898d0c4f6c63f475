/*
 * Keeps the lock display of a vehicle or race button up to date. A vehicle button refreshes on its
 * first frame, a race button when its parent pops up or a caller runs doUpdate. That first update
 * opens the gate for the periodic refresh in onPhysicsStep.
 */
#include "missions/clicky_unlocky.h"

#include "core/level_manager.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/uikit/label.h"
#include "engine/uikit/texture_widget.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_garage.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {

ADEDA_COMPONENT(ClickyUnlocky);

constexpr int kStepsBetweenRefreshes = 50;

void ClickyUnlocky::onFirstFrame() {
    getWidget();
    if (!isLevelButton) doUpdate();
}

void ClickyUnlocky::onPhysicsStep() {
    if (!doneInitialUpdate) return;
    // The counter wraps at 50, so once the gate is open, refreshes fall on steps 1, 51, 101 and so
    // on.
    if (overCount == 0) doUpdate();
    overCount = (overCount + 1) % kStepsBetweenRefreshes;
}

void ClickyUnlocky::parentPoppedUp() {
    getWidget();
    if (myWidget) myWidget->updateAnchors();
    if (!doneInitialUpdate) doUpdate();
    if (!isLevelButton && myCarID == Moo_Garage::currentCarID) Moo_Garage::pendingSelection = true;
}

void ClickyUnlocky::parentPoppingDown(bool /*forced*/) {
    getWidget();
    if (myWidget) myWidget->updateAnchors();
}

void ClickyUnlocky::getWidget() {
    if (!myWidget) myWidget = get<Widget>();
    // The lookup repeats on later calls for as long as no race is found.
    if (isLevelButton && !myRace) myRace = LevelManager::raceForLevel(myCarID, false);
}

void ClickyUnlocky::doUpdate(bool inHideStars, const Ref<Texture>& inTexture) {
    doneInitialUpdate = true;
    if (!isLevelButton) return setShown(subObject, !VehicleManager::isVehicleUnlocked(myCarID));

    getWidget();
    const std::string number = TT::moarZeros(myCarID + 1, 2);
    // Numbers count from 0 but show from 1: 0 reads "01" and 9 reads "10". A race that was not
    // found reads as locked.
    setText(levelText, myRace && LevelManager::isLevelUnlocked(myRace) ? number : TT::red(number));
    if (inTexture && switchableTexture) switchableTexture->setTexture(inTexture);
    if (inHideStars) hideStars();
}

void ClickyUnlocky::hideStars() {
    for (int star = 0; star < countOf(onStars); ++star) {
        setShown(onStars[star], false);
        setShown(elementOrEmpty(offStars, star), false);
        setShown(subObject, false);
    }
}

}  // namespace adeda
