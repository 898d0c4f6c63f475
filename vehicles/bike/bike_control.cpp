/*
 * Sets up a motorbike and runs it in two rhythms. onFirstFrame() builds the wheels, front before
 * back, and other code counts on that order. onFrame() reads wheel contacts and input, then works
 * out gear and lean; onPhysicsStep() turns the resulting accel, _steer and MotorRotation into
 * wheel and body forces. A bike lacking its body or a wheel part is disabled with wheels still
 * empty, a state in which onPhysicsStep() stops early.
 */
#include "vehicles/bike/bike_control.h"

#include "core/game_manager.h"
#include "core/state_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/lens_flare.h"
#include "engine/scene/scene.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/effects/skidmarks.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(BikeControl);

namespace {

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kFullLeanSpeed = 100;
constexpr float kSteerEasing = 10;  // 1/s
constexpr float kLeanEasing = 5;    // 1/s
constexpr float kFullThrottleRpm = 5500;

}  // namespace

void BikeControl::onFirstFrame() {
    // The garage's preview would otherwise take the keys and the speedometer from the vehicle in play.
    if (!isAI && !GameManager::playerInGarage()) {
        Instance = this;
        sendToCamera();
    }
    lastUseTilt = useTilt();
    findSkidmarks();
    myController = Motorcycle_Controller::getMCFromParent(object());
    body_ = get<Rigidbody>();
    // The rest pose of the handlebars, saved before any steering, since updateLean() turns them
    // from here each time.
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->localRotation();

    const ConnectWheel& parts = bikeWheels.wheels;
    if (!body_ || !parts.wheelFront || !parts.wheelBack || !parts.AxleFront || !parts.AxleBack) {
        log::error("The motorbike {} lacks its body, a wheel or an axle.", object().path());
        return setEnabled(false);
    }
    wheels = {SetWheelComponent(parts.wheelFront, parts.AxleFront, false, bikeSetting.maxSteerAngle),
              SetWheelComponent(parts.wheelBack, parts.AxleBack, true, bikeSetting.maxSteerAngle)};
    startPos = object().position();
    updateWheelValues();

    audioSource = get<AudioSource>();
    if (!audioSource) log::info("No audio please add one");
}

void BikeControl::findSkidmarks() {
    m_skidmarks = scene::findComponent<Skidmarks>();
    if (!m_skidmarks && scene::currentIndex() > 0) log::info("No skidmarks in this scene.");
}

void BikeControl::sendToCamera() {
    CamSmoothFollow::setNextCenterOfMass(object());
    CameraSwitch::nextDashTarget = dashTarget;
    CameraSwitch::nextFollowTarget = followTarget;
}

void BikeControl::onFrame() {
    carResetCooldown -= time::delta();
    refreshWheelContacts();
    // Cleared ahead of readInput(), so that nothing carries over from the last frame.
    accel = 0;
    relativeSteeringSpeed = time::delta() * steeringSpeed;
    readInput();
    if (crash) accel = 0;  // nobody holds the throttle of a bike whose rider is off
    runGearbox();
    updateLean();
}

void BikeControl::refreshWheelContacts() {
    bool onGround = false;
    for (WheelComponent& wheel : wheels) {
        const std::optional<WheelHit> hit = wheel.collider->groundHit();
        wheel.cachedGrounded = hit.has_value();
        wheel.cachedTag = hit ? hit->collider->object().tag() : "Untagged";
        onGround |= wheel.cachedGrounded;
    }
    if (!myController) return;
    // Contact of either wheel counts as both front wheels down; the rear pair is always reported
    // as up.
    myController->wheelFLdown = myController->wheelFRdown = onGround;
    myController->wheelRLdown = myController->wheelRRdown = false;
}

