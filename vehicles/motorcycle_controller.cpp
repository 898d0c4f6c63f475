/*
 * Turns a driver's four inputs into settings for the physics model beside it, a car's or a
 * motorbike's. Inputs are clamped, cached and handed to the model at once; the physics step then
 * reads the cached values to tune a car's slip, friction, downforce and drive force. Component
 * handles are looked up once and may be null, so the code tests them or relies on its caller's
 * test. Wheel contacts are read before the tuning that depends on them.
 */
#include "vehicles/motorcycle_controller.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/screen_manager.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/carkit/car_audio.h"
#include "engine/carkit/car_controller.h"
#include "engine/carkit/car_damage.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene.h"
#include "missions/collecty_coin.h"
#include "races/competitor/competitor.h"
#include "races/race_manager.h"
#include "ui/screens/moo_garage.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/car_main.h"
#include "world/c_object.h"

namespace adeda {

ADEDA_COMPONENT(Motorcycle_Controller);

namespace {

constexpr float kFallOutHeight = -44;
constexpr float kLandingSlideTime = 1;  // s of loose tyres after a jump
constexpr float kSlipResponse = 10;     // 1/s
constexpr float kCruisingPower = 1.24f;
constexpr float kPowerPerBoostLevel = 0.5f;

// Only the object's name is lowered, so the part must be passed in lower case.
bool nameContains(const SceneObject& object, std::string_view part) {
    return text::contains(text::lower(object.name()), part);
}

}  // namespace

Handle<Motorcycle_Controller> Motorcycle_Controller::getMCFromParent(Handle<SceneObject> part) {
    return part ? part->getInParents<Motorcycle_Controller>() : nullptr;
}

Handle<Rigidbody> Motorcycle_Controller::getBodyFromParent(Handle<SceneObject> part) {
    return part ? part->getInParents<Rigidbody>() : nullptr;
}

// Set-up

void Motorcycle_Controller::onFirstFrame() {
    const bool drivenByPlayer = !isAI && !GameManager::playerInGarage();
    _boostTime = 0;
    if (drivenByPlayer) becomePlayerCar();
    findSpinner(object());
    getSubParts();
    if (drivenByPlayer) {
        createNosSounds();
        if (!RaceManager::currentRace && Moo_Garage::hasOpenedOnce) moveToStart();
    }
    if (simpleMapMarker) simpleMapMarker->setActive(true);
    // Read after moveToStart, so a vehicle placed at a start point records that point and not
    // where it was loaded.
    _startPosition = object().position();
    if (!GameManager::playerInGame() && _vAudio) _vAudio->setEnabled(false);
}

// Guarded to run once, because setValues calls it too: inputs that arrive before the first frame
// still find their model.
void Motorcycle_Controller::getSubParts() {
    if (gotSubParts) return;
    gotSubParts = true;
    body = get<Rigidbody>();
    _bikeControl = get<BikeControl>();
    _carMain = get<CarMain>();
    _vControl = get<CarController>();
    _vAudio = get<CarAudio>();
    _vDamage = get<CarDamage>();
}

void Motorcycle_Controller::becomePlayerCar() {
    _playerCar = this;
    CollectyCoin::cacheDirty = true;
    // The root is left out, so a vehicle whose own name contains "seat" does not count as one of
    // its seats.
    for (const Handle<SceneObject> part : object().tree()) {
        if (part != thisTransform() && nameContains(*part, "seat")) seats.push_back(part);
    }
}

// Searches depth first. A find stops any further descent, but the remaining siblings on the way
// back up are still compared, so a later match there replaces an earlier one.
void Motorcycle_Controller::findSpinner(const SceneObject& parent) {
    for (const Handle<SceneObject> child : parent.children()) {
        if (nameContains(*child, "_spinner")) spinner = child;
        if (!spinner) findSpinner(*child);
    }
}

void Motorcycle_Controller::moveToStart() {
    const Handle<SceneObject> start =
        scene::find(Screen_Manager::currentlyStunt ? "start_stunt" : "start_drift");
    if (start) object().setPose(start->position(), start->rotation());
}

// Every frame

void Motorcycle_Controller::onFrame() {
    holdDuringPause();
    updateDrift();
    if (object().position().y < kFallOutHeight) nativeRestore();
    countBoostDown();
    if (!isAI) {
        updateNosSounds();
        if (competitor) competitor->doubleBraked(cachedBrake > 0);
    }
    updateGroundTimers();
    updateMarker();
}

// The position is taken on the first paused frame and held until the pause ends. A zero restorePos
// counts as nothing to hold.
void Motorcycle_Controller::holdDuringPause() {
    const bool paused = FrameTicker::doingPause;
    if (paused && !lastPaused) restorePos = object().position();
    // An unchanged pose is not written: that would count as a jump and end the smoothing of its drawn pose.
    if (paused && restorePos != kZero && object().position() != restorePos) object().setPosition(restorePos);
    lastPaused = paused;
}

// Driving

void Motorcycle_Controller::setValues(float inSpeed, float inSteer, float inBrake, float inHandBrake) {
    getSubParts();
    const bool coasting = isCinematic();
    cachedInSpeed = coasting ? 0 : clamp(inSpeed, -1, 1);
    // A drift doubles the steering before the clamp: 0.3 becomes 0.6, and anything from 0.5 up is
    // full lock.
    cachedInSteer = coasting ? 0 : clamp(drifting ? inSteer * 2 : inSteer, -1, 1);
    cachedBrake = coasting ? 0 : clamp01(inBrake);
    cachedHandbrake = coasting ? 1 : clamp01(inHandBrake);

    // The brake starts a drift, so it must not slow the car until it has been let go once.
    if (drifting && cachedBrake > 0) mustReleaseBrake = true;
    // If a drift ends with the brake still at 0.8, a car keeps getting 0 until the brake has read
    // 0 once; the next press then works.
    if (cachedBrake == 0) mustReleaseBrake = false;

    if (_vControl) {
        _vControl->throttleInput = cachedInSpeed;
        _vControl->steerInput = cachedInSteer;
        _vControl->brakeInput = drifting || mustReleaseBrake ? 0 : cachedBrake;
        _vControl->handbrakeInput = cachedHandbrake;
    }
    // A motorbike gets the brake unfiltered, even in a drift.
    if (_bikeControl) {
        _bikeControl->AI_ACCEL = cachedInSpeed;
        _bikeControl->AI_STEER = cachedInSteer;
        _bikeControl->AI_BRAKE = cachedBrake;
        _bikeControl->AI_HANDBRAKE = cachedHandbrake;
    }
}

// For a player's car, a value set before its first step in play becomes the base that tuneCar
// multiplies. One set later lasts only until the next tuned step, which writes the drive force
// from that base again. A computer-driven car keeps what is set here.
void Motorcycle_Controller::setMotorPerformance(float inVal, bool evenIfProtected) {
    if (dontAlterCar && !evenIfProtected) return;
    if (_vControl) _vControl->maxDriveForce = inVal;
    if (_bikeControl) _bikeControl->bikeSetting.bikePower = inVal;
}

float Motorcycle_Controller::motorPerformance() const {
    if (_vControl) return _vControl->maxDriveForce;
    return _bikeControl ? _bikeControl->bikeSetting.bikePower : 0;
}

int Motorcycle_Controller::gear() const {
    if (_vAudio) return _vAudio->gear();
    return _bikeControl ? _bikeControl->currentGear : 0;
}

void Motorcycle_Controller::setGear(int gear) {
    if (_bikeControl) _bikeControl->currentGear = gear;
}

bool Motorcycle_Controller::accelerating() const {
    if (_carMain) return _carMain->isForwardDown();
    return _bikeControl && _bikeControl->isForwardDown();
}

// Every physics step

void Motorcycle_Controller::onPhysicsStep() {
    if (!GameManager::Instance || !GameManager::playerInGame()) return;
    if (_vControl) readWheels();
    if (isAI) cachedNearPlayer = CObject::s_isNearPlayer(object());
    // Must come before tuneCar, which overwrites maxDriveForce. Taking the base once, with -1
    // meaning not yet taken, keeps boosts from compounding step after step.
    if (_vControl && initialPower == -1) initialPower = _vControl->maxDriveForce;
    if (_vControl && !dontAlterCar) tuneCar();
    if (!body) return;
    updateAirCorrection();
    if (canFly || temporaryFlight()) fly();
}

void Motorcycle_Controller::readWheels() {
    // Wheels are indexed front left, front right, rear left, rear right. A wheel without a
    // collider reads as off the ground.
    const auto hitOf = [this](int index) {
        const Handle<WheelCollider> wheel = elementOrEmpty(_vControl->wheels, index).collider;
        return wheel ? wheel->groundHit() : std::nullopt;
    };
    const auto frontLeft = hitOf(0);
    wheelFLdown = frontLeft.has_value();
    wheelFRdown = hitOf(1).has_value();
    wheelRLdown = hitOf(2).has_value();
    wheelRRdown = hitOf(3).has_value();
    // Only the front left wheel's ground is kept, so isOnMud is false while that wheel is in the
    // air, whatever the others touch.
    gotCachedHit = wheelFLdown;
    cachedHit = frontLeft ? frontLeft->collider : nullptr;
}

void Motorcycle_Controller::tuneCar() {
    CarController& car = *_vControl;
    const float steering = std::abs(cachedInSteer);

    // Tyres stay loose for the first second after a landing, but touching the brake ends that
    // early.
    const bool sliding = drifting || isCinematic() || (timeOnGround < kLandingSlideTime && cachedBrake == 0);
    const float slip = (sliding ? car.maxLateralSlip : car.defaultLateralSlip) * (isAI ? 0.5f : 1);
    // Slip eases towards its target instead of jumping, so grip does not snap when a drift starts
    // or ends. A 0.02 s step would close a fifth of the gap.
    car.lateralSlip += (slip - car.lateralSlip) * time::kPhysicsStep * kSlipResponse;

    // Ranges from 0 when moving fully sideways to 2 when moving straight, forwards or backwards.
    // Full steering adds 1, so friction reaches at most 3 times the multiplier.
    const float alignment = std::abs(2 * dot(object().forward(), normalized(velocity())));
    car.tyreFriction = (alignment + clamp01(steering)) * frictionMultiplier;

    float downforce = 2 * (drifting ? guaranteedMinDownForceA : guaranteedMinDownForce);
    if (competitor && competitor->m_AIEnabled) downforce *= 2 * steering + 1;
    // With the default 4800 the downforce is 9600 at full throttle and 4800 at half. A
    // computer-driven competitor at full steering gets three times that. Off the throttle, or with
    // a wheel in the air, it is 0.
    car.minDownforce = isAllGrounded() ? downforce * std::abs(cachedInSpeed) : 0;

    // Boost levels 0 to 3 give 1.24, 1.5, 2 and 2.5 times the base force.
    if (!isAI) {
        car.maxDriveForce =
            initialPower * (boostLevel == 0 ? kCruisingPower : 1 + kPowerPerBoostLevel * boostLevel);
    }
    car.counterSteerVisuals = drifting && isPlayerCar();
}

// Wheel grip

void Motorcycle_Controller::getSuspensions() {
    if (gotSuspensions) return;
    gotSuspensions = true;
    subAdd(object());
}

void Motorcycle_Controller::subAdd(const SceneObject& parent) {
    for (const Handle<SceneObject> child : parent.children()) {
        if (const Handle<WheelCollider> wheel = child->get<WheelCollider>()) {
            // The three lists grow together, so one index finds a wheel and both of its original
            // stiffnesses.
            mywheels.push_back(wheel);
            originalFrontCurves.push_back(wheel->forwardFriction.stiffness);
            originalSideCurves.push_back(wheel->sidewaysFriction.stiffness);
        }
        subAdd(*child);
    }
}

// Scales from the saved originals, so calls do not build up: a stiffness of 1.5 doubled twice is
// still 3, and multipliers of 1 restore it.
void Motorcycle_Controller::setSuspensions(float pitchMultiplier, float rollMultiplier) {
    getSuspensions();
    for (std::size_t i = 0; i < mywheels.size() && mywheels[i]; ++i) {
        mywheels[i]->forwardFriction.stiffness = originalFrontCurves[i] * pitchMultiplier;
        mywheels[i]->sidewaysFriction.stiffness = originalSideCurves[i] * rollMultiplier;
    }
}

}  // namespace adeda
