// From the two aim points and the obstacles to the four inputs, and what to do when the vehicle is stuck.
#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "races/navigation/ai_handler.h"
#include "races/steering.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

namespace {

constexpr float kOwnLane = 0.64f;    // m to either side
constexpr float kAlongside = -0.2f;  // m ahead
constexpr float kHeadOn = 45;        // degrees
constexpr float kReverseThrottle = 0.84f;

constexpr float kStallSquaredStep = 0.002f;   // m² moved in one step
constexpr float kStallBeforeReverse = 1.44f;  // s
constexpr float kStallBeforeRecovery = 4;     // s
constexpr float kRepeatedStall = 8;           // s
constexpr float kReverseTime = 2.6f;          // s
constexpr float kShortestHeading = 0.01f;     // m² on the level; nearer, a point gives no heading
/// Nearer than this to another vehicle's centre, a vehicle put there would land in or on it.
constexpr float kRecoveryClearance = 5;  // m

// Upright and heading for the point. Right above it, the vehicle keeps its heading rather than face the
// ground.
void faceLevelTowards(SceneObject& vehicle, Vec3 point) {
    Vec3 heading = flattened(point - vehicle.position());
    if (lengthSquared(heading) < kShortestHeading) heading = flattened(vehicle.forward());
    vehicle.setRotation(lookRotation(heading));
}

bool clearOfVehicles(const SceneObject& self, Vec3 spot) {
    for (const Handle<Motorcycle_Controller> other : scene::findComponents<Motorcycle_Controller>()) {
        if (&other->object() != &self && distance(other->object().position(), spot) < kRecoveryClearance)
            return false;
    }
    return true;
}

}  // namespace

void AIHandler::drive() {
    if (!std::exchange(gotStartPos, true)) NavAgent->autoRepath = true;
    decayInputs();
    // Grows with the square of the speed.
    const float brakeSignal = lengthSquared(lastPosition - position()) / time::kPhysicsStep;
    const float forwardSpeed = _myController->getForwardSpeed();
    isReversing = _reverseTime > kIdle;
    const bool settled = isSettled();
    const bool drivingFreely = settled && !isReversing;

    followRoute(drivingFreely);
    if (doBeacon) moveBeacons();
    runReverseTimer();
    ProcessTriggers();
    reactToObstacles(brakeSignal);
    brakeForCorner(brakeSignal);
    steer(drivingFreely);
    if (!settled) WantedBrake = std::min(WantedBrake, 0.0f);
    if (!IsVehicleDestroyed()) {
        WantedSpeed = NavAgent->speed;
        watchForStall();
    }
    if (isReversing) {
        WantedSpeed = -WantedSpeed;
        // Once it rolls backwards, the nose swings the other way.
        if (forwardSpeed < -0.1f) WantedAngle = -WantedAngle;
    }

    lastPosition = position();
    lastOnMesh = onMesh;
}

void AIHandler::decayInputs() {
    const float kept = aggressiveDriving ? 0 : 0.5f;
    for (float* input : {&WantedAngle, &WantedSpeed, &WantedHandbrake, &WantedBrake}) *input *= kept;
}

void AIHandler::ProcessTriggers() {
    obstacleInFront = obastacleLeft = obstacleRight = obstacleBehindLeft = obstacleBehindRight = false;
    headOnAngleSet = 0;
    // A vehicle that the grid hides leaves the trigger without a call.
    std::erase_if(colls, [](Handle<Collider> collider) { return !collider || !collider->isRunning(); });
    for (const Handle<Collider> collider : colls) {
        const Vec3 local = object().pointToLocal(collider->object().position());
        const bool left = local.x < -kOwnLane;
        const bool right = local.x > kOwnLane;
        if (local.z > kAlongside) {
            const bool front = !obastacleLeft && !obstacleRight;
            obstacleInFront |= front;
            obastacleLeft |= left;
            obstacleRight |= right;
            if ((front || left || right) && headOnAngleSet == 0)
                headOnAngleSet = roughAngleToCollider(*collider);
        } else if (collider->object().hasTag("CarTriggers")) {
            obstacleBehindLeft |= left;
            obstacleBehindRight |= right;
        }
    }
}

// The angles set here are replaced by the steering, but they decide how the corner is braked for.
void AIHandler::reactToObstacles(float brakeSignal) {
    const float turn = aggressiveDriving ? 0.88f : 0.44f;
    const float sideStep = aggressiveDriving ? 0.16f : 0.08f;
    const bool oneSideBlocked = obastacleLeft != obstacleRight;
    if (isReversing) {
        WantedSpeed = kReverseThrottle;
        WantedHandbrake = WantedBrake = 0;
    } else if (obastacleLeft && obstacleRight) {
        return;
    } else if (obstacleInFront || oneSideBlocked) {
        WantedBrake = brakeSignal;
        if (std::abs(headOnAngleSet) > kHeadOn) WantedAngle = oneSideBlocked ? -turn : turn;
    } else if (obstacleBehindLeft || obstacleBehindRight) {
        WantedAngle += obstacleBehindLeft ? sideStep : -sideStep;
    }
}