void BikeControl::updateLean() {
    steer2 = lerpAngle(steer2, -_steer * bikeSetting.maxSteerAngle, time::delta() * kSteerEasing);
    // Lean follows the eased steering but fades in with speed. With _steer at 1, a maxSteerAngle
    // of 40 takes steer2 towards -40; with a maxTurn of 0.8 and 50 km/h the lean is then -40 * 0.8
    // * 0.5 = -16 degrees, and standing still it is 0.
    const float lean = steer2 * bikeSetting.maxTurn * clamp01(speed / kFullLeanSpeed);
    MotorRotation = lerp(MotorRotation, lean, time::delta() * kLeanEasing);
    if (bikeSetting.bikeSteer && !wheels.empty()) {
        bikeSetting.bikeSteer->setLocalRotation(SteerRotation *
                                                angleAxis(wheels[0].collider->steerAngle, kUp));
    }
}

void BikeControl::onPhysicsStep() {
    if (Moo_MissionStart::doingIntro) stopWheels();
    if (wheels.empty()) return;
    // The simulation runs on behind a menu, and a bike left to it would topple.
    if (!StateManager::shouldThingsTick()) return standBy();
    updateWheelValues();
    if (!isAI) checkStunts();
    followBoost();
    speed = length(body_->velocity()) * kKmhPerMetreASecond;
    pullTowardsFloor();
    // Set afresh on every step, which also undoes, once a crash is over, the zero set at the end
    // of this method.
    if (camTarget) body_->setCentreOfMass(camTarget->localPosition());
    updateBrakeLights();
    keepUpright();

    // Smooths the throttle: from rest, an accel of 1 gives 550 on the first step, 1045 on the
    // second, and goes on towards 5500.
    wantedRPM = accel * kFullThrottleRpm * 0.1f + wantedRPM * 0.9f;
    for (int i = 0; i < countOf(wheels); ++i) {
        applyBrake(wheels[i]);
        updateNitro();
        spinVisibleWheel(wheels[i]);
        followGround(i);
    }
    updateMotorRpm();
    driveRearWheel();
    steerWheels();
    updateEngineSound();
    if (crash) body_->setCentreOfMass(kZero);
}

void BikeControl::updateBrakeLights() {
    // Below 1 km/h the lights come on as well. Brightness covers a tenth of the remaining gap per
    // step.
    const float wanted = accel < 0 || speed < 1 ? 1 : 0;
    for (const Handle<LensFlare> light : bikeLights.brakeLights) {
        if (light) light->brightness = lerp(light->brightness, wanted, 0.1f);
    }
}

bool BikeControl::inGravityVolume() const {
    return myController && myController->_in_gravity();
}

bool BikeControl::isOnMud() const {
    return std::ranges::any_of(
        wheels, [](const WheelComponent& wheel) { return wheel.cachedGrounded && wheel.cachedTag == "MUD"; });
}

// Mud counts as road too. The tags are those refreshWheelContacts() stored on the last frame.
bool BikeControl::isOnRoad() const {
    return isOnMud() || std::ranges::any_of(wheels, [](const WheelComponent& wheel) {
               return wheel.cachedGrounded && wheel.cachedTag == "Road";
           });
}

Vec3 BikeControl::getLocalRadians(Quat q) {
    return {std::atan2(2 * (q.x * q.w - q.y * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)),
            std::atan2(2 * (q.y * q.w - q.x * q.z), 1 - 2 * (q.y * q.y + q.z * q.z)),
            std::asin(clamp(2 * (q.x * q.y + q.z * q.w), -1, 1))};
}

// Brings an angle to the short way round: 350 becomes -10.
float BikeControl::fixDegrees(float degrees) {
    return deltaAngle(0, degrees);
}

// Tells the side on which otherVector lies. With the normal along +y and the reference along +z,
// +x gives 1 and -x gives -1.
float BikeControl::relativeAngleSign(Vec3 normalVector, Vec3 otherVector, Vec3 referenceVector) {
    return sign(dot(cross(normalVector, referenceVector), otherVector));
}

}  // namespace adeda
