/*
 * Carries out the grid's decisions to show, hide and animate world objects, and answers whether a
 * collider belongs to the player or a place is near them. startUp() comes first, as it registers
 * the object and records the start pose and component handles that the other methods use. Dynamic
 * objects enter and leave a shared list as showMesh() shows and hides them.
 */
#include "world/c_object.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/animation/animation.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "missions/mission_manager.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object_manager.h"

namespace adeda {

ADEDA_COMPONENT(CObject);

namespace {

constexpr float kHopHeight = 0.25f;
constexpr float kHopRate = 2.1f;  // rad/s
constexpr float kSwingAngle = 50;
constexpr float kSwingRate = 2.4486f;

}  // namespace

void CObject::startUp() {
    if (m_destroyInMissionMode && MissionManager::currentMission) destroy(object());
    // Settled before registerObject(), so that the registry can already read the final value.
    if (isDynamicKind()) isZombie = true;
    CObjectManager::registerObject(this);
    setInitialValues();
    if (_body) _body->sleep();
}

void CObject::setInitialValues() {
    _thisTransform = object();
    _startPos = object().position();
    _startRotation = object().localEulerAngles();
    _body = get<Rigidbody>();
    _renderer = get<Renderer>();
    _animation = get<Animation>();
}

bool CObject::showMesh(bool inVal, bool /*doDebug*/) {
    const bool visible = m_alwaysEnabled || (inVal && (!isZombie || secondaryCheck()));
    const bool changed = std::exchange(_currentlyEnabled, visible) != visible;
    // Checked on every call, even without a change, so a renderer switched elsewhere is brought
    // back in line.
    if (_renderer && _renderer->enabled() != visible) _renderer->setEnabled(visible);
    // _currentlyEnabled starts as false, so an object hidden from the outset shows no change. The
    // first call goes through regardless, or that object would stay active.
    if (!changed && !firstMeshCall) return visible;

    firstMeshCall = false;
    if (isZombie) {
        const Handle<CObject> me = this;
        if (!visible) std::erase(activeZombieList, me);
        if (visible && !holds(activeZombieList, me)) activeZombieList.push_back(me);
    }
    stateChanged(visible);
    return visible;
}

void CObject::stateChanged(bool currVal) {
    object().setActive(currVal);
}

void CObject::Tick() {
    if (!m_spins) return;
    spinVal += time::delta();
    // The absolute value makes it bounce off its start height instead of sinking below: up 0.25
    // and back about every 1.5 s (pi / 2.1). The pose is built from the start values each time, so
    // no error adds up.
    const float hop = std::abs(std::sin(spinVal * kHopRate)) * kHopHeight;
    const float swing = std::sin(spinVal * kSwingRate) * kSwingAngle;
    object().setLocalPose(_startPos + kUp * hop, fromEuler(_startRotation + kUp * swing));
}

bool CObject::CarFromCollider(Collider& inObj) {
    const bool isBody = inObj.name() == "Collider" || inObj.name() == "CollidersBox";
    // Overwritten on every call, so a collider that isn't the player's clears the earlier car.
    _lastCar = isBody ? getCarParent(inObj.object().parent()) : nullptr;
    return static_cast<bool>(_lastCar);
}

Handle<Motorcycle_Controller> CObject::getCarParent(Handle<SceneObject> inTransform) {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    return player && inTransform && inTransform->isWithin(player->object()) ? player : nullptr;
}

bool CObject::goodToGo() {
    return GameManager::Instance && GameManager::playerInGame() && Motorcycle_Controller::playerCar();
}

bool CObject::s_isNearPlayer(Handle<SceneObject> inTransform) {
    // Compares squares, which saves a root: the default cutoff of 1600 m² means 40 m.
    return inTransform && goodToGo() &&
           lengthSquared(inTransform->position() - lastPlayerVec) < _nearPlayerCutoff;
}

int CObject::activeZombieCount() {
    // showMesh() takes an object out only when it is hidden, so handles that have become null are
    // dropped before counting.
    std::erase(activeZombieList, nullptr);
    return countOf(activeZombieList);
}

}  // namespace adeda
