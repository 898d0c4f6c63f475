// Putting a car that is stuck, lost or facing the wrong way back on the course.
#include "core/tt.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "missions/instructor.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

namespace {

// 0.4 of a turn is 144 degrees, so a car 120 degrees off its aim is still left to turn round by
// itself.
constexpr float kWrongWay = 0.4f;  // turns
constexpr int kSearchSteps = 5;

// Compared with a squared length, which saves the root: the limit is about 0.15 m in a step.
constexpr float kStallSquaredStep = 0.022f;   // m² moved in one step
constexpr float kStallBeforeReverse = 1.44f;  // s
constexpr float kStallBeforeRestore = 4;      // s
constexpr float kRepeatedStall = 8;           // s
constexpr float kReverseTime = 5.2f;          // s
// A car that stalls again this soon after reversing is wedged: it is restored rather than reversed for good.
constexpr float kReverseAgainAfter = 8;  // s

constexpr float kLeastHangTime = 0.1f;   // s
constexpr float kDropClearance = 34.4f;  // m
constexpr float kHookSwing = 5;          // degrees

constexpr float kPeakSpeed = 50;  // m/s
constexpr float kPeakSpin = 10;   // rad/s
constexpr float kPeakDamping = 0.95f;

}  // namespace

// With inGotoWaypoint the car is moved to a waypoint, and then hung from the hook if
// doTheJingleThing is set as well. Without it the car only turns round where it stands, and
// doTheJingleThing has no effect.
void Competitor::doUnstick(bool inGotoWaypoint, bool doTheJingleThing) {
    if (disableUnstick || Motorcycle_Controller::disableRestore) return;
    // The course ahead is no place to wait for the start.
    if (const Handle<RaceHandler> race = RaceManager::currentRace; race && race->isCountingDown()) {
        return race->returnToGrid(*myController, myID);
    }
    _reverseTime = kIdle;
    if (isFlashing()) stopFlash();
    cancelSlowTime();
    doFlash();
    timeSinceUntick = 0;

    // A turn on the spot needs no search, but it too is refused when the car has no current
    // waypoint.
    const auto point =
        currentWaypoint && inGotoWaypoint ? findUnclaimedWaypoint(currentID, 0) : currentWaypoint;
    if (!point) return log::error("Vehicle {} having trouble finding a single waypoint... ", name());
    ++restoreCount;
    reduceVelocity();
    if (!inGotoWaypoint) {
        // Looking along the reversed forward direction is a half turn, so a car facing north ends
        // up facing south in the same place.
        object().setRotation(lookRotation(-object().forward()));
        if (isPlayerVehicle()) Puff::makePuff(position(), false);
        return;
    }

    if (isPlayerVehicle()) Puff::makePuffBus(position(), object().rotation());
    // Settles a roulette that is still running before hangOnHook hides the weapon models. Settled
    // later, it would show a model on the hanging car.
    updateRandomWeapon(true);
    placeAtWaypoint(*point);
    if (doTheJingleThing) hangOnHook();
}

// Steps back one waypoint when the one found is claimed and two when none is found. The count ends
// the recursion: if all are claimed, a search from 10 asks for 10, 9, 8, 7, 6, 5 and 4, and the
// seventh answer is returned even if claimed or empty.
Handle<RaceWaypoint> Competitor::findUnclaimedWaypoint(int startIndex, int inCount) const {
    if (!RaceManager::lastRace) return {};
    // Takes off the height that placeAtWaypoint adds, so that a car restored twice in a row
    // searches from the road and not from the air.
    const auto point = RaceManager::lastRace->getClosestWaypoint(
        position() - kUp * m_UnstickHeight, wrapWaypoint(startIndex), 0, Lane::loc_either);
    if (!point) log::info("error getting waypoint with id {}", startIndex);
    if (inCount > kSearchSteps || (point && !point->m_isClaimed)) return point;
    if (!point) log::info("no such waypoint {} ({})", startIndex, name());
    return findUnclaimedWaypoint(wrapWaypoint(startIndex - (point ? 1 : 2)), inCount + 1);
}

