#include "vehicles/car_main.h"

#include "core/debug/crash_logger.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/screen_manager.h"
#include "engine/carkit/car_damage.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "missions/mission_manager.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/tilt_quat.h"
#include "world/c_object.h"

namespace adeda {

ADEDA_COMPONENT(CarMain);

namespace {

constexpr float kPedalBrake = 0.02f;  // of the brake force, which is sized for the computer's emergency stops
constexpr float kRollingSpeed = 0.1f;  // m/s; below it the backward key reverses
constexpr float kResetCooldown = 0.5f;
constexpr float kRestoreCooldown = 3;
constexpr Vec3 kResetShift{0.5f, 1.6f, 0.5f};
// The up axis' height of a car on its side: 70 degrees off upright, where race cars count as tipped over.
constexpr float kTippedOver = 0.34f;

bool heldOnGrid() {
    using enum RaceHandler::RaceState;
    const Handle<RaceHandler> race = RaceManager::currentRace;
    return race ? race->myState == INIT || race->myState == INTRO : Moo_MissionStart::doingIntro;
}

}  // namespace

void CarMain::onFirstFrame() {
    myController = get<Motorcycle_Controller>();
    body = get<Rigidbody>();
    if (!myController || myController->isAI) return destroyNow(this);
    if (!GameManager::playerInGarage()) Instance = this;  // the garage's copy is only for show
}

void CarMain::onFrame() {
    carResetCooldown -= time::delta();
    checkCombos();
    checkStunts();
    SendInput();
}

// Input

void CarMain::setKey(std::string_view key, bool state, bool inLastJoypad) {
    lastKeyWasJoypad = inLastJoypad;
    if (key == "forward") forwardButton = state;
    if (key == "backward") backwardButton = state;
    if (key == "left") leftButton = state;
    if (key == "right") rightButton = state;
    if (key == "handbrake") handbrakeButton = state;
}

void CarMain::resetValues() {
    forwardButton = backwardButton = leftButton = rightButton = handbrakeButton = false;
}

float CarMain::readSteering() const {
    const float axis = clamp(input::rawAxis("Horizontal"), -1, 1);
    if (!accelerometerControls) return leftButton ? -1 : rightButton ? 1 : axis;

    // Keys and sticks steer under either setting, and win over a device that is merely not held level.
    const Handle<TiltQuat> tilt = TiltQuat::self;
    if (axis != 0 || !tilt || tilt->xPos == 0) return axis;
    return std::abs(tilt->weightedXPos()) * sign(tilt->xPos);
}

void CarMain::SendInput() {
    // A touch control can lose its release, when its panel is hidden under the finger.
    if (!lastKeyWasJoypad && input::fingers().empty()) backwardButton = false;
    if (GameManager::playerInGarage() || !GameManager::playerInGame())
        return myController->setValues(0, 0, 0, 1);
    if (raceMode && heldOnGrid()) return myController->setValues(0, readSteering(), 0, 1);

    const float handbrake = handbrakeButton ? 1 : clamp01(input::axis("Jump"));
    float throttle = raceMode || forwardButton ? 1 : clamp01(input::rawAxis("Vertical"));
    float brake = 0;
    if (backwardButton) {
        const bool rollingForward = myController->getForwardSpeed() > kRollingSpeed;
        throttle = rollingForward ? 0 : -1;
        brake = rollingForward ? kPedalBrake : 0;
    }
    myController->setValues(throttle, readSteering(), brake, handbrake);
}

// Reset

void CarMain::resetVehicle(bool toStart) {
    resetValues();
    const bool isPlayer = myController && myController->isPlayerCar();
    if (isPlayer) {
        CamSmoothFollow::stuckInWater = false;
        if (toStart) CamSmoothFollow::setNewTargetFlag();
    }
    SceneObject& car = object();
    // Only a rescue from the side or the roof is a wreck; a reset on the wheels costs the mission nothing.
    if (isPlayer && car.up().y < kTippedOver) MissionManager::notifyFlip();
    if (carResetCooldown > 0) return;

    CrashLogger::registerRestore(Screen_Manager::currentlyStunt ? 0 : 1, car.position(), car.forward(),
                                 car.up(), true);
    carResetCooldown = toStart ? kRestoreCooldown : kResetCooldown;
    if (toStart) moveToRestorePoint();
    if (body) {
        body->setVelocity(kZero);
        body->setAngularVelocity(kZero);
    }
    car.setLocalEulerAngles({0, car.localEulerAngles().y, 0});
    car.setPosition(car.position() + kResetShift);
    if (const Handle<CarDamage> damage = get<CarDamage>(); damage && repairOnReset) damage->repair();
}

void CarMain::moveToRestorePoint() {
    if (LevelManager::getNearestRestorePoint(object().position())) {
        object().setPosition(LevelManager::lastRestorePoint);
    } else if (const auto hub = get<Motorcycle_Controller>()) {
        object().setPosition(hub->startPosition());
    } else if (const auto worldObject = get<CObject>()) {
        object().setPosition(worldObject->getStartPosition());
    }
}

// Queries

void CarMain::sendToCamera() {
    CamSmoothFollow::setNextCenterOfMass(object());
    CameraSwitch::nextDashTarget = dashTarget;
    CameraSwitch::nextFollowTarget = followTarget;
}

float CarMain::getSpeed() const {
    return body ? length(flattened(object().directionToLocal(body->velocity()))) : 0;
}

Vec3 CarMain::getLocalRadians(Quat q) {
    return {std::atan2(2 * q.x * q.w - 2 * q.y * q.z, 1 - 2 * square(q.x) - 2 * square(q.z)),
            std::atan2(2 * q.y * q.w - 2 * q.x * q.z, 1 - 2 * square(q.y) - 2 * square(q.z)),
            std::asin(clamp(2 * q.x * q.y + 2 * q.z * q.w, -1, 1))};
}

float CarMain::relativeAngleToPoint(Vec3 point) const {
    const Vec3 offset = point - object().position();
    return fixAngle(std::atan2(offset.x, offset.z) * kRadToDeg - object().eulerAngles().y) / 360;
}

}  // namespace adeda