void AIHandler::brakeForCorner(float brakeSignal) {
    if (!aggressiveDriving) {
        if (std::abs(WantedAngle) > 0.2f) WantedBrake = clamp(0.4f * brakeSignal, 0, 0.14f);
        return;
    }
    dotAngleBetweenWaypoints = 1 - dot(flattened(normalized(point2 - point1)), flattened(object().forward()));
    if (cornerOne && slowPoint1) {
        const float urgency =
            (cornerTwo ? dotAngleBetweenWaypoints : 1) / std::max(std::sqrt(sqrDistanceToPoint1), 1.0f);
        WantedBrake += clamp(brakeSignal * urgency, 0, 0.94f);
    }
    if (bikeScript) {
        WantedHandbrake =
            steering::bikeHandbrake(WantedHandbrake, WantedAngle, dotAngleBetweenWaypoints, ffc);
    }
}

void AIHandler::steer(bool drivingFreely) {
    const float toFirst = relativeAngleToPoint(point1);
    const float lookAhead = !slowPoint1 ? 0 : (nearPoint1 ? 0.6f : 0.2f);
    WantedAngle = lerp(toFirst, relativeAngleToPoint(point2), lookAhead);
    if (!aggressiveDriving || !drivingFreely) return;

    // Mission vehicles cheat a little: they are turned by hand as well.
    const float yawRate =
        toFirst * artificialTurnForce * 6 * (1 - lookAhead) * _myController->speedPercentClampedAbs();
    object().setLocalRotation(angleAxis(yawRate * time::kPhysicsStep, kUp) * object().localRotation());
}

void AIHandler::UpdateVehicleValues() {
    if (CarControlScript) {
        if (aggressiveDriving) WantedAngle *= steeringMultiplier;
        return _myController->setValues(clamp(WantedSpeed, -1, 1), clamp(WantedAngle, -1, 1),
                                        clamp(WantedBrake, -1, 1), clamp(WantedHandbrake, -1, 1));
    }
    if (isReversing) {
        _myController->setGear(0);
        WantedHandbrake = WantedBrake = 0;
    } else if (_myController->gear() == 0) {
        _myController->setGear(1);
    }
    const float steer = square(clamp(WantedAngle * 28, -1, 1)) * sign(WantedAngle) * 20;
    _myController->setValues(clamp(WantedSpeed * 0.4f, -1, 1), clamp(steer, -1, 1), clamp01(WantedBrake),
                             clamp01(WantedHandbrake));
}

void AIHandler::runReverseTimer() {
    if (_reverseTime > kIdle) {
        if (debugMode) log::info("RT {}", _reverseTime);
        _reverseTime = std::max(_reverseTime - time::kPhysicsStep, kIdle);
        if (_reverseTime == kIdle) {
            if (aggressiveDriving) tryNewPath(reasonType::reverseFinished);
            _myController->setGear(0);
        }
    }
    _timeSinceReverse = _reverseTime == kIdle ? _timeSinceReverse + time::kPhysicsStep : kIdle;
}

void AIHandler::watchForStall() {
    const bool stalled = lengthSquared(position() - lastNoMovePosition) < kStallSquaredStep;
    noMoveTime = stalled ? noMoveTime + time::kPhysicsStep : 0;
    if (noMoveTime > kStallBeforeRecovery) recoverFromStall();
    if (noMoveTime > kStallBeforeReverse && !isReversing && _timeSinceReverse > 4)
        _reverseTime = kReverseTime;
    lastNoMovePosition = position();
}

void AIHandler::recoverFromStall() {
    if (lastRestoredTime > kIdle && time::now() < lastRestoredTime + kRepeatedStall) {
        lastRestoredTime = kIdle;
        return RecoverVehicle(true, false, kZero);
    }
    lastRestoredTime = time::now();
    if (std::abs(relativeAngleToPoint(point1)) > 0.14f) {
        if (debugMode) log::info("EDITOR: recover + no position (hill/flipme)");
        RecoverVehicle(false, true, -object().forward());
    } else {
        if (debugMode) log::info("EDITOR: recover + no position (turnme)");
        RecoverVehicle(false, false, object().forward());
        object().lookAt(point1);
    }
}

void AIHandler::RecoverVehicle(bool doResetPosition, bool doPoint, Vec3 forwardOverride) {
    noMoveTime = 0;
    _reverseTime = kIdle;
    _timeSinceReverse = 0;
    if (doResetPosition) {
        currentWaypoint = initialWaypoint;
        if (const std::optional<Vec3> spot = freeRecoverySpot()) object().setPosition(*spot);
    }
    if (doResetPosition && aggressiveDriving) {
        faceLevelTowards(object(), point1);
    } else if (doPoint) {
        object().setRotation(lookRotation(forwardOverride));
    } else {
        object().setLocalRotation(angleAxis(180, kUp) * object().localRotation());
    }
    colls.clear();
    setUpdateReason(reasonType::recover);
}

// A mission vehicle goes on from where it was heading, facing on: no half turn after it. Where another
// vehicle stands, at that point or at the start, it stays where it is. Traffic goes back to its start as it
// always has: it is reset whenever its cell comes back into view, too often to look over every vehicle.
std::optional<Vec3> AIHandler::freeRecoverySpot() const {
    if (!aggressiveDriving) return InitialPosition;
    if (clearOfVehicles(object(), StoredDestination + kUp)) return StoredDestination + kUp;
    if (clearOfVehicles(object(), InitialPosition)) return InitialPosition;
    return std::nullopt;
}

}  // namespace adeda