// The claim makes findUnclaimedWaypoint pass over this point for other cars. The new ID keeps the
// lap count right: on a lap of 20 waypoints, a car at 43 sent to index 18 goes back wrap(43 - 18)
// = 5, to 38, which is index 18 of the lap before.
void Competitor::placeAtWaypoint(RaceWaypoint& point) {
    _unstickRestorationPoint = point;
    point.m_isClaimed = true;
    // Counted backwards, also across the start line: a restore never gains ground.
    setWaypoint(currentID - wrapWaypoint(currentID - point.m_Index), 0, Lane::loc_either);
    currentWaypoint = point;
    // Move first, then turn: lookAt works from the place where the car stands at that moment.
    object().setPosition(point.object().position() + kUp * m_UnstickHeight);
    if (nextWaypoint) object().lookAt(nextWaypoint->object().position());
}

// Starts the hanging phase, which updateUnstick carries on and dropFromHook ends.
void Competitor::hangOnHook() {
    _isUnsticking = true;
    _unstickDropTime = time::now() + kLeastHangTime;
    // A frozen body neither falls nor drifts while updateUnstick sets its angles by hand.
    body().setConstraints(Rigidbody::kFreezeAll);
    // The swing is added to these fixed angles each time, so it can't build up from one update to
    // the next.
    _angles_placed_for_chain = object().eulerAngles();
    _angle_of_chain = weapon_hook ? weapon_hook->eulerAngles() : object().localEulerAngles();
    // This hides the hook and its holder too, so they have to be switched on after it.
    hideWeaponDetails();
    if (weapon_detail_hookholder) weapon_detail_hookholder->setActive(true);
    if (weapon_hook) weapon_hook->setActive(true);
}

void Competitor::updateUnstick() {
    if (!_isUnsticking || time::now() <= _unstickDropTime) return;
    // Pitch and roll follow a circle, one round in about 6.3 s: 5 degrees of pure pitch at one
    // moment is 5 degrees of pure roll a quarter of a round later.
    const Vec3 swing(std::cos(time::now()), 0, std::sin(time::now()));
    object().setEulerAngles(_angles_placed_for_chain + swing * kHookSwing);
    if (weapon_hook) weapon_hook->setEulerAngles(_angle_of_chain);
    if (isRoadBelowClear()) dropFromHook();
}

// Hanging cars don't count. That leaves out this car itself, whose distance of zero would
// otherwise block the drop for good, and keeps two cars hanging side by side from waiting for each
// other. A car without a competitor does count.
bool Competitor::isRoadBelowClear() const {
    return std::ranges::none_of(
        RaceManager::lastRace->spawnedCars, [this](Handle<Motorcycle_Controller> car) {
            const bool onRoad = car && !(car->competitor && car->competitor->_isUnsticking);
            return onRoad && distance(car->object().position(), position()) < kDropClearance;
        });
}

void Competitor::dropFromHook() {
    body().setConstraints(Rigidbody::kFreezeNone);
    _isUnsticking = false;
    myController->setValues(1, 0, 0, 0);
    autoBoost();
    // Lets the searches of other cars return this waypoint again.
    if (_unstickRestorationPoint) _unstickRestorationPoint->m_isClaimed = false;
    if (isPlayerVehicle()) Puff::makePuff(position(), false);
    hideWeaponDetails();
    // Brings back the model that hangOnHook hid. It must be forced, since setWeapon otherwise
    // refuses a weapon while one is held.
    if (_currentWeapon != WeaponType::weapon_none) setWeapon(_currentWeapon, true);
}

void Competitor::checkWrongWay(const Aim& aim) {
    if (std::abs(aim.turnsToNext) <= kWrongWay || doingCinematic() || !myController->isGrounded()) return;
    doUnstick(true, false);
    if (isPlayerVehicle()) Instructor::flashAlone(TT::red("WRONG WAY!"));
}

