/*
 * Runs the garage screen: its panels, the browsing through the cars and the ways to the races and
 * settings. popUp() picks the car to show and opens the main panel by sending itself "gotoMain";
 * from then on buttonPressed() turns each press into another panel, car or screen. currentCarID is
 * the car on view, which "btn_selectcar" makes the player's selection. safeUpdate() does the work
 * of each frame, such as centring the list when that was asked for.
 */
#include "ui/screens/moo_garage.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/state_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/uikit/scroll_view.h"
#include "missions/instructor.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_select.h"
#include "ui/screens/moo_settings.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/garage_camera.h"
#include "vehicles/vehicle_manager.h"
#include "world/rendering/mirror_reflection.h"

namespace adeda {

ADEDA_COMPONENT(Moo_Garage);

void Moo_Garage::show() {
    MooManager::show("moo_garage");
}

void Moo_Garage::popUp() {
    isOpen = true;
    hasOpenedOnce = true;
    GameManager::setPlayerInGarage(true);
    self = this;
    MirrorReflection::temporaryDisable = false;
    StateManager::carSelectOpen();
    // A car in autoLoadCarID takes precedence once: the exchange puts -1 back, so the next opening
    // shows the selected vehicle again.
    currentCarID = autoLoadCarID != -1 ? std::exchange(autoLoadCarID, -1) : VehicleManager::selectedVehicle();
    pendingSelection = false;
    // Has to follow the choice of currentCarID, as "gotoMain" displays that car.
    buttonPressed("gotoMain");
    MooMenu::popUp();
}

void Moo_Garage::didPopUp() {
    isOpen = true;
    MooMenu::didPopUp();
}

void Moo_Garage::popDown(bool forced) {
    GameManager::setPlayerInGarage(false);
    isOpen = false;
    MooMenu::popDown(forced);
}

void Moo_Garage::didPopDown(bool forced) {
    isOpen = false;
    MooMenu::didPopDown(forced);
}

void Moo_Garage::onMessage(Message& m) {
    MooMenu::onMessage(m);
    m.answer("setCar", this, &Moo_Garage::setCar);
}

void Moo_Garage::buttonPressed(std::string_view inString) {
    if (inString == "gotoMain") {
        setPanel(sub_buttons);
        displayCar(currentCarID, false);
    } else if (inString == "prev") {
        showNeighbour(-1);
    } else if (inString == "next") {
        showNeighbour(1);
    } else if (inString == "btn_settings") {
        Moo_Settings::show();
    } else if (inString == "btn_selectcar") {
        // Stored before show(), because popUp() takes the car to display from the selected
        // vehicle. "btn_cancelCar" skips this step and so keeps the earlier selection.
        VehicleManager::setSelectedVehicle(currentCarID);
        show();
    } else if (inString == "btn_cancelCar") {
        show();
    } else if (inString == "btn_gotoCars") {
        displayCar(VehicleManager::selectedVehicle(), true);
    } else if (inString == "btn_gotoLevels") {
        setPanel(sub_comingSoon);
    } else if (inString == "btn_gotoRaces") {
        Moo_Select::show();
    }
}

void Moo_Garage::showNeighbour(int step) {
    const int count = VehicleManager::self ? countOf(VehicleManager::self->availableVehicles) : 0;
    // Adding the count keeps the index from going negative: with five cars, a step back from 0
    // gives (0 - 1 + 5) % 5 = 4. The test for an empty list also prevents a remainder by zero.
    if (count > 0) displayCar((currentCarID + step + count) % count, true);
}

void Moo_Garage::loadCar(int inCarID, bool continueAnyway) {
    // A locked car is turned away before popDown(), so the garage stays open; continueAnyway lets
    // it through.
    if (!continueAnyway && !VehicleManager::isVehicleUnlocked(inCarID)) {
        return log::info("somehow hit play for the wrong car...({}) hmmm!", inCarID);
    }
    popDown(false);
    Instructor::tryCar(inCarID, continueAnyway);
}

void Moo_Garage::setPanel(Handle<SceneObject> inObj) {
    if (const Handle<Camera> camera = GarageCamera::self ? GarageCamera::self->get<Camera>() : nullptr) {
        // The garage camera is on only for the car list and the main panel, and off for the
        // remaining one.
        camera->setEnabled(inObj == sub_cars || inObj == sub_buttons);
    }
    for (const Handle<SceneObject> panel : {sub_cars, sub_buttons, sub_comingSoon}) {
        // The panel about to open is left out, so it is not switched off and on again if it
        // already shows.
        if (panel != inObj) setShown(panel, false);
    }
    currentPanel = inObj;
    setShown(currentPanel, true);

    // Each change of panel starts the orbit again from 0, with the default orbit as the chase
    // camera's target.
    CamSmoothFollow::orbitOffset = 0;
    if (const Handle<CamSmoothFollow> chase = CamSmoothFollow::self) {
        chase->autoRotateyThingie = 0;
        chase->orbitOffsetTarg = defaultOrbit;
    }
}

void Moo_Garage::safePoppingUp() {
    FrameTicker::uiAnimated();
    placeCamera();  // or it would jump when the screen is up
}

void Moo_Garage::safeUpdate() {
    // The exchange is reached only in rapid testing and returns the old value, so the jump to the
    // races happens once and not on every frame.
    if (GameManager::rapidTesting && !std::exchange(appliedRapidTesting, true))
        buttonPressed("btn_gotoRaces");
    FrameTicker::uiAnimated();
    // The request is cleared as it is read, so the list is centred once and can then be dragged
    // freely.
    if (std::exchange(pendingSelection, false)) centreList();
    updateCar();
}

void Moo_Garage::centreList() {
    const Handle<SceneObject> button = elementOrEmpty(dragButtons, currentCarID);
    if (!disableScroller && centerComponent && button) centerComponent->centerOn(*button);
}

void Moo_Garage::scaleListButtons() {
    const float scales[] = {selectedButtonScale, adjacentButtonScale, middleButtonScale, outerButtonScale};
    for (int id = 0; id < countOf(dragButtons); ++id) {
        if (!dragButtons[id]) continue;
        // The distance from the current car picks the scale, and the last entry serves for three
        // and more. With car 2 current, button 3 gets adjacentButtonScale and button 6, four away,
        // gets outerButtonScale.
        const float target = scales[std::min(std::abs(id - currentCarID), countOf(scales) - 1)];
        const float scale = dragButtons[id]->localScale().x;
        // The lerp closes in on the target by a share of the rest, so this threshold is what ends
        // the writes.
        if (std::abs(target - scale) < 1e-6f) continue;
        dragButtons[id]->setLocalScale(kOne * lerp(scale, target, time::delta() * buttonScaleSpeed));
    }
}

}  // namespace adeda
