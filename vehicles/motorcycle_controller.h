#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "vehicles/hit_notice.h"

namespace adeda {

class AudioSource;
class BikeControl;
class CarAudio;
class CarController;
class CarDamage;
class CarHud;
class CarMain;
class Collider;
class Competitor;
class MonitorJoint;
class Rigidbody;
class TeamArrow;
class WheelCollider;

/// The hub of every drivable vehicle, on two wheels or four. Whoever drives hands it four inputs; it shapes
/// them for the physics model beside it, and it is how the rest of the game gets hold of a vehicle.
class Motorcycle_Controller : public Component, public TriggerListener, public ContactListener {
public:
    /// What `myUnlockValue` counts: metres, packages of a colour, or race stars.
    enum class UNLOCKTYPE { ALWAYS, DISTANCE, NOS, NOSBLUE, NOSGREEN, NOSRED, NOSBLACK, STARS };

    // Finding vehicles

    /// The latest player vehicle that had its first frame outside the garage.
    static Handle<Motorcycle_Controller> playerCar() { return _playerCar; }
    static void setPlayerCar(Handle<Motorcycle_Controller> vehicle) { _playerCar = vehicle; }
    static Handle<Motorcycle_Controller> getMCFromParent(Handle<SceneObject> part);
    static Handle<Rigidbody> getBodyFromParent(Handle<SceneObject> part);
    bool isPlayerCar() const { return _playerCar.get() == this; }

    // What the vehicle is

    bool isAI = false;
    bool isBike = false;
    bool isConvertible = false;
    bool canFly = false;
    bool isInTeam = false;
    bool isPlayerTeam = false;
    UNLOCKTYPE myUnlockType = UNLOCKTYPE::ALWAYS;
    int myUnlockValue = 0;

    float regularChaseDistance = -1;  ///< m; -1 leaves each of these three to the camera
    float regularChaseHeight = -1;
    float regularLookHeight = -1;
    float _garageCameraDistance = 4;
    float _garageCameraHeight = 1;
    float _garageCameraTargHeight = 1;
    float _garageSliderSpeed = 0.5f;  ///< 0..1, like the other two bars
    float _garageSliderAccel = 0.5f;
    float _garageSliderTraction = 0.5f;

    // Its parts. The components are found by getSubParts; any of them may be absent.

    Handle<Rigidbody> body;
    Handle<CarMain> _carMain;
    Handle<BikeControl> _bikeControl;
    Handle<CarController> _vControl;
    Handle<CarAudio> _vAudio;
    Handle<CarDamage> _vDamage;
    Handle<SceneObject> simpleMapMarker;
    Handle<SceneObject> spinner;             ///< the part of the model that swings out in a drift
    std::vector<Handle<SceneObject>> seats;  ///< of the player's vehicle only

    Handle<SceneObject> thisTransform() const { return object(); }
    void getSubParts();

    // Driving

    static inline bool dontAlterCar = false;  ///< leaves the physics model's own tuning alone
    float guaranteedMinDownForce = 4800;      ///< N
    float guaranteedMinDownForceA = 12000;    ///< N, while drifting
    float frictionMultiplier = 1;

    float cachedInSpeed = 0;    ///< throttle, -1..1
    float cachedInSteer = 0;    ///< -1..1, positive to the right
    float cachedBrake = 0;      ///< 0..1
    float cachedHandbrake = 0;  ///< 0..1

    void setValues(float inSpeed, float inSteer, float inBrake, float inHandBrake);
    /// A car's drive force or a motorbike's power. With `evenIfProtected` it ignores `dontAlterCar`.
    void setMotorPerformance(float inVal, bool evenIfProtected = false);
    float motorPerformance() const;
    int gear() const;
    /// Only a motorbike takes notice.
    void setGear(int gear);
    bool accelerating() const;

    /// Scales every wheel's forward and sideways grip from what it was at first.
    void setSuspensions(float pitchMultiplier, float rollMultiplier);
    void getSuspensions();

    // Ground contact. A motorbike uses the two front flags.

    bool wheelFLdown = false;
    bool wheelFRdown = false;
    bool wheelRLdown = false;
    bool wheelRRdown = false;
    float timeOffGround = 0;  ///< real seconds while the world runs, like the next two
    float lastTimeOffGround = 0;
    float timeOnGround = 0;

