/*
 * Runs a vehicle's boosts and drifts and the sounds of the boost. Requests come in through useNos,
 * which sorts them by origin; boostLevel and _boostTime hold the result until countBoostDown or
 * the brake ends it. Level 1 is a free boost, 2 one by button, and 3 a button press on top of a
 * running boost, while an opponent's boost sets the time alone. Drifting earns the fuel that
 * button boosts burn, and updateDrift ends a drift once the level reaches 2. updateGroundTimers
 * asks for the airtime boost on landing.
 */
#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/sound/sound_handler.h"
#include "core/state_manager.h"
#include "core/tt.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/carkit/car_controller.h"
#include "engine/physics/wheel_collider.h"
#include "missions/instructor.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/menus/moo_manager.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr float kBoostLength = 2.84f;  // s
constexpr float kShortBoostLength = 1.84f;
constexpr float kComputerBoostLength = 1.4f;
constexpr float kAirtimeForBoost = 1;
constexpr float kFuelBurn = 0.1f;       // per second of a fuelled boost
constexpr float kDriftFuelGain = 0.2f;  // per second

constexpr float kDriftStartSpeed = 0.25f;  // shares of 100 m/s
constexpr float kDriftEndSpeed = 0.2f;
constexpr float kDriftSteering = 0.1f;
constexpr float kLockToStartDrift = 0.1f;  // s
constexpr float kLongestLock = 0.5f;

constexpr float kDoubleBoostFade = 0.2f;  // 1/s
constexpr float kInaudible = 0.01f;

bool introRuns() {
    const Handle<RaceHandler> race = RaceManager::currentRace;
    return Moo_MissionStart::doingIntro || (race && race->myState == RaceHandler::RaceState::INTRO);
}

/// Bonus objectives are the player's: what the opponents do is not counted.
Handle<RaceHandler> raceScoring(const Motorcycle_Controller& vehicle) {
    return vehicle.isAI ? nullptr : RaceManager::currentRace;
}

Handle<AudioSource> addSilentSource(SceneObject& object, SoundHandler::Sounds sound) {
    return object.add<AudioSource>([sound](AudioSource& source) {
        source.playOnEnable = false;
        source.loop = false;
        source.clip = elementOrEmpty(SoundHandler::getClip(sound), 0);
    });
}

}  // namespace

// Boost

void Motorcycle_Controller::useNos(bool /*wasShake*/, bool driftOverride, bool airtimeOverride,
                                   bool takedownOverride, bool autoBoost) {
    if (introRuns()) return;
    const bool byButton = !driftOverride && !airtimeOverride && !takedownOverride && !autoBoost;
    if (byButton && boostLevel > 0 && competitor) competitor->boosted();
    // Only requests without an override have to pass the fuel test; drift, airtime, takedown and
    // automatic boosts cost nothing.
    if (byButton && !takesButtonBoost()) return;

    if (isAI) {
        // The race asks nearly every step: a request during a boost must not pile up boost time.
        if (!boosting()) _boostTime = kComputerBoostLength;
    } else if (byButton) {
        startButtonBoost();
    } else if (boostLevel == 0) {
        // A free boost does not touch one that is already running: landing from a long jump in the
        // middle of a button boost changes neither its level nor its time.
        startFreeBoost(driftOverride, airtimeOverride, takedownOverride, autoBoost);
    }
}

bool Motorcycle_Controller::takesButtonBoost() const {
    return !introRuns() && _boostFuel > boostFuelMin;
}

void Motorcycle_Controller::startButtonBoost() {
    // Has to be read before the level is overwritten in the next line. Any running boost counts, a
    // free one too.
    const bool doubled = boostLevel > 0;
    boostLevel = doubled ? 3 : 2;
    // The time is set, not added: a second press with 1 s left gives 2.84 s, not 3.84 s.
    _boostTime = kBoostLength;
    if (competitor) doubled ? competitor->doubleBoosted() : competitor->boosted();

    if (Instructor::self) Instructor::self->fuelConsumed();
    // Only the first frame is charged here. updateDrift burns the rest for as long as level 2 or 3
    // lasts.
    setBoostFuel(_boostFuel - time::delta());
    endDrift();
    if (const auto race = raceScoring(*this)) race->notifyNOSBoost();
}

void Motorcycle_Controller::startFreeBoost(bool drift, bool airtime, bool takedown, bool silent) {
    boostLevel = 1;
    _boostTime = kShortBoostLength;
    // An automatic boost leaves before the messages, and so before the race is told of anything.
    if (silent) return;

    Instructor::flash("");
    Instructor::flash("");
    if (takedown) {
        Instructor::flash(TT::red("TAKEDOWN!"));  // the race participant counts it, boost or no boost
    } else if (drift) {
        Instructor::flash(TT::red("DRIFT BOOST!"));
    } else if (airtime) {
        Instructor::flash(TT::white("AIRTIME BOOST!"));
        if (const auto race = raceScoring(*this)) race->notifyAirtimeBoost();
    }
}

void Motorcycle_Controller::useBrake(bool /*isHeld*/) {
    // The brake cuts short a button boost, but a free boost of level 1 runs on to its end.
    if (boosting() && boostLevel >= 2) endBoost();
    endDrift();
}

void Motorcycle_Controller::endBoost() {
    boostLevel = 0;
    _boostTime = 0;
}

// Opponents are served by the same countdown: their level stays at 0 and only the time tells that
// they boost.
void Motorcycle_Controller::countBoostDown() {
    _boostTime -= time::delta();
    if (_boostTime <= 0) endBoost();
}

