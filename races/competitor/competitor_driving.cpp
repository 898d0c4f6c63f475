// The driving step: from waypoints to throttle, steering and handbrake.
#include "core/game_manager.h"
#include "core/sound/sound_handler.h"
#include "engine/base/lists.h"
#include "engine/physics/rigidbody.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "races/steering.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

namespace {

// Works out throttle, steering and brakes for one physics step and hands them to the car's
// controller. doControls fixes the order: takeAim measures the way to the next two waypoints,
// drive writes the Wanted values, holdStill may overrule them, and updateVehicleValues passes them
// on. Angles are in turns, positive to the right. Apart from the throttle, the Wanted values are
// carried into the next step at half their size. doControls needs RaceManager::lastRace to be set.
constexpr float kBlindLookAhead = 20;  // m, when there is no waypoint
constexpr float kNearWaypoint = 25;    // m; from here the driver mostly looks at the one after
constexpr float kFarWaypoint = 50;     // m
constexpr float kLaunchAngle = 0.2f;   // turns; no boost or weapon in a sharper bend
constexpr float kReverseThrottle = 0.84f;
constexpr float kCarSteeringGain = 10;  // full lock at a tenth of a turn
constexpr float kBikeSteeringGain = 28;
constexpr float kBikeThrottle = 0.4f;
constexpr float kHoldDrag = 0.98f;     // per step
constexpr float kTailgateDrag = 0.9f;  // per step
constexpr float kNudge = 0.022f;       // turns

/// Squared, so that small errors are left alone.
float shapedSteering(float turns, float gain) {
    // For a car, 0.05 turns gives 0.5, squared to a quarter of full lock; from 0.1 turns on the
    // clamp holds it at full lock. Squaring loses the sign, so it is put back.
    return square(clamp(turns * gain, -1, 1)) * sign(turns);
}

}  // namespace

void Competitor::doControls() {
    const RaceHandler& race = *RaceManager::lastRace;
    beginDrivingStep();
    const Aim aim = takeAim();
    // Taken once for the whole step, before drive lets the timer run on, so a car stays in reverse
    // through the step in which the timer ends.
    isReversing = _reverseTime > kIdle;
    const bool mayRepick = !race.isCountingDown() && mayRepickLanes();

    if (!race.isCountingDown()) giveOpeningBoost();
    checkWrongWay(aim);
    if (race.myState == RaceHandler::RaceState::PLAYING) handOverAtStart();
    if (isPlayerVehicle()) watchTheField();
    if (m_AIEnabled) drive(aim, mayRepick);
    // Comes after drive so that it has the last word over the Wanted values. It also slows the
    // body directly, which works when the computer is not driving and updateVehicleValues is
    // skipped.
    if (race.isCountingDown() || doingCinematic() || _isUnsticking) holdStill();
    if (m_AIEnabled || doingCinematic()) updateVehicleValues();
    applyWeaponHits();

    _nav_lastAvoiding = _nav_isAvoiding;
    lastPosition = position();
}

void Competitor::beginDrivingStep() {
    clearObstacles();
    WantedSpeed = 1;
    WantedAngle /= 2;
    WantedHandbrake /= 2;
    WantedBrake /= 2;
    ++ffc;
}

Competitor::Aim Competitor::takeAim() {
    const Vec3 forward = object().forward();
    // Without a waypoint the aim is 1 m and 21 m straight ahead, so the driver holds its line.
    Aim aim{position() + forward, position() + forward * (1 + kBlindLookAhead)};
    if (nextWaypoint) {
        aim.next = nextWaypoint->object().position();
        if (futureWaypoint) aim.future = futureWaypoint->object().position();
    }
    if (beacon4) beacon4->setPosition(nextWaypoint ? aim.next : kZero);
    if (beacon5) beacon5->setPosition(nextWaypoint ? aim.future : kZero);

    // Distance and angle are measured before aim.next is moved sideways; further down they would
    // depend on the shifted line.
    aim.squaredDistance = lengthSquared(aim.next - position());
    aim.turnsToNext = relativeAngleToPoint(aim.next);
    if (myController->isGrounded()) {
        const Vec3 shift = object().right() * steering::lineShift(relativeAngleToPoint(aim.future));
        aim.next += shift;
        aim.future += shift;
    }
    // On flat ground 0 means straight on, 1 a right angle and 2 a leg that leads straight back.
    aim.bend = 1 - dot(flattened(normalized(aim.future - aim.next)), flattened(forward));
    return aim;
}

