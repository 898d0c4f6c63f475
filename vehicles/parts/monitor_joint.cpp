/*
 * Lets a part of the player's vehicle break off and come back. onFirstFrame finds the vehicle,
 * stores the part's place and registers it, and from then on the vehicle calls breakSequence and
 * restoreSelf. The state goes from init to normal on a physics step, to broken in a crash and back
 * to init on a restore, and both calls ignore a part in the wrong state. While attached, the part
 * follows the vehicle's brake and near-player values; once broken, it runs down a timer and hides.
 */
#include "vehicles/parts/monitor_joint.h"

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lens_flare.h"
#include "engine/render/renderer.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object.h"

namespace adeda {

ADEDA_COMPONENT(MonitorJoint);

namespace {

constexpr int kDeepestLevel = 3;
constexpr float kTimeToVanish = 4;  // s

}  // namespace

void MonitorJoint::onFirstFrame() {
    if (GameManager::playerInGarage()) return;
    smashSound = get<AudioSource>();
    _renderer = get<Renderer>();
    _body = get<Rigidbody>();
    myController = findVehicle();
    if (!myController) return;
    // Done before registering, so the vehicle's list never holds a part that is removed here.
    if (myController->isAI) return destroyNow(object());

    startPos = object().localPosition();
    startRot = object().localEulerAngles();
    startParent = object().parent();
    startSet = true;
    myController->registerBreakable(this);

    if (GameManager::playerInGame()) dropGarageTrim();
    if (object().childCount() > 0) myFlare = object().getInChildren<LensFlare>();
    // Has to be read before the first physics step, because updateAttached sets the flare to 0
    // whenever the vehicle is not braking.
    if (myFlare) initialIntensity = myFlare->brightness;
}

Handle<Motorcycle_Controller> MonitorJoint::findVehicle() const {
    Handle<SceneObject> above = object().parent();
    // The search starts at the parent and looks at three objects at most. The nearest vehicle
    // wins.
    for (int level = 0; above && level < kDeepestLevel; ++level, above = above->parent()) {
        if (const auto vehicle = above->get<Motorcycle_Controller>()) return vehicle;
    }
    return {};
}

// Headlamps and wide glows are not seen from behind the car, or would be in the way.
void MonitorJoint::dropGarageTrim() {
    const auto named = [this](std::string_view part) { return text::contains(name(), part); };
    if (named("_FL") || named("_FR")) object().setActive(false);
    if (!named("_RL") && !named("_RR")) return;
    for (const Handle<SceneObject> child : object().children()) {
        if (text::contains(child->name(), "_wide")) destroyNow(child);
    }
}

void MonitorJoint::onPhysicsStep() {
    if (myState == JointState::STATE_INIT) myState = JointState::STATE_NORMAL;
    if (myState == JointState::STATE_BROKEN) {
        updateBroken();
    } else if (myController) {
        updateAttached();
    }
}

void MonitorJoint::updateAttached() {
    if (myFlare) {
        // Driving input below zero lights the lamp just as the brake does.
        const bool braking = myController->cachedBrake > 0 || myController->cachedInSpeed < 0;
        myFlare->brightness = braking ? initialIntensity : 0;
        myFlare->setEnabled(myController->cachedNearPlayer);
    }
    // The renderer is left alone while the vehicle flashes, since setting it on every step would
    // override the blinking.
    if (_renderer && !myController->isFlashing()) _renderer->setEnabled(myController->cachedNearPlayer);
}

void MonitorJoint::updateBroken() {
    if (myFlare) myFlare->setEnabled(false);
    // A timer at zero means the part has already been hidden, so the steps below run once per
    // break.
    if (vanishTimer <= 0) return;
    vanishTimer = std::max(0.0f, vanishTimer - time::kPhysicsStep);
    if (vanishTimer > 0) return;

    if (_body) _body->setKinematic(true);
    setEnabled(false);
    object().setActive(false);
    if (_renderer) _renderer->setEnabled(false);
}

void MonitorJoint::breakSequence() {
    if (myState != JointState::STATE_NORMAL) return;
    if (smashSound) smashSound->play();
    // A part without a renderer is not detached: it only plays its sound and counts as broken.
    if (_renderer) {
        object().setParent(nullptr);
        _body = object().getOrAdd<Rigidbody>();
        _body->useGravity = true;
        _body->setKinematic(false);
        _body->setInterpolated(false);
        // The loose part starts with the vehicle's velocity; from rest it would seem to stop dead
        // while the car drives on.
        if (myController && myController->body) _body->setVelocity(myController->body->velocity());
        if (const auto collider = get<Collider>()) collider->setEnabled(true);
    }
    vanishTimer = kTimeToVanish;
    myState = JointState::STATE_BROKEN;
}

void MonitorJoint::restoreSelf() {
    if (myState != JointState::STATE_BROKEN) return;
    if (startSet) {
        // The parent comes first, because the stored pose is relative to it.
        object().setParent(startParent);
        object().setLocalPose(startPos, fromEuler(startRot));
    }
    // Back to init, not normal: breakSequence is ignored until the next physics step has run.
    myState = JointState::STATE_INIT;
    // An attached part must not keep a body of its own, or it would go on moving apart from the
    // vehicle. breakSequence adds a new one when needed.
    destroyNow(_body);
    if (const auto collider = get<Collider>()) collider->setEnabled(false);
    object().setActive(true);
    setEnabled(true);
    if (_renderer) _renderer->setEnabled(true);
    destroyNow(get<CObject>());
}

}  // namespace adeda
