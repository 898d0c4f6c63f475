// Takedowns, for a race whose bonus asks for them. A takedown wants a hard hit from behind, which the field's
// pace seldom gives: so the bot lets the field go at the start and runs at the last car, and later falls back
// behind a car until a run at it would hit hard enough.
#include "races/competitor/competitor.h"
#include "races/race_manager.h"
#include "tools/playtest/bot.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

namespace {

constexpr float kHuntReach = 120;          // m, ahead or behind
constexpr float kGridWait = 3;             // s that it lets the field go
constexpr float kCreep = 0.5f;             // m/s; braking any slower would reverse
constexpr float kRunUp = 45;               // m behind a car, to gather speed in
constexpr float kLongestRun = 5;           // s
constexpr float kLaunch = 6.5f;            // m/s², from rest on boost
constexpr float kAccelerationFade = 0.1f;  // 1/s: it gains less the faster it goes
constexpr float kUnboosted = 0.7f;         // of that, with no fuel to boost
constexpr float kFlatOut = 44;             // m/s, on boost
constexpr float kRammingSpeed = 13;        // m/s faster than the car it hits; a takedown needs 12
constexpr float kGivingUp = 11;            // m/s; a run that would hit softer is not worth going on with
constexpr float kDroppingBack = 5;         // m/s slower than the car that it falls back behind
constexpr float kWaitingSpeed = 12;        // m/s, the slowest it falls back at
constexpr float kLettingBy = 25;           // m/s, while it waits for a car to come by
constexpr float kFuelForARun = 0.5f;

}  // namespace

// Not in the last lap: the place comes first.
bool Bot::hunting() const {
    const Competitor& me = *car_->competitor;
    if (me.currentLap() >= RaceManager::MAX_LAPS - 1) return false;
    return wants(RaceHandler::BONUSTYPE::TAKEDOWNSx2) && !me.doingTimeeffects() && !me.isFlashing();
}

// The nearest car ahead that is not already wrecked.
std::optional<Bot::Victim> Bot::victimAhead() const {
    if (!hunting()) return {};
    std::optional<Victim> victim;
    for (const auto rival : race_->spawnedCars) {
        if (!rival || rival == car_ || !rival->object().isActive() || !rival->competitor) continue;
        if (rival->competitor->doingCinematic() || rival->competitor->isWaitingForRestore()) continue;
        const Standing other = standingOf(*rival);
        const float gap = line_.distanceAhead(me_.place, other.place);
        if (gap < 2 || gap > kHuntReach || (victim && gap > victim->gap)) continue;
        victim = Victim{other, gap, impactOnRun(other.speed, gap)};
    }
    return victim;
}

bool Bot::rivalComingBehind() const {
    for (const auto rival : race_->spawnedCars) {
        if (!rival || rival == car_ || !rival->object().isActive()) continue;
        const float gap = line_.distanceAhead(me_.place, standingOf(*rival).place);
        if (gap < 0 && gap > -kHuntReach) return true;
    }
    return false;
}

// How much faster than the car ahead it would be as it hits, going flat out from here; 0 when one run would
// not reach it.
float Bot::impactOnRun(float victimSpeed, float gap) const {
    constexpr float kStep = 0.1f;  // s
    const float boost = car_->boostFuel() > kFuelForARun / 2 ? 1 : kUnboosted;
    float speed = me_.speed;
    for (float t = 0; t < kLongestRun; t += kStep) {
        speed = std::min(speed + boost * (kLaunch - kAccelerationFade * speed) * kStep, kFlatOut);
        gap -= (speed - victimSpeed) * kStep;
        if (gap <= 0) return speed - victimSpeed;
    }
    return 0;
}

void Bot::hunt() {
    dropBack_ = false;
    if (!hunting()) {
        charging_ = false;
        return;
    }
    if (race_->isCountingDown()) return;
    if (greenLight_ < 0) greenLight_ = time::now();
    if (onTheGrid()) {
        charging_ = true;  // at the last car, once the field has gone
        dropBack_ = me_.speed > kCreep;
        return;
    }
    const auto victim = victimAhead();
    if (!victim) {
        charging_ = false;
        dropBack_ = rivalComingBehind() && me_.speed > kLettingBy;
        return;
    }
    if (victim->impact < kGivingUp) charging_ = false;
    if (victim->impact >= kRammingSpeed) charging_ = true;
    // Too close to gather speed: it falls back a little.
    dropBack_ = !charging_ && victim->gap < kRunUp &&
                me_.speed > std::max(victim->standing.speed - kDroppingBack, kWaitingSpeed);
}

bool Bot::onTheGrid() const {
    return greenLight_ >= 0 && time::now() < greenLight_ + kGridWait;
}

bool Bot::chargingAtVictim() const {
    return charging_ && !onTheGrid() && victimAhead();
}

bool Bot::savesFuelForARun() const {
    return hunting() && car_->boostFuel() < kFuelForARun;
}

}  // namespace adeda