// Only a tumbling car changes lanes between triggers, and only such a car keeps its brake. The standings rely
// on the first, and the pace of a race on the second.
bool Competitor::mayRepickLanes() const {
    const bool settled = _timeSinceReverse > 1 || _timeSinceReverse == kIdle;
    return !isReversing && settled && !isFlashing() && doingCinematic();
}

void Competitor::giveOpeningBoost() {
    const bool tutorialDone = RaceManager::doneBoostExample() && RaceManager::doneBoostExample2() &&
                              RaceManager::doneDriftExample() && RaceManager::doneDriftExample2();
    if (!isPlayerVehicle() || doneIntroBoost || !tutorialDone) return;
    doneIntroBoost = true;
    autoBoost();
    SoundHandler::playClip(SoundHandler::Sounds::weap_cannon);
}

void Competitor::handOverAtStart() {
    if (!isPlayerVehicle()) {
        if (RaceManager::isFirstRace()) object().setActive(false);
    } else if (!std::exchange(switchedPlayerControls, true)) {
        m_AIEnabled = false;
    }
}

void Competitor::watchTheField() {
    const auto& cars = RaceManager::lastRace->spawnedCars;
    // Starts at 1 because slot 0 is the player's own. The smaller of the two sizes keeps the index
    // inside both lists.
    for (int slot = 1; slot < std::min(countOf(cars), countOf(cachedVehicleAngles)); ++slot) {
        if (!cars[slot]) continue;
        SceneObject& rival = cars[slot]->object();
        cachedVehicleAngles[slot] = relativeAngleToPoint(rival.position());
        cachedVehicleDistances[slot] = lengthSquared(rival.position() - position());
        if (!cachedVehicleTransforms[slot]) cachedVehicleTransforms[slot] = rival;
    }
}

void Competitor::drive(const Aim& aim, bool mayRepick) {
    // Tested before steerAt, so it sees the last step's angle as halved by beginDrivingStep: 0.3
    // turns counts as 0.15 here and allows a launch.
    if (std::abs(WantedAngle) < kLaunchAngle) launchCurrentWeapon(true);
    if (!_ignoreOtherCars) scanForCars();
    updateAvoiding(aim, mayRepick);
    runReverseTimer();
    if (!_isUnsticking) steerAt(aim);
    applyCorrections();
    if (!mayRepick) WantedBrake = std::min(WantedBrake, 0.0f);
    checkNoMove(aim);
    // Has to follow applyCorrections, which sets the reversing throttle as a positive 0.84.
    if (isReversing) WantedSpeed = -WantedSpeed;
    // Runs last so that its WantedAngle stands over the one from steerAt. A driver who holds a
    // weapon does not look for pickups.
    if (_currentWeapon == WeaponType::weapon_none) swerveForPickup();
}

void Competitor::runReverseTimer() {
    if (_reverseTime > kIdle) {
        // The max makes the timer land on kIdle exactly, which the equality tests need.
        // _timeSinceReverse then climbs from -1, so it passes the 1 that mayRepickLanes asks for
        // about 2 s after reversing ends.
        _reverseTime = std::max(_reverseTime - time::kPhysicsStep, kIdle);
        if (_reverseTime == kIdle) myController->setGear(0);
    }
    _timeSinceReverse = _reverseTime == kIdle ? _timeSinceReverse + time::kPhysicsStep : kIdle;
}

