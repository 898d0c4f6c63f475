// The motorbike's gearbox, engine, brakes and nitro.
#include "core/sound/app_sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr int kReverse = 0;
constexpr int kFirst = 1;
constexpr float kIntoReverseBelow = 1;
constexpr float kOutOfReverseBelow = 5;
constexpr float kMaxReverseSpeed = 10;
constexpr float kDelayAfterShiftUp = 1;       // s
constexpr float kDelayAfterShiftDown = 0.1f;  // s

constexpr float kRevLimit = 5500;
constexpr float kRevsAfterLimiter = 5200;
/// The wanted RPM only ever nears 0; below this the throttle counts as shut, or an idle bike would creep.
constexpr float kLeastWantedRpm = 1;
constexpr float kCoastingBrake = 200;  // N m
constexpr float kRollingBrake = 1;     // N m

constexpr float kNitroFrom = 5;
constexpr float kFullReserve = 100;
constexpr float kReserveToRestart = 20;
constexpr float kFlameRate = 50;  // particles a second

void playUnlessMuted(Handle<AudioSource> sound) {
    if (sound && !sound->isPlaying() && !AppSoundManager::MuteSfx) sound->play();
}

}  // namespace

float BikeControl::gearRatio() const {
    return elementOrEmpty(bikeSetting.gears, currentGear);
}

void BikeControl::runGearbox() {
    if (bikeSetting.automatic) {
        if (currentGear == kFirst && accel < 0) {
            if (speed < kIntoReverseBelow) ShiftDown();
        } else if (currentGear == kReverse && accel > 0) {
            if (speed < kOutOfReverseBelow) ShiftUp();
        } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0) {
            ShiftUp();
        } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear > kFirst) {
            ShiftDown();
        }
    }
    // In reverse the backward key is the throttle and the forward key the brake.
    if (currentGear == kReverse && speed < gearRatio() * -10) accel = -accel;
}

void BikeControl::ShiftUp() {
    changeGear(1, kDelayAfterShiftUp);
}

void BikeControl::ShiftDown() {
    changeGear(-1, kDelayAfterShiftDown);
}

void BikeControl::changeGear(int by, float delay) {
    const double now = time::sinceSceneLoad();
    if (now < shiftDelay || !isIndexOf(currentGear + by, bikeSetting.gears)) return;
    playUnlessMuted(bikeSounds.switchGear);
    currentGear += by;
    shiftDelay = now + delay;
}

float BikeControl::getCurTorque(bool shiftInstead) const {
    const float slope = (clamp01(std::abs(surfaceAngle) / 90) + clamp01(std::abs(currentPitch) / 90)) / 2;
    return (shiftInstead ? bikeSetting.shiftPower : bikeSetting.bikePower) * bankPowerCurve.evaluate(slope);
}

void BikeControl::applyBrake(WheelComponent& wheel) {
    float& brakeTorque = wheel.collider->brakeTorque;
    if (isAI) {
        brakeTorque = bikeSetting.brakePower * brake;
    } else if (accel < 0) {
        brakeTorque = bikeSetting.brakePower;
        wantedRPM = 0;
    } else {
        brakeTorque = accel > 0 ? kRollingBrake : kCoastingBrake;
    }
}

void BikeControl::updateMotorRpm() {
    motorRPM = motorRPM * 0.95f + std::abs(wheels.back().collider->rpm() * gearRatio()) * 0.05f;
    if (motorRPM > kRevLimit) motorRPM = kRevsAfterLimiter;
}

void BikeControl::driveRearWheel() {
    const int band = std::min(truncateToInt(motorRPM / efficiencyTableStep), countOf(efficiencyTable) - 1);
    const float torque = curTorque * gearRatio() * elementOrEmpty(efficiencyTable, band);
    WheelCollider& rear = *wheels.back().collider;
    const bool fastEnough = std::max(std::abs(rear.rpm()), kLeastWantedRpm) > std::abs(wantedRPM) ||
                            (currentGear == kReverse && speed > kMaxReverseSpeed);
    rear.motorTorque = fastEnough ? 0 : torque * 0.1f + rear.motorTorque * 0.9f;
}

// Left to themselves, the wheels would keep their last torque and drive on.
void BikeControl::stopWheels() {
    for (const WheelComponent& wheel : wheels) {
        if (!wheel.collider) continue;
        wheel.collider->motorTorque = wheel.collider->steerAngle = 0;
        wheel.collider->brakeTorque = bikeSetting.brakePower;
    }
}

void BikeControl::updateEngineSound() {
    if (!audioSource) return;
    const float revs = (motorRPM - bikeSetting.idleRPM) / (bikeSetting.shiftUpRPM - bikeSetting.idleRPM);
    audioSource->pitch = clamp(revs + 1, 1, 10);
    audioSource->volume = moveTowards(audioSource->volume, 1, 0.02f);
}

void BikeControl::PressNitroBtn() {
    shift = true;
    log::info("press nitro");
}

void BikeControl::ReleaseNitroBtn() {
    shift = false;
    log::info("release nitro");
}

// A boost lasts at most 2.84 s from its latest start and a full reserve 3.3 s: filling the reserve at each
// start lets every boost push to its end, where the rates alone would run it dry in a double boost.
void BikeControl::followBoost() {
    const float boostTime = myController ? myController->boostTime() : 0;
    const bool boosting = boostTime > 0;
    if (boosting != lastBoosting) boosting ? PressNitroBtn() : ReleaseNitroBtn();
    if (boostTime > lastBoostTime) {
        powerShift = kFullReserve;
        shifmotor = true;
    }
    lastBoosting = boosting;
    lastBoostTime = boostTime;
}

bool BikeControl::isBurningNitro() const {
    return shift && speed > kNitroFrom && shifmotor;
}

// Runs once for each wheel, so all its rates count twice in a step.
void BikeControl::updateNitro() {
    const Handle<AudioSource> sound = bikeSounds.nitro;
    const bool burning = isBurningNitro();
    if (burning) {
        if (powerShift == 0) shifmotor = false;
        powerShift = moveTowards(powerShift, 0, 0.3f);
        if (sound) sound->volume = lerp(sound->volume, 1, 0.1f);
        playUnlessMuted(sound);
    } else {
        if (powerShift > kReserveToRestart) shifmotor = true;
        powerShift = moveTowards(powerShift, kFullReserve, 0.1f);
        if (sound) sound->volume = moveTowards(sound->volume, 0, 0.02f);
        if (sound && sound->volume == 0) sound->stop();
    }
    const bool flaming = burning && powerShift > 0;
    curTorque = getCurTorque(flaming);
    for (const auto flame : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}) {
        if (flame) flame->emissionRate = lerp(flame->emissionRate, flaming ? kFlameRate : 0, 0.2f);
    }
}

}  // namespace adeda