float Motorcycle_Controller::getRemainingBoostTime() {
    // Reads the player's car, whichever vehicle is asked.
    return _playerCar && GameManager::playerInGame() ? _playerCar->_boostTime : 0;
}

// Real seconds, so that slow motion does not change how long a jump counts, but not while the world stands.
void Motorcycle_Controller::updateGroundTimers() {
    const float dt = FrameTicker::worldSeconds();
    if (!isGrounded()) {
        if (!Moo_MissionStart::doingIntro) timeOffGround += dt;
        timeOnGround = 0;
        return;
    }
    timeOnGround += dt;
    // The airtime has to be used before it is cleared below. After a jump of 1.3 s the first call
    // on the ground asks for the boost and stores 1.3 as the last airtime; the next call finds 0
    // and does neither, so a landing pays out once.
    if (timeOffGround > kAirtimeForBoost) useNos(false, false, true, false, false);
    if (timeOffGround != 0) lastTimeOffGround = timeOffGround;
    timeOffGround = 0;
}

// Drift

void Motorcycle_Controller::startDrift(bool /*wasLateralStart*/) {
    // Level 1 does not stand in the way, so a car can drift during a free boost.
    if (boostLevel < 2) drifting = true;
}

void Motorcycle_Controller::endDrift() {
    // The guard makes the race hear of each drift once, although several callers may try to end
    // it.
    if (!drifting) return;
    if (const auto race = raceScoring(*this)) race->notifyDriftBoost();
    drifting = false;
    currentDriftSteerLockTime = 0;
}

void Motorcycle_Controller::updateDrift() {
    const float dt = time::delta();
    const float lockStep = clamp(dt, 0, 0.1f);
    float& lock = currentDriftSteerLockTime;
    // Steering charges the lock twice as fast as letting go drains it: 0.25 s of steering fills it
    // to 0.5, which then lasts 0.5 s. Without steering it falls below zero with no lower limit,
    // but the clamp lifts it to at least 0 on the first frame of steering. The cap on lockStep
    // keeps one long frame from adding more than 0.2.
    lock = std::abs(cachedInSteer) > kDriftSteering ? clamp(lock + 2 * lockStep, 0, kLongestLock)
                                                    : lock - lockStep;

    if (drifting) {
        // A drift starts above 25 m/s but ends only below 20 m/s, so a speed that wavers around
        // one limit does not switch it on and off.
        if (speedPercentClampedAbs() < kDriftEndSpeed || lock < 0) endDrift();
        spinnerAngleTarg = _vControl ? _vControl->steerAngle() * 0.5f : 0;
        if (boostLevel >= 2) endDrift();
        // Asked again because the lines above may have ended the drift, and a finished drift earns
        // no fuel.
        if (drifting) setBoostFuel(_boostFuel + dt * kDriftFuelGain);
    } else {
        spinnerAngleTarg = 0;
        // A full button boost of 2.84 s burns about 0.28 here.
        if (boosting() && boostLevel >= 2) setBoostFuel(_boostFuel - dt * kFuelBurn);
        const bool canDrift = RaceManager::midRace() && isGrounded() && !isReversing() &&
                              speedPercentClampedAbs() > kDriftStartSpeed;
        if (canDrift && lock > kLockToStartDrift && cachedBrake > 0) startDrift(false);
    }
    swingSpinner();
}

void Motorcycle_Controller::swingSpinner() {
    if (!isGrounded()) spinnerAngleTarg = 0;
    const float rate = isGrounded() ? 4 : 8;
    // Covers a share of the remaining angle each frame, so the swing slows down as it nears its
    // target. In the air the target is zero and the rate doubles, which straightens the car
    // sooner.
    spinnerAngleActual = lerp(spinnerAngleActual, spinnerAngleTarg, time::delta() * rate);
    if (spinner) spinner->setLocalEulerAngles({0, spinnerAngleActual, 0});
}

// Sound and smoke

void Motorcycle_Controller::createNosSounds() {
    clipNos = addSilentSource(object(), SoundHandler::Sounds::clip_nos);
    clipMoreNos = addSilentSource(object(), SoundHandler::Sounds::clip_morenos);
}

// A boost does not run down while the world stands, so its sound would start over and over under a pause.
void Motorcycle_Controller::updateNosSounds() {
    if (!clipNos || !clipMoreNos) return;
    const bool worldRuns = time::frameScale() >= FrameTicker::kStandingScale;
    const bool allowed = !GameManager::liteMode && competitor && !competitor->doingTimeeffects() &&
                         StateManager::allClear() && !MooManager::activeMenus() && worldRuns;
    if (!allowed) {
        // The volume does not stay at zero: the branch for a silent source below sets it to 1
        // before it plays again.
        clipNos->volume = 0;
        clipNos->pause();
        clipMoreNos->pause();
        return;
    }
    AudioSource& wanted = boostLevel == 3 ? *clipMoreNos : *clipNos;
    if (boostLevel > 0 && !wanted.isPlaying()) {
        wanted.volume = 1;
        wanted.play();
    }
    // Takes a fifth of the volume per second, even while the double boost is running. From 1 it
    // needs about 23 s to become inaudible, and only then is the source stopped.
    clipMoreNos->volume -= clipMoreNos->volume * time::delta() * kDoubleBoostFade;
    if (clipMoreNos->volume < kInaudible && clipMoreNos->isPlaying()) clipMoreNos->stop();
}

void Motorcycle_Controller::puffWheels() {
    if (isAI) return;
    for (const Handle<WheelCollider> wheel : object().getAllInChildren<WheelCollider>()) {
        Puff::makePuff(wheel->object().position(), false);
    }
}

}  // namespace adeda