void Competitor::steerAt(const Aim& aim) {
    const float pace = lengthSquared(position() - lastPosition) / time::kPhysicsStep;
    WantedBrake += clamp(pace * aim.bend / std::max(std::sqrt(aim.squaredDistance), 1.0f), 0, 0.94f);

    if (myController->isBike) {
        WantedHandbrake = steering::bikeHandbrake(WantedHandbrake, WantedAngle, aim.bend, ffc);
    } else if (_nav_isAvoiding && ffc % 4 == 0) {
        // Every fourth step pulls the handbrake fully, and the halving in beginDrivingStep lets it
        // fade in between: 1, 0.5, 0.25, 0.125.
        WantedHandbrake = 1;
    }

    const float lookAhead = aim.squaredDistance < square(kNearWaypoint)  ? 0.6f
                            : aim.squaredDistance < square(kFarWaypoint) ? 0.2f
                                                                         : 0.0f;
    // The nearer the waypoint, the more the one after it counts. At 20 m, with 0.02 turns to the
    // next and 0.12 to the future one, the result is 0.02 + 0.6 * 0.10 = 0.08.
    WantedAngle = lerp(relativeAngleToPoint(aim.next), relativeAngleToPoint(aim.future), lookAhead);
}

void Competitor::applyCorrections() {
    if (isReversing) {
        WantedSpeed = kReverseThrottle;
        WantedHandbrake = WantedBrake = 0;
    } else if (isPlayerCloseAhead()) {
        // The car turns a little further the way it already steers and loses a tenth of its speed
        // per step, so it falls back from the player.
        WantedAngle += kNudge * sign(WantedAngle);
        body().setVelocity(body().velocity() * kTailgateDrag);
    } else {
        // On its own the nudge of 0.022 turns comes to about 0.05 of full lock for a car and 0.38
        // for a bike.
        WantedAngle += kNudge * nudgeFromObstacles();
    }
}

void Competitor::holdStill() {
    WantedAngle = WantedSpeed = WantedBrake = 0;
    WantedHandbrake = 1;
    body().setVelocity(body().velocity() * kHoldDrag);
}

void Competitor::updateVehicleValues() {
    const float brake = clamp01(WantedBrake);
    const float handbrake = clamp01(WantedHandbrake);
    if (!myController->isBike) {
        return myController->setValues(WantedSpeed, shapedSteering(WantedAngle, kCarSteeringGain), brake,
                                       handbrake);
    }
    // A bike is held in gear 0 while it reverses and moved to gear 1 when it drives forward again;
    // higher gears are left alone.
    if (isReversing) {
        myController->setGear(0);
        WantedHandbrake = WantedBrake = 0;
    } else if (myController->gear() == 0) {
        myController->setGear(1);
    }
    myController->setValues(WantedSpeed * kBikeThrottle, shapedSteering(WantedAngle, kBikeSteeringGain),
                            brake, handbrake);
}

float Competitor::relativeAngleToPoint(Vec3 inPoint) const {
    return steering::turnsTo(object(), inPoint);
}

// Takes degrees, unlike the angles in turns used by the driving step.
float Competitor::fixAngle(float inAngle) {
    return steering::wrapDegrees(inAngle);
}

void Competitor::applyTractionControl() {
    constexpr int kStepsOnSide = 40;
    if (time::now() < _startTime + 0.25) return;
    const float roll = myController->getRollDegrees();
    // Roll is read as 0 to 360, so this range means more than 70 degrees over to either side; a
    // lean of 60 the other way reads 300 and is fine. One step outside the range starts the count
    // again, and the car is set upright on the 41st step in a row.
    _upsideDownCount = roll > 70 && roll < 290 ? _upsideDownCount + 1 : 0;
    if (_upsideDownCount <= kStepsOnSide || !RaceManager::lastRace || !RaceManager::lastRace->active())
        return;
    myController->setRollDegrees(0);
    object().setLocalPosition(object().localPosition() + kUp);
}

void Competitor::doWheelPuffs() {
    if (!isPlayerVehicle() || GameManager::liteMode) return;
    const bool grounded = myController->isAllGrounded();
    // Holds just in the step in which the last wheel touches down, so a landing gives one puff.
    if (grounded && !lastAllGrounded) myController->puffWheels();
    lastAllGrounded = grounded;
}

}  // namespace adeda
