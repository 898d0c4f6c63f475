/*
 * Decides whether a world vehicle is shown and at which level of detail, and puts it back at its
 * start when reset. secondaryCheck() answers whether it should be visible and notes the level in
 * subStateVisible. stateChanged() switches the object on or off and leaves flags behind, and
 * Tick() reads those flags to switch scripts and models, so a new level takes effect there and not
 * in the check. Tick() also keeps the vehicle filed under the right grid cell.
 */
#include "world/traffic/c_vehicle.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/carkit/car_controller.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "races/navigation/ai_handler.h"
#include "races/race_manager.h"
#include "vehicles/cameras/cam_effects.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object_manager.h"
#include "world/grid_culling.h"
#include "world/traffic/car_scaler.h"

namespace adeda {

ADEDA_COMPONENT(CVehicle);

namespace {

constexpr float kViewCone = 0.24f;  // the cosine of 76 degrees

void enableAll(const std::vector<Handle<Component>>& scripts, bool enabled) {
    for (const Handle<Component> script : scripts) {
        if (script) script->setEnabled(enabled);
    }
}

void activateAll(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (const Handle<SceneObject> object : objects) {
        if (object) object->setActive(active);
    }
}

void showOnAll(const std::vector<Handle<MeshRenderer>>& renderers, const Ref<Mesh>& mesh) {
    for (const Handle<MeshRenderer> renderer : renderers) {
        // A missing mesh leaves the renderer with the one it has, so a variant without a model at
        // this level does not blank the car.
        if (renderer && mesh) renderer->sharedMesh = mesh;
    }
}

bool isInViewCone(Vec3 position) {
    const Handle<Camera> camera = CamEffects::currentCamera();
    // With no camera nothing is in view, so every vehicle beyond the close range counts as hidden.
    return camera &&
           dot(camera->object().forward(), normalized(position - camera->object().position())) >= kViewCone;
}

}  // namespace

void CVehicle::startUp() {
    CObject::startUp();
    navAgent = get<NavAgent>();
    myHandler = get<AIHandler>();
    myScaler = get<CarScaler>();
    myCC = get<CarController>();
    myController = get<Motorcycle_Controller>();
    if (!m_alwaysEnabled) object().setActive(false);
    if (!isChaseBike) chooseVariant();
}

void CVehicle::chooseVariant() {
    const int variants = countOf(hiSharedMeshes);
    // The upper bound keeps the last variant out of the draw: of 4, anything above 2 is held at 2,
    // which makes 2 the likelier result. With one variant or none the bound is 0.
    const int drawn = std::min(random::range(0, variants), std::max(variants - 2, 0));
    meshID = forceMeshID >= 0 ? forceMeshID : drawn;

    const Ref<Mesh> detailed = elementOrEmpty(hiSharedMeshes, meshID);
    showOnAll(loMeshFilters, elementOrEmpty(loSharedMeshes, meshID));
    showOnAll(hiMeshFilters, detailed);
    // The collision shape follows the detailed mesh whatever level is drawn.
    if (meshCollider && detailed) meshCollider->setMesh(detailed);
}

// Visibility

bool CVehicle::secondaryCheck() {
    if (isChaseBike) return subStateVisible = true;
    if (freePlayOnly && RaceManager::currentRace) return false;

    const float squaredDistance =
        lengthSquared(flattened(object().position() - Vec3{lastPlayerX, 0, lastPlayerZ}));
    // Within 10 m the present state is kept: a shown car does not vanish when the camera turns
    // away, and a hidden one does not appear beside the player.
    if (squaredDistance < thresh_close) {
        subStateVisible = true;
        passesRoadRule();  // still notes a first road contact
        return currentlyEnabled();
    }
    const Detail detail = detailFromCamera(squaredDistance);
    subStateVisible = detail == Detail::High;
    if (detail == Detail::Hidden) return false;
    // Done only while the car is hidden, so that nobody sees it flip.
    if (!currentlyEnabled()) turnOverIfOnRoof();
    return passesRoadRule();
}

// The limits are squared: 14400 is 120 m and 2500 is 50 m. A car 60 m ahead (3600) gets low
// detail; one 40 m ahead (1600) gets high detail if it is already shown and otherwise stays
// hidden.
CVehicle::Detail CVehicle::detailFromCamera(float squaredDistance) const {
    if (squaredDistance > thresh_far || !isInViewCone(object().position())) return Detail::Hidden;
    if (squaredDistance >= thresh_mid) return Detail::Low;
    return currentlyEnabled() ? Detail::High : Detail::Hidden;  // nothing appears close ahead
}

// A car that has strayed from its road stays hidden until the grid resets it.
bool CVehicle::passesRoadRule() {
    if (!myCC || !myController) return true;
    const bool onRoad = myController->isOnRoad();
    // Applies only to hidden cars that have touched the road before. One that leaves the road in
    // view stays visible until something else hides it, and one that has never been on a road may
    // still appear.
    if (beenOnRoad && !currentlyEnabled() && !onRoad) return false;
    beenOnRoad = beenOnRoad || onRoad;
    return true;
}

void CVehicle::turnOverIfOnRoof() {
    // The y of the up vector is 1 upright, 0 on the side and -1 on the roof, so a car lying on its
    // side is not turned.
    if (object().up().y >= -0.1f) return;
    object().rotateLocal({0, 0, 180});
    if (_body) _body->setAngularVelocity(kZero);
}

// Hiding switches everything off at once, while showing only raises flags for the next Tick() to
// act on.
void CVehicle::stateChanged(bool currVal) {
    object().setActive(currVal);
    if (!currVal) return applyDetail(Detail::Hidden);
    updateFromSwitch = true;
    doHandleStateChange = true;
    if (myHandler) myHandler->setUpdateReason(AIHandler::reasonType::init);
}

void CVehicle::applyDetail(Detail detail) {
    enableAll(allQualityScripts, detail != Detail::Hidden);
    enableAll(highQualityScripts, detail == Detail::High);
    activateAll(highQualityObjects, detail == Detail::High);
    enableAll(lowQualityScripts, detail == Detail::Low);
    activateAll(lowQualityObjects, detail == Detail::Low);
}

// Driving about

void CVehicle::Tick() {
    CObject::Tick();
    checkGrid();
    if (myHandler) myHandler->parked = parked;
    if (currentlyEnabled()) {
        if (subStateVisible != lastStubStateVisible || updateFromSwitch) {
            applyDetail(subStateVisible ? Detail::High : Detail::Low);
        }
        // Only a car that has just appeared at low detail grows into view; one that goes from high
        // to low keeps its size.
        if (doHandleStateChange && !subStateVisible && myScaler) myScaler->scaleObjects(lowQualityObjects);
        doHandleStateChange = false;
        lastStubStateVisible = subStateVisible;
        if (navAgent) navAgent->movesObject = false;  // it only plans
    }
    // Cleared even while hidden, so the request lasts for one tick only.
    updateFromSwitch = false;
}

void CVehicle::checkGrid() {
    if (m_alwaysEnabled) return;
    const int cell = GridCulling::getGridForPosition(object().position());
    // The manager is told only when the cell differs, not on each tick.
    if (cell != myGridValue) CObjectManager::moveObject(this, cell);
}

void CVehicle::PositionChanged() {
    if (myGridValue != originalGridValue) checkGrid();
}

void CVehicle::ResetObject() {
    CObject::ResetObject();
    // Forgetting the road contact lets a car whose start lies off the road be shown again.
    beenOnRoad = false;
    stopBody();
    if (myHandler) myHandler->RecoverVehicle(true, false, kZero);
    object().setPosition(_startPos);
    object().setLocalEulerAngles(_startRotation);
    // A second stop, so that no speed from the recovery or the move carries on at the start
    // position.
    stopBody();
    checkGrid();
}

void CVehicle::stopBody() {
    // A kinematic body is not driven by its velocity, so there is nothing to stop.
    if (!_body || _body->isKinematic()) return;
    _body->setVelocity(kZero);
    _body->setAngularVelocity(kZero);
}

}  // namespace adeda
