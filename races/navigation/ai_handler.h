#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/nav_path.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

class AIGPSHandler;
class BikeControl;
class CarController;
class MissionTarget;
class Motorcycle_Controller;
class NavAgent;

/// Drives traffic round its loop, and mission vehicles along paths on the navigation mesh.
class AIHandler : public Component, public TriggerListener {
public:
    /// Why the route must be planned again; `dontupdate` when it need not.
    enum class reasonType {
        init,
        nearCorner,
        recover,
        completed,
        targetMoved,
        dontupdate,
        dontWantToTurn,
        reverseFinished,
        onMesh,
        offMesh,
        onlyRepath,
        offMeshRepath,
        offMeshNoPath,
        timedRepath,
        water
    };
    /// The value of a timer that is not running. Countdowns run on past 0, down to this.
    static constexpr float kIdle = -1;

    static inline bool disableEverything = false;

    bool aggressiveDriving = false;  ///< a mission vehicle rather than traffic
    bool playerTeam = false;
    bool parked = false;
    Handle<Motorcycle_Controller> _myController;
    Handle<adeda::NavAgent> NavAgent;  ///< its speed is the throttle, 0..1
    Handle<AIGPSHandler> NavGPS;
    Handle<BikeControl> bikeScript;
    Handle<MissionTarget> overrideTarget;
    float artificialTurnForce = 200;
    float steeringMultiplier = 14;
    int initialWaypoint = 0;
    int currentWaypoint = 0;
    int currentGroup = 0;
    bool doBeacon = false;
    bool debugMode = false;

    void storedFields(Fields& f) override {
        f(aggressiveDriving, parked, _myController, NavAgent, NavGPS, bikeScript, artificialTurnForce,
          steeringMultiplier, initialWaypoint, currentWaypoint, currentGroup);
    }
    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onDisable() override { colls.clear(); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // The route

    Vec3 StoredDestination;
    Vec3 AfterDestination;
    NavPath StoredPath;
    Vec3 point1;  ///< the next two points to steer at
    Vec3 point2;
    bool onMesh = false;
    float minAcceptablePathAngle = 0.28f;  ///< in turns

    reasonType updateReason() const { return _updateReason; }
    void setUpdateReason(reasonType reason);
    bool validState() const;
    void forceRepath(reasonType inReason);
    void recalcPath();
    void getPathPoints();
    void getRandomPath(reasonType inReason);
    void tryNewPath(reasonType inReason);

    // Driving

    float WantedAngle = 0;  ///< in turns
    float WantedSpeed = 0;
    float WantedHandbrake = 0;
    float WantedBrake = 0;
    bool obstacleInFront = false;
    bool obastacleLeft = false;
    bool obstacleRight = false;
    bool obstacleBehindLeft = false;
    bool obstacleBehindRight = false;
    float headOnAngleSet = 0;  ///< degrees between this vehicle's heading and the first obstacle's

    void ProcessTriggers();
    void UpdateVehicleValues();

    // Getting unstuck

    bool isReversing = false;
    float _reverseTime = kIdle;
    float _timeSinceReverse = kIdle;
    Vec3 InitialPosition;

    /// With `doPoint` the vehicle is faced along `forwardOverride`; otherwise it is turned round.
    void RecoverVehicle(bool doResetPosition, bool doPoint, Vec3 forwardOverride);
    /// Where a reset puts the vehicle, clear of every other one; none when both places are taken.
    std::optional<Vec3> freeRecoverySpot() const;
    bool IsVehicleDestroyed() const;

    // Angles

    /// In turns: -0.5..0.5, positive to the right.
    float relativeAngleToPoint(Vec3 inPoint) const;
    float roughAngleToCollider(const Collider& collider) const;
    static float fixAngle(float inAngle);
    static Vec3 EulerAnglesBetween(Quat From, Quat To);

    // Debugging aids

    bool isFirstChaseVehicle() const;
    void doDebug();
    void doLines();
    void debugCube(Vec3 point, const std::string& text);

private:
    Vec3 position() const { return object().position(); }
    bool isSettled() const { return _timeSinceReverse > 1 || _timeSinceReverse == kIdle; }
    bool isGrounded() const;
    void moveBeacons();
    void showPathTry(int attempt, bool accepted, float angle);

    void followRoute(bool drivingFreely);
    void replan(reasonType reason);
    void takePathCorners();
    void offsetPoints();
    void watchCornerBehind(bool drivingFreely);
    void watchOffMesh(bool drivingFreely);
    reasonType _updateReason = reasonType::init;
    bool lastOnMesh = false;
    bool cornerOne = false;
    bool cornerTwo = false;
    float trgetThresh = 25;  ///< squared metres, like the two below
    float sqrDistanceToPoint1 = 25;
    float sqrDistanceToDest = 25;
    bool nearPoint1 = false;
    bool slowPoint1 = false;
    bool nearDestination = false;
    float cornerBehindTime = 0;
    float offMeshTime = 0;

    void drive();
    void decayInputs();
    void reactToObstacles(float brakeSignal);
    void brakeForCorner(float brakeSignal);
    void steer(bool drivingFreely);
    Handle<CarController> CarControlScript;
    std::vector<Handle<Collider>> colls;
    float dotAngleBetweenWaypoints = 0;
    Vec3 lastPosition;
    bool gotStartPos = false;
    bool unrestrainedCar = false;
    int ffc = 0;  ///< physics steps so far

    void runReverseTimer();
    void watchForStall();
    void recoverFromStall();
    Vec3 lastNoMovePosition;
    float noMoveTime = 0;
    double lastRestoredTime = kIdle;
};

}  // namespace adeda