    bool isGrounded() const { return wheelFLdown || wheelFRdown || wheelRLdown || wheelRRdown; }
    bool isAllGrounded() const {
        return wheelFLdown && wheelFRdown && (isBike || (wheelRLdown && wheelRRdown));
    }
    bool isAllUnGrounded() const { return isBike ? !wheelFLdown && !wheelFRdown : !isGrounded(); }
    std::array<bool, 4> checkWheelsGrounded() const {
        return {wheelFLdown, wheelFRdown, wheelRLdown, wheelRRdown};
    }
    bool isOnRoad() const;
    bool isOnMud() const { return gotCachedHit && !isOnRoad(); }
    float skidValue() const;

    // Motion

    float getForwardSpeed() const;  ///< m/s
    float getVerticalSpeed() const;
    /// Speeds as a share of 100 m/s.
    float speedPercentClamped() const;
    float speedPercentClampedAbs() const { return std::abs(speedPercentClamped()); }
    float verticalSpeedPercentClampedAbs() const;  ///< signed
    float twoSpeedClamped() const;
    bool isReversing() const;
    float getRollDegrees() const;  ///< above -180, up to 180
    float getPitchDegrees() const;
    void addRollDegrees(float degrees);
    void setRollDegrees(float inDegrees);
    Vec3 startPosition() const;

    // Boost and drift

    float boostFuelMin = 0.1f;
    int boostLevel = 0;  ///< 0 none, 1 short boost, 2 boost, 3 double boost
    bool drifting = false;
    Handle<AudioSource> clipNos;
    Handle<AudioSource> clipMoreNos;

    /// With every flag false it is the player's button and costs fuel; any override makes it free.
    void useNos(bool wasShake, bool driftOverride, bool airtimeOverride, bool takedownOverride,
                bool autoBoost);
    /// Whether a button boost would be taken now: there is fuel for it and no race is being introduced.
    bool takesButtonBoost() const;
    void useBrake(bool isHeld);
    void endBoost();
    bool boosting() const { return _boostTime > 0; }
    float boostTime() const { return _boostTime; }
    float boostFuel() const { return _boostFuel; }
    void setBoostFuel(float fuel) { _boostFuel = clamp01(fuel); }
    static float getRemainingBoostTime();
    void startDrift(bool wasLateralStart);
    void endDrift();
    void puffWheels();

    // Track triggers, air correction and flight

    float airCorrectTimer = -1;    ///< s; -1 is off
    float airCorrectZThreshB = 1;  ///< degrees of roll that are let be
    float airCorrectZForceB = 0.04f;
    float airCorrectXCoeffB = 1;
    float airCorrectXThreshB = 1;  ///< degrees of pitch that are let be
    float airCorrectXForceB = 0.04f;

    float liftThreshStart = 0.14f;  ///< speed shares between which the wings take over
    float liftThreshEnd = 0.18f;
    float pitchMaxAngle = 14;
    float rollMaxAngle = 12;
    float antigravMultiplier = 6.4f;
    static constexpr float kUsualFlyForce = 1000;
    float forwardFlyForce = kUsualFlyForce;
    float linearDampingValue = 0.04f;
    float rotationalDampingValue = 0.07f;
    float externalPitchSpeed = 0.28f;
    float externalYawSpeed = -0.044f;
    float externalRollSpeed = 0.18f;

    bool _in_gravity() const { return _gravityCount > 0; }
    bool _in_hoop() const { return _hoopCount > 0; }
    bool _in_tunnel() const { return false; }  ///< no track marks its tunnels
    /// A race car on a long, straight jump is flown towards its landing.
    bool temporaryFlight() const;
    /// Makes a flying vehicle an ordinary car for good. A race's waypoints cannot be reached from the sky.
    void foldWings();

    // Races

    static inline bool disableRestore = false;
    Handle<Competitor> competitor;  ///< null outside races
    Handle<CarHud> hudObject;
    Handle<SceneObject> hud_spawn_point;
    Handle<SceneObject> weapon_spawn_point;
    Handle<SceneObject> weapon_spawn_point_rear;
    Handle<SceneObject> trailLeft;
    Handle<SceneObject> trailRight;
    std::vector<Handle<MonitorJoint>> breakableParts;
    bool cachedNearPlayer = true;  ///< a computer-driven vehicle far from the camera drops its trimmings