// Counts on one call per physics step, as it adds a fixed step each time. A stall of 1.44 s starts
// a reverse, unless the last one was 8 s ago or less; then the count runs on, and past 4 s the car
// is restored.
void Competitor::checkNoMove(const Aim& aim) {
    const bool shouldBeMoving = RaceManager::midRace() && !_isUnsticking && _timeSinceReverse > 2 &&
                                !isFlashing() && !doingCinematic();
    if (!shouldBeMoving) {
        noMoveTime = 0;
        return;
    }
    const bool stalled = lengthSquared(position() - lastNoMovePosition) < kStallSquaredStep;
    noMoveTime = stalled ? noMoveTime + time::kPhysicsStep : 0;
    if (noMoveTime > kStallBeforeRestore) restoreAfterStall(aim);
    if (noMoveTime > kStallBeforeReverse && !isReversing && _timeSinceReverse > kReverseAgainAfter)
        _reverseTime = kReverseTime;
    lastNoMovePosition = position();
}

void Competitor::restoreAfterStall(const Aim& aim) {
    // Stalls at 100 s and 106 s make the second one repeated. It also clears the time, so a third
    // at 110 s counts as a first one again.
    const bool repeated = lastRestoredTime != kIdle && time::now() - lastRestoredTime < kRepeatedStall;
    // Has to be measured before doUnstick, which turns the car.
    const bool wasFacingAim = std::abs(relativeAngleToPoint(aim.next)) <= 0.14f;
    lastRestoredTime = repeated ? kIdle : time::now();
    doUnstick(true, true);
    if (!repeated && wasFacingAim) object().lookAt(aim.next);
}

// For cars under m_AIEnabled, compares the position with the one noted m_UnstickTime earlier. The
// height test below it applies to all cars.
void Competitor::checkIfStuck() {
    if (m_AIEnabled && m_UnstickEnabled && !_isUnsticking) {
        if (time::now() > _nextUnstuckUpdateTime) {
            if (!_accelWasReleased && distance(position(), _unstuckPos) < 2) {
                doUnstick(true, true);
                log::info("Unsticking stuck vehicle: {}", name());
            }
            _unstuckPos = position();
            _accelWasReleased = false;
            _nextUnstuckUpdateTime = time::now() + m_UnstickTime;
        } else if (!myController->accelerating()) {
            // One release of the throttle excuses the car until the next comparison, since it may
            // be standing still on purpose.
            _accelWasReleased = true;
        }
    }
    if (const float height = position().y; height < -10 || height > 50) {
        if (!disableUnstick) log::info("Restoring due to position: yVal is {}", height);
        doUnstick(true, true);
    }
}

// Goes back to the last state within the limits instead of just cutting the speed. A car last seen
// at 49 m/s and now at 60 returns to where it was and drives on at 46.55. Movement and spin are
// judged apart, so a spinning car keeps its place.
void Competitor::dumpPeakVelocity() {
    Rigidbody& car = body();
    if (length(car.velocity()) > kPeakSpeed) {
        object().setPosition(lastSafePosition);
        car.setVelocity(lastSafeVelocity * kPeakDamping);
    } else {
        lastSafePosition = position();
        lastSafeVelocity = car.velocity();
    }
    if (length(car.angularVelocity()) > kPeakSpin) {
        object().setRotation(lastSafeRotation);
        car.setAngularVelocity(lastSafeAngular * kPeakDamping);
    } else {
        lastSafeRotation = object().rotation();
        lastSafeAngular = car.angularVelocity();
    }
}

// Triggers report contacts but don't block, so others can pass through the car. The two lists run
// in parallel, the flag at an index belonging to the collider at the same index. Colliders
// directly on inTransform are left alone.
void Competitor::disableCollisions(SceneObject& inTransform) {
    disabledColliders.clear();
    colliderWasTrigger.clear();
    for (const Handle<SceneObject> child : inTransform.children()) {
        for (const Handle<Collider> collider : child->getAllInChildren<Collider>(Inactive::Include)) {
            disabledColliders.push_back(collider);
            colliderWasTrigger.push_back(collider->isTrigger());
            collider->setTrigger(true);
        }
    }
}

}  // namespace adeda
