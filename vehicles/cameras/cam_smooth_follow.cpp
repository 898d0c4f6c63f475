/*
 * Runs the chase camera in two callbacks. The late frame adopts a newly posted vehicle, runs the
 * countdown and updates the field of view; the physics step eases the sideways offset, turns the
 * camera, moves it and last answers a requested snap. The static `chaseSwitch` and
 * `trackingSwitch` gate moving and turning separately, and an intro shot holds both off until a
 * hand-over or the end of `switchCounter` restores them.
 */
#include "vehicles/cameras/cam_smooth_follow.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "races/race_manager.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/tilt_quat.h"

namespace adeda {

ADEDA_COMPONENT(CamSmoothFollow);

namespace {

constexpr float kStep = time::kPhysicsStep;
constexpr float kIntroHold = 2.88f;    // s, and one more while the countdown runs on to -1
constexpr float kIntroDrift = 0.4f;    // m/s
constexpr float kSnapDistance = 2.4f;  // chase distances
constexpr float kReversingDistance = 1.4f;
constexpr float kTiltRoll = 35;  // degrees at full lock

Handle<Motorcycle_Controller> player() {
    return Motorcycle_Controller::playerCar();
}

bool hangsUpsideDown(const Motorcycle_Controller& vehicle) {
    return vehicle._in_gravity() && vehicle.object().up().y < -0.1f;
}

}  // namespace

// The first camera created claims `self`, but `onFirstFrame` takes it over regardless. The
// transform and body are static, so the camera created last supplies them.
void CamSmoothFollow::onCreate() {
    if (!self) self = this;
    _thisTransform = object();
    _thisRigidBody = get<Rigidbody>();
    myCamera = get<Camera>();
}

void CamSmoothFollow::onFirstFrame() {
    self = this;
    stuckInWater = false;
}

void CamSmoothFollow::onLateFrame() {
    if (!player()) {
        if (GameManager::playerInGarage()) checkOrbit();
        return;
    }
    if (!trackingSwitch && switchCounter > -1)
        object().translateLocal(kRight * (-kIntroDrift * time::delta()));
    checkForNewTarget();
    if (switchCounter > -1) {
        // The clamp lands exactly on -1, which the equality below relies on to bring both switches
        // back.
        switchCounter = std::max(switchCounter - time::delta(), -1.0f);
        if (switchCounter == -1) chaseSwitch = trackingSwitch = true;
    }
    updateFOV(*player());
}

void CamSmoothFollow::onPhysicsStep() {
    if (!_target || !_thisRigidBody) return;
    updateSidewaysOffset();
    // The vehicle has yet to make this step, so the camera aims before it makes its own.
    if (isTracking()) {
        if (allowOrbit) checkOrbit();
        doTracking();
    }
    if (isFollowing() && !(player() && player()->_in_hoop())) doChase();
    // The exchange stands first so that the flag is cleared even while the countdown runs; the
    // request is then dropped, not kept for later.
    if (std::exchange(newTargetFlag, false) && switchCounter <= -1) snapBehindTarget();
}

// Hand-over

void CamSmoothFollow::setTarget(Handle<SceneObject> target) {
    _target = target;
    newTargetFlag = true;
}

void CamSmoothFollow::checkForNewTarget() {
    if (!_nextCenterOfMass) return;
    setTarget(std::exchange(_nextCenterOfMass, nullptr));
    chaseSwitch = trackingSwitch = true;
    switchCounter = 0;
    // No snap comes while the countdown runs, and the new vehicle must not be framed like the last one.
    if (m_camAdditionalHeight == 0) updateDistances();
}

void CamSmoothFollow::switchFor(float inSwitchVal) {
    // A call while the chase is already off is ignored, so a running countdown is not restarted.
    if (!chaseSwitch) return;
    chaseSwitch = false;
    switchCounter = inSwitchVal;
}

void CamSmoothFollow::doIntro(Handle<SceneObject> posObject, Handle<SceneObject> /*lookObject*/) {
    orbitOffset = 0;
    if (self) self->orbitOffsetTarg = 0;
    switchFor(kIntroHold);
    chaseSwitch = trackingSwitch = false;
    if (posObject && _thisTransform) _thisTransform->setPose(posObject->position(), posObject->rotation());
}

void CamSmoothFollow::snapBehindTarget() {
    if (!_target) return;
    updateDistances();
    const Vec3 target = _target->position();
    // With a `regularChaseDistance` of 5, `distance` becomes 6 and the camera lands 14.4 m behind,
    // from where the chase closes in.
    const Vec3 place = target - _target->forward() * (distance * kSnapDistance) + kUp * m_camChaseHeight;
    object().setPose(place, lookRotation(target - place));
}

// Framing

bool CamSmoothFollow::isFollowing() const {
    return _target && GameManager::playerInGame() && chaseSwitch;
}

bool CamSmoothFollow::isTracking() const {
    return _target && GameManager::playerInGame() && trackingSwitch;
}

void CamSmoothFollow::updateDistances() {
    distance = getChaseDistance();
    m_camChaseHeight = getChaseHeight();
    m_camLookheight = getLookHeight();
}

float CamSmoothFollow::getChaseDistance() const {
    const float own = player() ? player()->regularChaseDistance : -1;
    // -1 means the vehicle brings no distance of its own, and the current one stays. Scaling the
    // vehicle's value, not the stored one, keeps repeated updates from compounding: 5 gives 6 each
    // time.
    return own != -1 ? own * 1.2f : distance;
}

float CamSmoothFollow::getChaseHeight() const {
    const float own = player() ? player()->regularChaseHeight : -1;
    return (own != -1 ? own : m_camChaseHeight) + m_camAdditionalHeight;
}

float CamSmoothFollow::getLookHeight() const {
    const float own = player() ? player()->regularLookHeight : -1;
    return (own != -1 ? own : m_camLookheight) + m_camAdditionalHeight;
}

float CamSmoothFollow::overrideChaseDistance() {
    if (!GameManager::playerInGame() || !player()) return distance;
    const bool reversing = player()->isReversing();
    // The remembered flag lets this run once more after reversing ends, to turn the goal back to
    // 0; later steps leave the goal alone.
    if (reversing || returnCameraAfterReversing) orbitOffsetTarg = reversing ? 180 : 0;
    returnCameraAfterReversing = reversing;
    return distance;
}

// The chase

void CamSmoothFollow::updateSidewaysOffset() {
    const float steering = player() ? player()->cachedInSteer : 0;
    // A drift pulls the offset to the steered side at 16 times the rate of plain steering (2
    // against 0.125), which pulls it the other way.
    if (player() && player()->drifting) {
        driftyTarg = _target->right() * steering;
        driftyActual = lerp(driftyActual, driftyTarg, kStep * 2);
    } else if (steering != 0) {
        driftyTarg = -_target->right() * steering;
        driftyActual = lerp(driftyActual, driftyTarg, kStep * 0.125f);
    } else {
        driftyActual = lerp(driftyActual, driftyTarg, kStep * 0.5f);
        driftyTarg = kZero;
    }
}

void CamSmoothFollow::doChase() {
    if (!player() || !player()->body) return;
    const SceneObject& chased = (rigidBodyOverride ? rigidBodyOverride : player()->body)->object();
    // The offset is eased apart from the position, so swinging round a turning vehicle and
    // trailing a moving one have separate rates.
    lastRelativeVector = lerp(lastRelativeVector, chaseOffset(*player(), chased), m_vectorLerp * kStep);

    const Vec3 here = object().position();
    const float tightness = 1 + player()->speedPercentClampedAbs() * m_cheeseFactor;
    Vec3 next = lerp(here, chased.position() + lastRelativeVector, tightness * kStep);
    if (stuckInWater) next.y = std::max(next.y, here.y);
    _thisRigidBody->movePosition(next);
}

Vec3 CamSmoothFollow::chaseOffset(const Motorcycle_Controller& vehicle, const SceneObject& chased) {
    // Must come before the tests below, as it also updates `returnCameraAfterReversing`.
    const float reach = overrideChaseDistance();
    const Vec3 forward = chased.forward();
    const Vec3 up = chased.up();
    const Vec3 aside = driftyActual * -0.5f;
    if (returnCameraAfterReversing) {
        // The negative factor puts the camera in front: with a reach of 10 it stands 14 m ahead,
        // looking back.
        return (aside - forward) * (-kReversingDistance * reach) + kUp * m_camChaseHeight;
    }

    if (hangsUpsideDown(vehicle)) {
        orbitOffsetTarg = 0;
        return (2.0f * up - forward + aside) * reach - kUp * m_camChaseHeight;
    }
    // This is the sine of the slope, so 0.5 is 30 degrees and 0.94 about 70.
    const float climb = std::abs(forward.y);
    if (vehicle.isGrounded() && climb > 0.5f && climb > std::abs(forward.x)) {
        orbitOffsetTarg = 0;
        const bool vertical = climb > 0.94f;
        const Vec3 away = normalized(vertical ? up - forward : 0.2f * up - 0.8f * forward);
        return (away + aside) * (reach * (vertical ? 3 : 2));
    }
    return (normalized(flattened(-forward)) + aside) * reach + kUp * m_camChaseHeight;
}

// The tracking

void CamSmoothFollow::doTracking() {
    const Vec3 lookPoint = _target->position() + kUp * m_camLookheight + driftyActual * 2.0f;
    const Vec3 away = object().position() - lookPoint;
    // Adding the shortest difference lets the yaw run past 180 degrees without a jump. A camera
    // straight behind, with `away` at (0, 0, -8), gives -(-90) - 90 = 0.
    lerpYaw += deltaAngle(lerpYaw, -std::atan2(away.z, away.x) * kRadToDeg - 90);
    lerpPitch = lerp(lerpPitch, std::atan2(away.y, length(away)) * kRadToDeg, m_TrackingLerpFactor);
    _thisRigidBody->moveRotation(fromEuler(lerpPitch, lerpYaw, updateRoll()));
}

float CamSmoothFollow::updateRoll() {
    const float upsidedowntarg = player() && hangsUpsideDown(*player()) ? 180 : 0;
    // At the default factor a tenth of the rest is closed each step: 0, 18, 34.2 and on towards
    // 180.
    upsidedownval = lerp(upsidedownval, upsidedowntarg, m_TrackingLerpFactor * 0.1f);

    // Rolling against the device keeps the horizon level in the player's hands.
    if (CarMain::accelerometerControls && TiltQuat::self && RaceManager::midRace() && trackingSwitch) {
        const float tiltLerpTarg = TiltQuat::self->weightedXPos() * kTiltRoll;
        tiltLerpActual = lerp(tiltLerpActual, tiltLerpTarg, kStep * 4);
    } else {
        tiltLerpActual = 0;
    }
    return upsidedownval - tiltLerpActual;
}

}  // namespace adeda