    void makeCompetitor(int racerID, int charID);
    /// Puts the vehicle back on the road.
    void nativeRestore();
    void registerBreakable(Handle<MonitorJoint> inJoint);
    void notifyBreakage(Handle<MonitorJoint> inJoint = {});
    bool isCinematic() const;
    bool isFlashing() const;
    /// Its race participant is easing into or out of the slow motion of a takedown.
    bool isInTakedown() const;
    bool nearPlayer() const;
    Handle<SceneObject> addSub(const std::string& inName, Vec3 inPos);

    // Missions

    float carHealth = 1;  ///< knocked out below 0
    int myMarkerId = -1;
    Handle<TeamArrow> teamArrow;
    Handle<TeamArrow> otherTeamArrow;

    bool isBearer() const { return _isBearer; }
    void setIsBearer(bool bearer) { _isBearer = bearer; }
    bool isGoodTeam() const;
    void setInitialArrowConditions();
    void addMarker(bool isFriendly);
    void disableAI();
    /// Mines throw a vehicle but do it no harm.
    void hitMine() {}

    /// Without `instant` the chase camera takes the vehicle late in its next frame.
    void sendToCamera(bool instant);

    void storedFields(Fields& f) override {
        f(isAI, isBike, isConvertible, canFly, isInTeam, isPlayerTeam, myUnlockType, myUnlockValue);
        f(regularChaseDistance, regularChaseHeight, regularLookHeight);
        f(_garageCameraDistance, _garageCameraHeight, _garageCameraTargHeight);
        f(_garageSliderSpeed, _garageSliderAccel, _garageSliderTraction);
        f(guaranteedMinDownForce, guaranteedMinDownForceA, frictionMultiplier, boostFuelMin, carHealth);
        f(airCorrectZThreshB, airCorrectZForceB, airCorrectXCoeffB, airCorrectXThreshB, airCorrectXForceB);
        f(liftThreshStart, liftThreshEnd, pitchMaxAngle, rollMaxAngle, antigravMultiplier, forwardFlyForce);
        f(linearDampingValue, rotationalDampingValue, externalPitchSpeed, externalYawSpeed,
          externalRollSpeed);
        f(simpleMapMarker, hud_spawn_point, weapon_spawn_point, weapon_spawn_point_rear, trailLeft,
          trailRight);
        f(teamArrow, otherTeamArrow);
    }
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    /// A car's hits; a motorbike's control hears its own.
    void onContactBegin(const Collision& collision) override;

private:
    Vec3 velocity() const;

    // motorcycle_controller.cpp
    void becomePlayerCar();
    void findSpinner(const SceneObject& parent);
    void moveToStart();
    void holdDuringPause();
    void readWheels();
    void tuneCar();
    void subAdd(const SceneObject& parent);

    // motorcycle_controller_boost.cpp
    void startFreeBoost(bool drift, bool airtime, bool takedown, bool silent);
    void startButtonBoost();
    void countBoostDown();
    void updateDrift();
    void swingSpinner();
    void updateGroundTimers();
    void createNosSounds();
    void updateNosSounds();

    // motorcycle_controller_air.cpp
    void updateAirCorrection();
    void levelOut();
    void fly();
    void applyThrust();
    void applyAttitude();

    // motorcycle_controller_triggers.cpp
    void followDirectedTrigger(const SceneObject& trigger);
    void fallIntoWater();

    // motorcycle_controller_hooks.cpp
    void addRaceMarker();
    void addTrails();
    void updateMarker();

    static inline Handle<Motorcycle_Controller> _playerCar;

    HitNotice hitNotice;

    bool gotSubParts = false;
    Vec3 _startPosition;
    bool lastPaused = false;
    Vec3 restorePos;
    float initialPower = -1;  ///< the car's drive force at its first step in play
    bool mustReleaseBrake = false;
    bool gotCachedHit = false;
    Handle<Collider> cachedHit;  ///< the ground under the front left wheel

    bool gotSuspensions = false;
    std::vector<Handle<WheelCollider>> mywheels;
    std::vector<float> originalFrontCurves;
    std::vector<float> originalSideCurves;

    float _boostFuel = 0.2f;
    float _boostTime = 0;
    float currentDriftSteerLockTime = 0;  ///< s; how long a drift outlives the steering that holds it
    float spinnerAngleTarg = 0;
    float spinnerAngleActual = 0;

    int _hoopCount = 0;
    int _gravityCount = 0;
    float input_vert = 0;
    float input_handbrake = 0;
    float currentPitchPercent = 0;  ///< 0..1, how much say the flight model has

    bool _isBearer = false;
};

}  // namespace adeda
