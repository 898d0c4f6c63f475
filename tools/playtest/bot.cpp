/*
 * Turns the state of a race into stick, brake and boost input, one step for each call of drive. A
 * new race first has its course learned into line_, pickups_ and ramps_. Then me_ is measured, an
 * offset from the line is chosen, and steering, brake and boost follow from it. These steps share
 * me_, aimOffset_ and braking_, so their order matters. Missions branch off to driveMission, and
 * with nothing to drive letGo releases the controls.
 */
#include "tools/playtest/bot.h"

#include "engine/carkit/car_controller.h"
#include "engine/input/input_feed.h"
#include "engine/physics/rigidbody.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "races/competitor/competitor.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"
#include "world/pads/c_ground_boost.h"

namespace adeda {

namespace {

using enum RaceHandler::BONUSTYPE;

constexpr int kPad = 0;
constexpr int kBrakeButton = 0;
constexpr int kBoostButton = 1;
constexpr float kStickDeadZone = 0.15f;
constexpr Key kResetKey{'r'};

constexpr float kWidestOffset = 6.5f;   // m from the middle of the road
constexpr float kPassingRoom = 3.4f;    // m between two cars' middles
constexpr float kLaneChangeRate = 7;    // m/s
constexpr float kBikeCornering = 20;    // m/s²
constexpr float kBraking = 10;          // m/s²
constexpr float kDriftSpeed = 27;       // m/s
constexpr float kStuckPatience = 2.5f;  // s
constexpr float kDriftStray = 4;        // m off its aim that ends a drift
constexpr float kStraight = 0.004f;     // 1/m
constexpr float kBoostSteering = 0.5f;

float corneringOf(const Motorcycle_Controller& vehicle) {
    return vehicle._vControl ? vehicle._vControl->corneringAcceleration : kBikeCornering;
}

}  // namespace

void Bot::drive() {
    car_ = Motorcycle_Controller::playerCar();
    if (car_ && MissionManager::currentMission) return driveMission(*MissionManager::currentMission);
    if (!RaceManager::midRace() || !car_ || !car_->competitor) return letGo();
    if (race_ != RaceManager::currentRace) learnCourse(*RaceManager::currentRace);
    if (line_.empty()) return;

    driving_ = true;
    me_ = standingOf(*car_);
    // The aim slides to the chosen offset at 7 m/s at most, so a sudden change of choice does not
    // jerk the stick: at 60 frames a second it moves under 0.12 m a frame.
    aimOffset_ = moveTowards(aimOffset_, chooseOffset(), kLaneChangeRate * time::delta());
    const float steering = steeringFor(aimOffset_);
    steer(steering);
    if (followTutorial()) return;
    // Goes before the brake and the boost, which read the dropBack_ and charging_ that it sets.
    // holdBrake in turn sets the braking_ that keeps shouldBoost from boosting against the brake.
    hunt();
    holdBrake(shouldBrake(steering));
    if (shouldBoost(steering)) tapBoost();
    resetIfStuck();
}

void Bot::learnCourse(RaceHandler& race) {
    // Set even if the line turns out empty, so that such a race is not learned again on every
    // frame.
    race_ = race;
    line_ = RacingLine(race);
    // Below zero means not started; hunt then times the wait on the grid from this race's own
    // start.
    greenLight_ = -1;
    pickups_ = race.object().getAllInChildren<CGroundBoost>(Inactive::Include);
    ramps_.clear();
    if (line_.empty()) return;
    for (const Handle<SceneObject> object : race.object().tree()) {
        if (object->name() == "ramp") ramps_.push_back(line_.placeOf(object->position()));
    }
}

Bot::Standing Bot::standingOf(const Motorcycle_Controller& vehicle) const {
    const Vec3 position = vehicle.object().position();
    const float place = line_.placeOf(position);
    return {place, line_.offsetOf(position, place), vehicle.getForwardSpeed()};
}

bool Bot::wants(RaceHandler::BONUSTYPE bonus) const {
    return race_->myBonusType == bonus && !race_->isBonusMet();
}

float Bot::chooseOffset() const {
    if (const auto victim = victimAhead()) return victim->standing.offset;
    // Inside of the bend that it is in, outside of the one to come.
    const float apex = 420 * line_.curvatureAt(me_.place + 20) - 160 * line_.curvatureAt(me_.place + 75);
    return clearOfRivals(offsetOfPickupAhead().value_or(clamp(apex, -5, 5)));
}

std::optional<float> Bot::offsetOfPickupAhead() const {
    for (const Handle<CGroundBoost> pickup : pickups_) {
        if (!pickup || distance(pickup->object().position(), car_->object().position()) > 80) continue;
        const float place = line_.placeOf(pickup->object().position());
        if (line_.distanceAhead(me_.place, place) > 0)
            return line_.offsetOf(pickup->object().position(), place);
    }
    return {};
}

float Bot::clearOfRivals(float wanted) const {
    std::vector<float> taken;
    for (const auto rival : race_->spawnedCars) {
        if (!rival || rival == car_ || !rival->object().isActive()) continue;
        const Standing other = standingOf(*rival);
        const float gap = line_.distanceAhead(me_.place, other.place);
        // Counts rivals from 5 m behind to 7 m ahead, and farther when closing in: at 10 m/s
        // faster the reach is 22 m.
        if (gap > -5 && gap < 7 + 1.5f * std::max(me_.speed - other.speed, 0.0f))
            taken.push_back(other.offset);
    }
    // With a rival 1 m from the wanted offset, staying there costs 12 * 2.4 = 28.8, while moving
    // 2.4 m away costs 3.6 if the vehicle is at the wanted offset now.
    const auto cost = [&](float offset) {
        float sum = std::abs(offset - wanted) + 0.5f * std::abs(offset - me_.offset);
        for (const float other : taken) sum += 12 * std::max(kPassingRoom - std::abs(offset - other), 0.0f);
        return sum;
    };
    // Without rivals wanted itself wins, since each metre off it costs 1 and saves at most 0.5.
    float best = wanted;
    for (float offset = -kWidestOffset; offset <= kWidestOffset; offset += 0.5f) {
        if (cost(offset) < cost(best)) best = offset;
    }
    return best;
}

// Pure pursuit, from the way the vehicle is going rather than the way it points, which differ in a drift.
float Bot::steeringFor(float offset) const {
    // The floor keeps the look-ahead at 11.6 m or more, so a standing vehicle still aims down the
    // road.
    const float speed = std::max(me_.speed, 8.0f);
    const float lookAhead = 8 + 0.45f * speed;
    const Vec3 aim = line_.pointAt(me_.place + lookAhead) + line_.rightAt(me_.place + lookAhead) * offset;
    const Vec3 toAim = flattened(aim - car_->object().position());
    // At low speed the velocity gives no dependable direction, and at rest none, so the nose
    // stands in for it.
    const Vec3 heading = flattened(me_.speed > 8 ? car_->body->velocity() : car_->object().forward());
    // The arc to a point at distance d and angle a has curvature 2 sin(a) / d: 10 degrees at 20 m
    // gives 0.017, a radius of about 58 m.
    const float curvature = 2 * std::sin(signedAngle(heading, toAim, kUp) * kDegToRad) / length(toAim);
    // Curvature times speed squared is the sideways acceleration needed; dividing by what the
    // vehicle can corner with gives the share of full lock.
    const float steering = 1.4f * curvature * std::max(square(speed), 200.0f) / corneringOf(*car_);
    return clamp(car_->drifting ? steering / 2 : steering, -1, 1);
}

float Bot::safeSpeed() const {
    float slowest = INFINITY;
    for (float ahead = 0; ahead < 110; ahead += 6) {
        // The width of the road lets it take a wider arc than the middle does.
        const float radius = 1 / std::max(std::abs(line_.curvatureAt(me_.place + ahead)), 1e-4f) + 12;
        // Adds what braking can shed on the way to what the bend allows. With cornering 20 and a
        // bend of 50 m radius 30 m ahead: sqrt(20 * 62 + 2 * 10 * 30), about 43 m/s.
        slowest = std::min(slowest, std::sqrt(corneringOf(*car_) * radius + 2 * kBraking * ahead));
    }
    return slowest;
}

// A touch of the brake in a bend starts a drift, and another ends it: when the slide carries the car wide of
// where it aims, or on into a bend the other way.
bool Bot::shouldBrake(float steering) {
    if (dropBack_) return true;
    if (car_->drifting) {
        // Renewed on each drifting frame, so the second of waiting before another drift counts
        // from the end of this one.
        lastDrift_ = time::now();
        const float bendAhead = line_.curvatureAt(me_.place + 25);
        const bool wide = std::abs(me_.offset - aimOffset_) > kDriftStray;
        const bool bendTurnsBack = std::abs(bendAhead) > 0.01f && sign(bendAhead) != driftSide_;
        // A slide that a hit began would spoil the run at the next car, since it cannot boost in one.
        const bool straight =
            std::abs(bendAhead) < kStraight && std::abs(line_.curvatureAt(me_.place)) < kStraight;
        // braking_ still holds the last frame's answer here, so a brake that is down is let up
        // first and the drift ends on a fresh press.
        return !braking_ && (wide || bendTurnsBack || (straight && chargingAtVictim()));
    }
    const bool inBend = std::abs(steering) > 0.35f && std::abs(line_.curvatureAt(me_.place + 15)) > 0.007f;
    const bool needsDrift = wants(DRIFTx5) || car_->boostFuel() < 0.8f;
    const bool mayDrift = me_.speed > kDriftSpeed && car_->boostLevel < 2 && time::now() > lastDrift_ + 1;
    if (inBend && needsDrift && mayDrift) {
        driftSide_ = sign(steering);
        return true;
    }
    // The slack of 2 m/s is for starting only: at a safe speed of 30 it brakes from above 32 down
    // to 30, so the brake does not flicker.
    return me_.speed > safeSpeed() + (braking_ ? 0 : 2);
}

bool Bot::shouldBoost(float steering) const {
    if (car_->boostFuel() <= car_->boostFuelMin || car_->drifting || braking_ || !car_->isGrounded())
        return false;
    // Not while it is still turning in, or getting back to its line after a slide.
    if (std::abs(steering) > kBoostSteering || std::abs(me_.offset - aimOffset_) > kDriftStray) return false;
    if (time::now() < lastBoost_ + 0.4 || car_->boostLevel == 3) return false;
    // Comes before the fuel-saving test, or a run would stop boosting as soon as it had used the
    // fuel saved for it.
    if (chargingAtVictim()) return true;
    if (savesFuelForARun()) return false;
    // Landing earns a boost only when none is running.
    const auto isComing = [&](float ramp) {
        // True from 160 m before a ramp to 40 m past it.
        return std::abs(line_.distanceAhead(me_.place, ramp) - 60) < 100;
    };
    if (wants(AIRTIMEx5) && std::ranges::any_of(ramps_, isComing)) return false;
    return safeSpeed() > me_.speed + 10;
}

// True makes drive skip its own braking and boosting. In a boost lesson the brake is up and boost
// is tapped on every tenth frame; in the others the brake is held once the hint has had its time.
bool Bot::followTutorial() {
    if (!RaceManager::doingTutorialEffect()) return false;
    const bool boostLesson = RaceManager::doingBoostExample || RaceManager::doingBoostExample2;
    const bool hasReadHint = car_->competitor->timeSinceLastTutorial > 1;
    holdBrake(!boostLesson && hasReadHint);
    if (boostLesson && hasReadHint && time::frameCount() % 10 == 0) tapBoost();
    return true;
}

void Bot::resetIfStuck() {
    // Standing still on the grid is deliberate, so it does not count as stuck.
    const bool stuck = me_.speed < 3 && !car_->isCinematic() && !onTheGrid();
    stuckTime_ = stuck ? stuckTime_ + time::delta() : 0;
    if (stuckTime_ < kStuckPatience) return;
    stuckTime_ = 0;
    input::feed::key(kResetKey, true);
    input::feed::key(kResetKey, false);
}

void Bot::steer(float amount) {
    // Starts at the edge of the dead zone, so that small corrections still count: 0.1 becomes 0.15
    // + 0.85 * 0.1 = 0.235.
    const float stick = amount == 0 ? 0 : sign(amount) * lerp(kStickDeadZone, 1, std::abs(amount));
    input::feed::padAxis(kPad, input::feed::PadAxis::StickX, stick);
}

void Bot::holdBrake(bool held) {
    braking_ = held;
    input::feed::padButton(kPad, kBrakeButton, held);
}

void Bot::tapBoost() {
    lastBoost_ = time::now();
    input::feed::padButton(kPad, kBoostButton, true);
    input::feed::padButton(kPad, kBoostButton, false);
}

void Bot::letGo() {
    // Releases the controls once, on the first call after driving; later calls leave the pad
    // alone.
    if (!std::exchange(driving_, false)) return;
    steer(0);
    holdBrake(false);
    aimOffset_ = stuckTime_ = 0;
}

}  // namespace adeda
