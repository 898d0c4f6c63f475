/*
 * Turns accelerometer readings into smoothed steering and pitch values. Each frame first spends a
 * pending shake, then stores the raw reading, shapes both axes by deadzone and full-lock limit,
 * and eases xPos and yPos towards the result. The object's own rotation is working space for the
 * calibrated pitch and is overwritten each time. weightedXPos() reads the sensor afresh and does
 * not depend on that smoothing.
 */
#include "vehicles/tilt_quat.h"

#include <utility>

#include "core/settings/set_sensitivity.h"
#include "core/state_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/uikit/label.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(TiltQuat);

namespace {

constexpr float kShakeFilter = 1.0f / 60;      // a one-second memory at 60 readings a second
constexpr float kShakeThreshold = 1.0983039f;  // g²

}  // namespace

bool TiltQuat::tiltEnabled() {
    return CarMain::accelerometerControls;
}

void TiltQuat::onFirstFrame() {
    if (self) log::error("TiltQuat.Start():: duplicate instance");
    // A second instance is logged but still takes over `self`.
    self = this;
}

void TiltQuat::onFrame() {
    if (!tiltEnabled()) return;
    boostOnShake();
    const Vec3 reading = input::acceleration();
    inputAccelX = reading.x;
    inputAccelY = reading.y;
    inputAccelZ = reading.z;
    if (reading == kZero) {  // no sensor
        xPos = yPos = 0;
        return;
    }

    const Vec3 tilt = glm::clamp(reading, -kOne, kOne);
    // Multiplied on the right, the calibration pitches about the tilted object's own x axis. It
    // must be applied before forward() is read below.
    object().setRotation(lookRotation(tilt) * fromEuler(-m_calibrationAngle, 0, 0));
    const Vec3 calibrated = object().forward();
    rawXPos = shaped(tilt.x, m_deadzoneX, m_maxX);
    rawYPos = shaped(calibrated.y, m_deadzoneY, m_maxY);

    // With a factor of 2 at 60 frames a second, each frame closes 2/60, about 3%, of the remaining
    // gap. Without smoothing the values jump straight to the target.
    const float share = m_smoothLerp ? time::delta() * m_lerpFactor : 1;
    xPos = lerp(xPos, rawXPos, share);
    yPos = lerp(yPos, rawYPos, share);
    showDebug(tilt, calibrated);
}

float TiltQuat::shaped(float tilt, float deadzone, float full) const {
    if (std::abs(tilt) <= deadzone) return 0;
    // Measured from the edge of the deadzone, so the output starts at 0 there without a jump. With
    // limits 0.14 and 0.48, a tilt of -0.31 gives 0.17 / 0.34 = 0.5, hence -0.5, or about -0.71
    // with the sine boost.
    const float value = inverseLerp(deadzone, full, std::abs(tilt)) * sign(tilt);
    return m_doSinBoost ? std::sin(value * kPi * 0.5f) : value;
}

float TiltQuat::weightedXPos() const {
    const float reading = input::acceleration().x;
    // The deadzone is not subtracted here, unlike in shaped(): a reading of 0.15 enters the curve
    // as 0.15.
    const float tilt = std::abs(reading) > m_deadzoneX ? reading : 0;
    const int sensitivity = SetSensitivity::sensitivity();
    const Curve& curve = sensitivity >= 2 ? steerCurveHigh : sensitivity == 1 ? steerCurveMed : steerCurveLow;
    return curve.evaluate(clamp01(std::abs(tilt))) * sign(tilt);
}

void TiltQuat::detectShake() {
    const Vec3 reading = input::acceleration();
    lowPass_ = lerp(lowPass_, reading, kShakeFilter);
    // The slow average follows gravity, so the difference is the sudden part of the motion. Both
    // sides are squared; the threshold equals about 1.05 g.
    if (lengthSquared(reading - lowPass_) < kShakeThreshold) return;
    log::info("Shake event!");
    shaken_ = true;
}

bool TiltQuat::wasShaken() {
    return std::exchange(shaken_, false);
}

void TiltQuat::boostOnShake() {
    // wasShaken() clears the flag, so it comes last: a shake made while things don't tick stays
    // pending. Once they tick it is used up, even outside a race.
    if (!shaken_ || !StateManager::shouldThingsTick() || !wasShaken()) return;
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    const Handle<RaceHandler> race = RaceManager::currentRace;
    if (player && race && race->myState == RaceHandler::RaceState::PLAYING) {
        player->useNos(false, false, false, false, false);
    }
}

void TiltQuat::showDebug(Vec3 tilt, Vec3 calibrated) {
    if (dbg_OriginalAngle) dbg_OriginalAngle->setEulerAngles({tilt.y * 90, tilt.x * 90, 0});
    if (dbg_AdjustedAngle) dbg_AdjustedAngle->setEulerAngles({yPos * 90, xPos * 90, 0});
    if (!dbg_TextMesh) return;
    const auto brief = [](float value) { return text::number(value, "#.###"); };
    dbg_TextMesh->setText(fmt::format("vals:\nraw:  x{}  y{}  z{}\n\nnewX{}\noldX{}\n\nnewY{}\noldY{}",
                                      brief(inputAccelX), brief(inputAccelY), brief(inputAccelZ), brief(xPos),
                                      brief(calibrated.x), brief(yPos), brief(calibrated.y)));
}

}  // namespace adeda
