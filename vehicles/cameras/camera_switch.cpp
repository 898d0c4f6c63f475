/*
 * Keeps the current view id and turns the chase camera on for the exterior and off for the
 * interior. Each frame it stands in for a disabled chase, seats the camera at the dash, then takes
 * newly posted targets. The chase's static switches also decide whether the seat applies, so an
 * intro shot is not overwritten.
 */
#include "vehicles/cameras/camera_switch.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/base/lists.h"
#include "services/analytics/google_analytics.h"
#include "vehicles/cameras/cam_smooth_follow.h"

namespace adeda {

ADEDA_COMPONENT(CameraSwitch);

namespace {

constexpr int kInterior = 0;
constexpr int kExterior = 1;

}  // namespace

void CameraSwitch::onCreate() {
    Instance = this;
}

void CameraSwitch::onFirstFrame() {
    curCamID = startCamera;
    enableChase(startCamera == kExterior);
}

void CameraSwitch::onFrame() {
    standInForChase();
    sitInVehicle();
    if (nextDashTarget && nextFollowTarget) {
        // The order matches the view ids: dash at 0, follow at 1. Taking both clears them, so one
        // posted alone waits for its partner.
        targetTransforms = {std::exchange(nextDashTarget, nullptr), std::exchange(nextFollowTarget, nullptr)};
    }
}

// Switched off for the interior view, the chase camera would never end an intro shot or turn the garage.
void CameraSwitch::standInForChase() {
    const Handle<CamSmoothFollow> chase = get<CamSmoothFollow>();
    // An enabled chase does this work itself.
    if (!chase || chase->enabled()) return;
    chase->checkForNewTarget();
    if (GameManager::playerInGarage()) chase->checkOrbit();
}

Handle<SceneObject> CameraSwitch::seat() const {
    const bool introHolds = !CamSmoothFollow::chaseSwitch || !CamSmoothFollow::trackingSwitch;
    return curCamID == kInterior && !introHolds ? elementOrEmpty(targetTransforms, kInterior) : nullptr;
}

void CameraSwitch::sitInVehicle() {
    if (const Handle<SceneObject> dash = seat()) object().setLocalPose(dash->position(), dash->rotation());
}

void CameraSwitch::doCameraSwitch(bool fromMenu) {
    if (targetTransforms.empty()) return;
    // A deliberate choice forgets the remembered view, so `resumeChosenView` will not undo it.
    chosenCamID = kNoView;
    // With two targets the id goes 0, 1, 0.
    curCamID = curCamID < countOf(targetTransforms) - 1 ? curCamID + 1 : 0;
    if (curCamID > kExterior) return;

    if (fromMenu)
        analytics::event("Interior", onSecondCamera() ? "User chose Exterior" : "User chose Interior");
    enableChase(onSecondCamera());
}

// Enabling the chase alone would leave the dash view copied over it each frame.
void CameraSwitch::gotoMenuCamera() {
    // A second call keeps the first remembered view instead of replacing it with the exterior.
    if (chosenCamID == kNoView) chosenCamID = curCamID;
    curCamID = kExterior;
    enableChase(true);
}

void CameraSwitch::resumeChosenView() {
    if (chosenCamID == kNoView) return;
    curCamID = std::exchange(chosenCamID, kNoView);
    enableChase(curCamID == kExterior);
}

void CameraSwitch::enableChase(bool enabled) {
    if (const Handle<CamSmoothFollow> chase = get<CamSmoothFollow>()) chase->setEnabled(enabled);
}

}  // namespace adeda
