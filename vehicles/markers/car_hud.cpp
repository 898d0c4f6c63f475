/*
 * Runs an opponent's floating place marker: it destroys its own object once the vehicle is gone,
 * keeps the speed and boost meters off, and updates the place mesh and the pose only while the
 * marker shows. The visibility test comes first because it also establishes that the competitor,
 * whose ID is read next, exists.
 */
#include "vehicles/markers/car_hud.h"

#include "engine/base/lists.h"
#include "engine/render/mesh_renderer.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(CarHud);

void CarHud::hideWeaponIcons() {
    for (const Handle<Renderer> icon : weaponIcons) {
        if (icon) icon->setEnabled(false);
    }
}

void CarHud::onFrame() {
    if (!myController) return destroyNow(object());
    if (speedMeter) speedMeter->setEnabled(false);
    if (nosMeter) nosMeter->setEnabled(false);
    if (!posMeter) return;

    const bool show = shouldShow();
    posMeter->setEnabled(show);
    if (!show) return;
    const int place = RaceManager::getPositionForCompetitor(myController->competitor->myID);
    posMeter->sharedMesh = elementOrEmpty(largePosBars, place);
    if (targObject) follow();
}

bool CarHud::shouldShow() const {
    const bool racing =
        myController->competitor && RaceManager::currentRace && RaceManager::currentRace->active();
    // The tutorial's opponents are on the grid, but switched off.
    return racing && myController->isAI && myController->cachedNearPlayer &&
           myController->object().isActive();
}

// The position is copied outright but the rotation lags: at lerpSpeed 2, a 0.02 s frame covers 4%
// of the remaining turn.
void CarHud::follow() {
    object().setPose(targObject->position(),
                     slerp(object().rotation(), targObject->rotation(), time::delta() * lerpSpeed));
}

}  // namespace adeda
