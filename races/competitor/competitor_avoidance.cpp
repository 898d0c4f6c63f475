// What a computer driver sees around it: other cars and pickups.
#include "engine/base/log.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "vehicles/motorcycle_controller.h"
#include "world/c_object.h"
#include "world/c_object_manager.h"

namespace adeda {

namespace {

// Turns the cars near a computer driver into left, right, front and rear flags, and the flags into
// a lane choice and a small steering nudge. In a driving step the flags are cleared, scanForCars
// fills them through noteObstacle, updateAvoiding may pick lanes again, and nudgeFromObstacles
// corrects the steering afterwards. Distances are taken in the car's own frame, with x to the
// right and z ahead. Pickups come last, and drivers share them out by a short reservation kept on
// the pickup itself.
constexpr float kSameLevel = 6;           // m of height within which something is on this road
constexpr float kPickupDeadAhead = 1.4f;  // m to either side
constexpr float kReservation = 0.25f;     // s
constexpr int kRepickPeriod = 7;          // steps

}  // namespace

void Competitor::clearObstacles() {
    obstacleLeft = obstacleRight = false;
    obstacleFrontLeft = obstacleFrontRight = obstacleFront = false;
    obstacleBehindLeft = obstacleBehindRight = obstacleBehind = false;
    itsPlayer = false;
    _nav_leftTurnIsForPickup = _nav_rightTurnIsForPickup = false;
    _nav_sideVehicleIsAhead = _nav_isAvoiding = false;
}

void Competitor::scanForCars() {
    for (const auto car : RaceManager::lastRace->spawnedCars) {
        if (!car || car == myController || (car->competitor && car->competitor->_isUnsticking)) continue;
        const Vec3 local = object().pointToLocal(car->object().position());
        if (!noteObstacle(local)) continue;
        if (doDebug && (obstacleLeft || obstacleRight)) {
            log::info(local.x > 0 ? "the vehicle on my right is " + car->name()
                                  : "the vehicle on my left is " + car->name());
        }
        itsPlayer = !car->isAI;
        // Stops at the player, because a further car in the list would set itsPlayer back to
        // false.
        if (itsPlayer) return;
    }
}

// With the default forward distance of 6 m, alongside reaches 3.6 m and the scan ends at 9 m. A
// car 2 m to the right is obstacleRight at z = 3, obstacleFrontRight at z = 5 and ignored at z =
// 10. Flags add up over several cars, so both sides can be set at once.
bool Competitor::noteObstacle(Vec3 local) {
    const float alongside = 0.6f * m_AI_avoidance_check_forward_distance;
    const float reach = 1.5f * m_AI_avoidance_check_forward_distance;
    if (std::abs(local.y) >= kSameLevel || std::abs(local.z) >= reach) return false;
    if (std::abs(local.x) >= m_AI_avoidance_check_side_distance) return false;

    const bool onRight = local.x > 0;
    if (std::abs(local.z) < alongside) {
        (onRight ? obstacleRight : obstacleLeft) = true;
        _nav_sideVehicleIsAhead = local.z > 0;
    } else if (local.z > 0) {
        (onRight ? obstacleFrontRight : obstacleFrontLeft) = obstacleFront = true;
    } else {
        (onRight ? obstacleBehindRight : obstacleBehindLeft) = obstacleBehind = true;
    }
    return true;
}

void Competitor::updateAvoiding(const Aim& aim, bool mayRepick) {
    _nav_isAvoiding = (obstacleLeft || obstacleRight || obstacleFront || obstacleBehind) && currentID > 1;
    const bool changed = _nav_isAvoiding != _nav_lastAvoiding;
    // A change is acted on at once; otherwise the lanes are picked again every 7th step. The
    // comparison needs doControls to copy _nav_isAvoiding into _nav_lastAvoiding at the end of the
    // step.
    if (!mayRepick || (!changed && ffc % kRepickPeriod != 0)) return;
    if (aim.squaredDistance < square(25)) _has_reached_one_waypoint = true;
    findNextWaypoint(false, true);
    if (doDebug && changed) log::info("instant repath {} {}", _nav_isAvoiding, _nav_lastAvoiding);
}

// +1 is to the right. A car alongside matters most, one behind least.
float Competitor::nudgeFromObstacles() const {
    // With cars on both sides the left one decides and the answer is to the right, which agrees
    // with laneClearOfObstacles.
    if (obstacleLeft || obstacleRight) return obstacleLeft ? 1 : -1;
    if (obstacleFront) return obstacleFrontLeft ? 1 : -1;
    if (obstacleBehind) return obstacleBehindLeft ? 1 : -1;
    return 0;
}

bool Competitor::isPlayerCloseAhead() const {
    const auto player = Motorcycle_Controller::playerCar();
    if (isPlayerVehicle() || !player) return false;
    const Vec3 local = object().pointToLocal(player->object().position());
    return std::abs(local.x) < 5 && local.z > 3 && local.z < 5;
}

void Competitor::swerveForPickup() {
    const Handle<CObject> pickup = CObjectManager::findNearestPickup(object(), m_AI_bonus_check_radius);
    // The driver's own reservation has to pass this test, or it would drop the pickup it reserved
    // in the step before.
    if (pickup && (pickup->reservedTime < time::now() || pickup == myReservedObject)) {
        const Vec3 local = object().pointToLocal(pickup->object().position());
        const bool ahead = std::abs(local.y) < kSameLevel &&
                           local.z > m_AI_avoidance_check_forward_distance &&
                           local.z < m_AI_bonus_check_radius;
        if (ahead) {
            if (std::abs(local.x) > kPickupDeadAhead && std::abs(local.x) < m_AI_bonus_check_side_distance) {
                (local.x < 0 ? _nav_leftTurnIsForPickup : _nav_rightTurnIsForPickup) = true;
                // A whole turn is far beyond full lock, so this replaces the steering towards the
                // waypoint. A pickup within 1.4 m of the centre line needs no turn and is just
                // reserved.
                WantedAngle = sign(local.x);
            }
            myReservedObject = pickup;
            pickup->lastReservedBy = myID;
            pickup->reservedTime = time::now() + kReservation;
        }
    }
    if (myReservedObject && myReservedObject != pickup) myReservedObject->reservedTime = 0;
}

}  // namespace adeda
