// Where to go, and the two points to steer at on the way.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "missions/mission_target.h"
#include "races/navigation/ai_handler.h"
#include "races/steering.h"
#include "world/traffic/simple_traffic_spawner.h"

namespace adeda {

namespace {

using Reason = AIHandler::reasonType;

// Metres.
constexpr float kOnMeshReach = 1;
// Wider than kOnMeshReach, so a vehicle that counts as off the mesh can still find a point to
// return to, for example 2 m away.
constexpr float kBackToMeshReach = 2.8f;
constexpr float kNearForTraffic = 5;
constexpr float kNearForMissions = 20;
constexpr float kSlowingDistance = 50;

// Physics steps.
constexpr int kArrivalCheckPeriod = 7;
constexpr int kRepathPeriod = 10;

constexpr int kPathTries = 10;
// 0.4 turns is 144 degrees to either side, so the point is well behind the vehicle.
constexpr float kCornerBehind = 0.4f;          // turns
constexpr float kCornerBehindPatience = 0.8f;  // s
constexpr float kOffMeshPatience = 1;          // s
constexpr float kOffMeshGiveUp = 8;            // s

const char* nameOf(Reason reason) {
    // Must keep the order of reasonType, since the enum value is the index. A reason added there
    // without a name here makes at() throw.
    constexpr std::array kNames{"init",          "nearCorner",  "recover",        "completed",
                                "targetMoved",   "dontupdate",  "dontWantToTurn", "reverseFinished",
                                "onMesh",        "offMesh",     "onlyRepath",     "offMeshRepath",
                                "offMeshNoPath", "timedRepath", "water"};
    return kNames.at(static_cast<std::size_t>(reason));
}

}  // namespace

// Only notes the reason. followRoute() acts on it once the vehicle is on the mesh, and a later
// reason replaces one still waiting.
void AIHandler::setUpdateReason(reasonType reason) {
    _updateReason = reason;
    if (debugMode) log::info("Update Reason: {}", nameOf(reason));
}

// A partial path does not count, so the vehicle then steers for its destination instead of the
// path's corners.
bool AIHandler::validState() const {
    return NavAgent && !NavAgent->pathPending() && NavAgent->pathStatus() == NavPath::Status::Complete;
}

void AIHandler::followRoute(bool drivingFreely) {
    // Start from the plain destinations each step; getPathPoints() replaces them with corners
    // where a path is usable. onMesh must be known before that call, because both the corners and
    // the offsets depend on it.
    point1 = StoredDestination;
    point2 = AfterDestination;
    onMesh = navigation::samplePosition(position(), kOnMeshReach).has_value();
    getPathPoints();

    if (onMesh) {
        if (nearDestination && drivingFreely && ffc % kArrivalCheckPeriod == 0)
            setUpdateReason(Reason::nearCorner);
        if (_updateReason != Reason::dontupdate) {
            replan(_updateReason);
        } else if (aggressiveDriving && drivingFreely && ffc % kRepathPeriod == 0) {
            // Plans again to the same destination, from where the vehicle now is.
            forceRepath(Reason::timedRepath);
        }
    }
    if (aggressiveDriving && validState()) {
        watchCornerBehind(drivingFreely);
        if (isGrounded()) watchOffMesh(drivingFreely);
    }
}

void AIHandler::replan(reasonType reason) {
    // Cleared before planning, so that the next step does not plan again for the same reason.
    setUpdateReason(Reason::dontupdate);
    if (aggressiveDriving && MissionManager::currentMission && MissionManager::currentMission->chaseMode) {
        tryNewPath(reason);
    } else if (aggressiveDriving && overrideTarget) {
        // The target's position is taken once. Timed repaths keep to this spot until another
        // reason brings a new plan.
        StoredDestination = AfterDestination = overrideTarget->object().position();
        forceRepath(reason);
    } else {
        // A car starts on its first waypoint. Steering for that, it would swerve across the road.
        const Vec3 wanted = SimpleTrafficSpawner::posForWaypoint(currentGroup, currentWaypoint);
        const bool standsOnIt = distance(wanted, object().position()) < 1;
        // On nearCorner the number is advanced at the end instead, so it must not move here as
        // well.
        if (standsOnIt && reason != Reason::nearCorner) ++currentWaypoint;
        StoredDestination = SimpleTrafficSpawner::posForWaypoint(currentGroup, currentWaypoint);
        AfterDestination = SimpleTrafficSpawner::posForWaypoint(currentGroup, currentWaypoint + 1);
        NavAgent->resetPath();
        getPathPoints();
    }
    // Advanced after use: with 4, the plan just made heads for waypoint 4, and 5 is kept for the
    // next one. `reason` is still the caller's, even if tryNewPath() changed its own copy.
    if (reason == Reason::nearCorner) ++currentWaypoint;
}

void AIHandler::watchCornerBehind(bool drivingFreely) {
    if (!drivingFreely || std::abs(relativeAngleToPoint(point1)) <= kCornerBehind) {
        // Halved rather than cleared, so a short interruption does not lose the whole count: 0.6 s
        // becomes 0.3, then 0.15.
        cornerBehindTime /= 2;
        return;
    }
    cornerBehindTime += time::kPhysicsStep;
    if (cornerBehindTime <= kCornerBehindPatience) return;
    setUpdateReason(Reason::dontWantToTurn);
    cornerBehindTime = 0;
}

void AIHandler::watchOffMesh(bool drivingFreely) {
    const bool wasLost = offMeshTime > kOffMeshPatience;
    const bool lost = drivingFreely && !onMesh;
    // Grows by real step time while lost and halves with each step otherwise, so it fades within a
    // few steps of regaining the mesh.
    offMeshTime = lost ? offMeshTime + time::kPhysicsStep : offMeshTime / 2;
    if (lost && offMeshTime > kOffMeshGiveUp) {
        // After 8 s the count starts over. For the next second the vehicle neither repaths each
        // step nor steers for the nearest mesh point.
        offMeshTime = 0;
        if (debugMode) log::info("OFFMESH LONG {}", offMeshTime);
    } else if (lost && offMeshTime > kOffMeshPatience) {
        if (debugMode && !wasLost) log::info("OFFMESH SHORT");
        forceRepath(Reason::offMeshRepath);
    }
    // lastOnMesh is updated at the end of drive(), so this fires only in the step in which the
    // vehicle leaves or regains the mesh.
    if (onMesh != lastOnMesh) forceRepath(onMesh ? Reason::onMesh : Reason::offMesh);
}

// The reason is not used. The points must be taken again after the path, or the vehicle would
// steer by corners of the old one.
void AIHandler::forceRepath(reasonType) {
    recalcPath();
    getPathPoints();
}

void AIHandler::recalcPath() {
    if (disableEverything || !NavAgent) return;
    // Brings the agent to the vehicle first, so that the path starts there and corner 0 can be
    // skipped.
    NavAgent->warp(position());
    StoredPath = NavAgent->calculatePath(StoredDestination);
    doLines();
}

void AIHandler::getPathPoints() {
    if (disableEverything) return;
    cornerOne = cornerTwo = false;
    if (aggressiveDriving) takePathCorners();

    // Distances are compared squared, so 20 m becomes 400.
    trgetThresh = square(aggressiveDriving ? kNearForMissions : kNearForTraffic);
    sqrDistanceToPoint1 = lengthSquared(point1 - position());
    sqrDistanceToDest = lengthSquared(StoredDestination - position());
    nearPoint1 = sqrDistanceToPoint1 < trgetThresh;
    slowPoint1 = sqrDistanceToPoint1 < square(kSlowingDistance);
    nearDestination = sqrDistanceToDest < trgetThresh;
    // Comes last, so the distances above are to the points before they are shifted.
    offsetPoints();
}

void AIHandler::takePathCorners() {
    // The first corner is where the vehicle itself was.
    if (const std::vector<Vec3>& corners = StoredPath.corners; validState() && onMesh && !corners.empty()) {
        cornerOne = corners.size() >= 2;
        cornerTwo = corners.size() >= 3;
        point1 = cornerOne ? corners[1] : StoredDestination;
        // With two corners the points are corner 1 and the destination; with one, the destination
        // and the one after it.
        point2 = cornerTwo ? corners[2] : (cornerOne ? StoredDestination : AfterDestination);
    }
    if (offMeshTime <= kOffMeshPatience || !isGrounded()) return;
    if (const auto wayBack = navigation::samplePosition(position(), kBackToMeshReach)) {
        point1 = point2 = *wayBack;
        // Counts as corners, because brakeForCorner() slows for the first point only when
        // cornerOne is set.
        cornerOne = cornerTwo = true;
    }
}

void AIHandler::offsetPoints() {
    float offset = relativeAngleToPoint(point2);
    if (offset == 0) return;
    if (onMesh) {
        // From here on `offset` is a sideways shift, no longer an angle. Both points move by the
        // same amount, so the line between them keeps its direction.
        offset = steering::lineShift(offset);
        point1 += object().right() * offset;
        point2 += object().right() * offset;
    }
    if (offMeshTime > kOffMeshPatience && offMeshTime < 2.4f && !nearDestination && isGrounded()) {
        // Off the mesh `offset` is still in turns: 0.1 puts the point 2.8 m to the right and 2.8 m
        // ahead, and -0.1 as far to the left and behind. The clamp stops at 6 m each way.
        point1 = position() + (object().right() + object().forward()) * clamp(28 * offset, -6, 6);
    }
}

void AIHandler::getRandomPath(reasonType inReason) {
    if (disableEverything || !MissionManager::currentMission) return;
    const bool wasBlocked = inReason == Reason::recover || inReason == Reason::dontWantToTurn ||
                            inReason == Reason::reverseFinished;
    // The first waypoints of a chase come from the mission. Later a blocked vehicle draws a random
    // one, and others do so when the draw exceeds 0.8.
    if (currentWaypoint > 1 && (wasBlocked || random::value() > 0.8f)) {
        constexpr int kNoRedraws = 10;
        StoredDestination = SimpleTrafficSpawner::GetRandomWaypoint(position(), kNoRedraws);
        if (debugMode && inReason == Reason::dontWantToTurn) debugCube(StoredDestination, "NOTURN THING");
    } else if (const auto waypoint = MissionManager::currentMission->getChaseWaypoint(currentWaypoint)) {
        StoredDestination = waypoint->position();
    }
    // No second leg is known here, so both destinations coincide.
    AfterDestination = StoredDestination;
}

// Looks for a destination that the vehicle can set off for without turning round.
void AIHandler::tryNewPath(reasonType inReason) {
    if (disableEverything) return;
    if (debugMode) log::error("TryNewPath: {}", nameOf(inReason));
    // If all ten tries are refused, the last destination and path stay in force.
    for (int attempt = 0; attempt < kPathTries; ++attempt) {
        getRandomPath(inReason);
        forceRepath(inReason);
        // 0.2 turns, or 72 degrees to either side.
        minAcceptablePathAngle = 0.2f;
        const float angle = relativeAngleToPoint(point1);
        const bool accepted = std::abs(angle) <= minAcceptablePathAngle;
        if (debugMode) showPathTry(attempt, accepted, angle);
        if (accepted) return;
        if (inReason != Reason::nearCorner) continue;
        // getRandomPath() treats this reason as blocked, so past waypoint 1 the next try draws a
        // random destination instead of most likely the same chase waypoint.
        inReason = Reason::dontWantToTurn;
        if (debugMode) log::info("Upgrading to noturn on try 1 {}", attempt);
    }
}

void AIHandler::showPathTry(int attempt, bool accepted, float angle) {
    log::info("{}{} {} {} {} Ang = {}",
              accepted ? "Accepted waypoint on try..." : "DECLINING waypoint on try...", attempt, name(),
              cornerOne, cornerTwo, angle);
    // Each refused try marks its first point and its destination; an accepted one is marked only
    // from the fourth try on.
    if (!accepted) {
        debugCube(point1, fmt::format("NO GO {}", attempt));
        debugCube(StoredDestination, fmt::format("NO GOEND {}", attempt));
    } else if (attempt > 2) {
        debugCube(point1, "ACCEPT");
    }
}

}  // namespace adeda
