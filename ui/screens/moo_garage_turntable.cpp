/*
 * Puts a copy of the selected catalogue vehicle on the garage turntable, frames it with the garage
 * camera and moves the rating bars to its figures. displayCar replaces the copy and caches its
 * controller, from which updateCar then works, doing nothing without one. Both call
 * checkConnections before using the spawn point, which anchors the copy and the camera alike. The
 * bars' shown values live in the menu, so they glide on from one vehicle to the next.
 */
#include "core/game_manager.h"
#include "core/object_hide.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene.h"
#include "engine/uikit/label.h"
#include "engine/uikit/slider.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_garage.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/garage_camera.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/parts/monitor_joint.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

constexpr float kCameraStandOff = 1.2f;  // times the vehicle's own distance
constexpr float kBarRate = 2;            // per second

void easeBar(Handle<Slider> bar, float& shown, float target) {
    shown = lerp(shown, target, time::delta() * kBarRate);
    if (bar) bar->setValue(shown);
}

}  // namespace

void Moo_Garage::displayCar(int inCar, bool doPanel) {
    if (!GameManager::Instance) return;
    // spawnPreview dereferences spawnPoint unchecked, so this has to come first.
    checkConnections();
    if (doPanel) setPanel(sub_cars);
    destroyNow(previewCar);
    currentCarID = inCar;
    centreList();
    pendingSelection = true;
    spawnPreview();
    setText(infoLabel, currentCarID == 0 ? VehicleManager::vehicleUnlockString(currentCarID) : "Unlocked!");
    setShown(btn_selectCar, true);
}

void Moo_Garage::spawnPreview() {
    const Handle<Motorcycle_Controller> model =
        VehicleManager::self ? elementOrEmpty(VehicleManager::self->availableVehicles, currentCarID)
                             : nullptr;
    // By now displayCar has destroyed the previous copy, so an unknown id leaves the turntable
    // empty.
    if (!model) return log::warning("The catalogue has no vehicle {}", currentCarID);

    previewCar = instantiate(model->object(), spawnPoint->position(), spawnPoint->rotation());
    previewCar->setLocalScale(kOne);
    previewCar->setParent(spawnPoint->parent());
    ObjectHide::removeFrom(*previewCar);
    previewCar->setActive(true);
    cachedController = previewCar->get<Motorcycle_Controller>();
    cachedRigidBody = previewCar->get<Rigidbody>();
    disableColliders(*previewCar);
}

void Moo_Garage::removePreview() {
    if (self) destroyNow(self->previewCar);
}

void Moo_Garage::checkConnections() {
    if (!spawnPoint) spawnPoint = scene::find("named_turntable_spawnpoint");
    if (spawnPoint) return;
    log::error("Override: defaulting to origin spawn point");
    // Falling back to the menu's own object leaves spawnPoint set, so callers may dereference it
    // and later calls skip the search.
    spawnPoint = object();
}

void Moo_Garage::disableColliders(SceneObject& inTransform) {
    for (const Handle<SceneObject> part : inTransform.tree()) {
        const Handle<Collider> collider = part->get<Collider>();
        if (!collider || collider.as<WheelCollider>() || collider.as<MeshCollider>()) continue;
        if (!part->get<MonitorJoint>()) collider->setEnabled(false);
    }
}

void Moo_Garage::updateCar() {
    if (!cachedController) return;
    if (!disableScroller) scaleListButtons();
    checkConnections();
    placeCamera();
    easeSliders();
}

void Moo_Garage::placeCamera() {
    if (!GarageCamera::self || !cachedController || !spawnPoint) return;
    const Motorcycle_Controller& vehicle = *cachedController;
    const float angle = CamSmoothFollow::orbitOffset * kDegToRad;
    const float reach = vehicle._garageCameraDistance;
    // Normalizing makes the camera's distance from the spawn point reach * 1.2 whatever the
    // height, which only tilts the view. At angle 0 with reach 4 and height 3 the direction is
    // (0.8, 0.6, 0) and the offset (3.84, 2.88, 0), which is 4.8 long.
    const Vec3 direction =
        normalized(Vec3{std::cos(angle) * reach, vehicle._garageCameraHeight, std::sin(angle) * reach});

    SceneObject& camera = GarageCamera::self->object();
    camera.setPosition(spawnPoint->position() + direction * reach * kCameraStandOff);
    camera.lookAt(spawnPoint->position() + kUp * vehicle._garageCameraTargHeight);
}

void Moo_Garage::easeSliders() {
    easeBar(sliderSpeed, sSpeedActual, cachedController->_garageSliderSpeed);
    easeBar(sliderAccel, sAccelActual, cachedController->_garageSliderAccel);
    easeBar(sliderClimb, sClimbActual, cachedController->_garageSliderTraction);
}

}  // namespace adeda
