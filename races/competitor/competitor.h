#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "races/course/race_waypoint.h"

namespace adeda {

class AudioClip;
class AudioSource;
class CarAudio;
class CarHud;
class CObject;
class Motorcycle_Controller;
class Renderer;
class Rigidbody;
class Weapon;

/// Makes a vehicle a race car. It works on RaceManager::lastRace, so it drives on behind the result card.
/// Each group of members below has a source file of its own.
class Competitor : public Component, public TriggerListener, public ContactListener {
public:
    using Lane = RaceWaypoint::WaypointLocation;
    /// `weapon_random` asks for the roulette and is never held.
    enum class WeaponType {
        weapon_none,
        weapon_random,
        weapon_missile,
        weapon_cannon,
        weapon_stopsign,
        weapon_oilslick,
        weapon_boost,
        weapon_spare
    };
    /// The value of a countdown that is not running. Countdowns run on past 0, down to this.
    static constexpr float kIdle = -1;

    // Identity and the order of work

    int myID = 0;  ///< the slot; 0 is the player's
    int myCharacter = 0;
    Handle<Motorcycle_Controller> myController;
    Handle<CarHud> myHud;
    Handle<AudioSource> source_weapon;
    bool nearPlayer = true;
    bool doDebug = false;

    void init(int inID, int inCharacter);
    bool isPlayerVehicle() const;
    bool isFirstAIVehicle() const { return false; }
    Handle<Motorcycle_Controller> getCar(int inCar) const;
    /// A debugging aid: puts a car on a waypoint.
    void swl(Handle<Motorcycle_Controller> inController, int inWaypoint, int inLap);

    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override { ProcessTriggers(other, false); }
    void onContactBegin(const Collision& collision) override;

    // Progress along the course. Ids count on across laps.

    static inline float playerPercentFinished = 0;

    int currentID = -1;
    Handle<RaceWaypoint> currentWaypoint;
    Handle<RaceWaypoint> nextWaypoint;
    Handle<RaceWaypoint> futureWaypoint;
    bool _has_reached_one_waypoint = false;
    float percentFinished = 0;
    bool m_finishedRace = false;
    int finishedAtID = 0;  ///< `currentID` at the finish, before it is raised to hold the place
    float m_SteeringErrorFactor = 0.25f;  ///< the chance of not taking the nearest lane

    int targetID() const { return _targetID; }
    void setTargetID(int value);
    /// From 0.
    int currentLap() const;
    int wrapWaypoint(int inPoint) const;
    void ProcessTriggers(Collider& obj, bool stay);
    /// Advances by one id, or with `inRecalcCurrentIndex` only picks the lanes again.
    void findNextWaypoint(bool isInitialising, bool inRecalcCurrentIndex);
    void setWaypoint(int inIndex, float errorFactor, Lane locType);
    void recalcFutureWaypoint(int id, float errorFactor, Lane locType);
    float percentToNextWaypoint() const;
    float weightedDistance() const;
    void updatePercent();
    void finishRace();
    /// Hands the player's car to the computer.
    void AIOutro();

    // The player's view of the field, by slot

    std::vector<float> cachedVehicleDistances;  ///< squared
    std::vector<float> cachedVehicleAngles;     ///< in turns
    std::vector<Handle<SceneObject>> cachedVehicleTransforms;

    // Computer driving

    bool m_AIEnabled = false;
    float WantedAngle = 0;  ///< in turns
    float WantedSpeed = 0;
    float WantedHandbrake = 0;
    float WantedBrake = 0;
    bool isReversing = false;
    float _reverseTime = kIdle;
    float _timeSinceReverse = kIdle;

    bool obstacleLeft = false;
    bool obstacleRight = false;
    bool obstacleFrontLeft = false;
    bool obstacleFrontRight = false;
    bool obstacleFront = false;
    bool obstacleBehindLeft = false;
    bool obstacleBehindRight = false;
    bool obstacleBehind = false;
    bool itsPlayer = false;  ///< one of the obstacles is the player
    bool _ignoreOtherCars = false;
    float m_AI_avoidance_check_side_distance = 5;
    float m_AI_avoidance_check_forward_distance = 6;
    float m_AI_bonus_check_radius = 24;
    float m_AI_bonus_check_side_distance = 7;

    void doControls();
    /// In turns: -0.5..0.5, positive to the right.
    float relativeAngleToPoint(Vec3 inPoint) const;
    static float fixAngle(float inAngle);
    void updateVehicleValues();
    void applyTractionControl();
    void doWheelPuffs();

    // The rubber band

    int raceType = 0;
    float myOffset = 0;  ///< how many places ahead of the player this car wants to be
    float _elastic_AI_multiplier = 1;
    float originalMotorPerformance = 0;
    float cachedPosition = 0;
    bool m_AI_near_player = false;
    float m_AI_player_distance_threshold = 10;

    void updateOffset();
    void calculatePositionAndElasticity();

    // Restores

    static inline bool disableUnstick = false;

    float timeSinceUntick = 0;
    int restoreCount = 0;
    bool m_UnstickEnabled = true;
    float m_UnstickTime = 2;
    float m_UnstickHeight = 2;

    /// With `doTheJingleThing` the car hangs on a hook until the road below is clear.
    void doUnstick(bool inGotoWaypoint, bool doTheJingleThing);
    Handle<RaceWaypoint> findUnclaimedWaypoint(int startIndex, int inCount) const;
    void updateUnstick();
    bool isWaitingForRestore() const { return _isUnsticking; }
    void dumpPeakVelocity();
    void checkIfStuck();
    void disableCollisions(SceneObject& inTransform);

    // Weapons

    Handle<SceneObject> weapon_spawn_point;
    Handle<SceneObject> weapon_spawn_point_rear;
    Handle<SceneObject> weapon_detail_rocketlauncher;
    Handle<SceneObject> weapon_detail_cannon;
    Handle<SceneObject> weapon_detail_stopsign;
    Handle<SceneObject> weapon_detail_oilslick;
    Handle<SceneObject> weapon_detail_hookholder;
    Handle<SceneObject> weapon_hook;
    float m_AI_maximum_weapon_hold_time = 6;
    float m_Steering_Spinout_Torque = 500;
    float m_weapon_flicker_delay_start = 0.05f;
    float m_weapon_flicker_totalTime = 1.4f;

    WeaponType currentWeapon() const { return _currentWeapon; }
    void setWeapon(WeaponType inWeapon, bool force);
    void setRandomWeapon();
    void updateRandomWeapon(bool forceCurrent);
    void hideWeaponDetails();
    void launchCurrentWeapon(bool isAI);
    /// The setters take a duration; the getters give the game time at which it ends.
    double weaponSkidTime() const { return _weaponSkidTime; }
    void setWeaponSkidTime(float seconds);
    double weaponSpinoutTime() const { return _weaponSpinoutTime; }
    void setWeaponSpinoutTime(float seconds);
    void reduceVelocity();
    void playWeaponSound(const Ref<AudioClip>& clip);

    // Takedowns, slow motion, the crash cinematic and the flash after a restore

    float flashTimer = kIdle;
    float cinematicTimer = kIdle;
    bool isSlowing = false;
    bool isReturning = false;
    bool wasTakedown = false;
    float timeScale = 1;
    float timeTarg = 1;

    bool isFlashing() const { return flashTimer > kIdle; }
    bool doingCinematic() const { return cinematicTimer > kIdle; }
    bool doingTimeeffects() const { return isSlowing || isReturning; }
    bool doingTakedown() const { return doingTimeeffects() && wasTakedown; }
    /// `coll` may be null.
    void doTakedown(const Collision* coll);
    void doSlowTime(bool inWasTakedown);
    void updateSlowTime();
    void cancelSlowTime() { isSlowing = isReturning = false; }
    void notifyBreakage(bool OOB);
    void doCinematic();
    void updateCinematic();
    void endCinematic();
    void doFlash();
    void populateFlashCache(SceneObject& inTransform);
    void updateFlasing();
    void stopFlash();

    // The tutorial

    float timeSinceLastTutorial = 0;  ///< real seconds
    bool showMakersOverride = true;

    void updateTutorial();
    void boosted();
    void doubleBoosted();
    /// Told every frame whether the brake is held.
    void doubleBraked(bool state);
    bool doShowMarkers() const;

    void storedFields(Fields& f) override {
        f(weapon_detail_rocketlauncher, weapon_detail_cannon, weapon_detail_stopsign, weapon_detail_oilslick,
          weapon_detail_hookholder, weapon_hook, raceType, doDebug);
    }

private:
    /// Where the driver is looking in this step.
    struct Aim {
        Vec3 next;
        Vec3 future;
        float squaredDistance;  ///< to the next waypoint itself
        float turnsToNext;
        float bend;  ///< 1 - cosine of the angle between the heading and the leg ahead
    };

    Rigidbody& body() const;
    Vec3 position() const { return object().position(); }
    bool isPlayerStillRacing() const { return isPlayerVehicle() && !m_finishedRace; }
    static Handle<Competitor> playerCompetitor();
    void autoBoost();

    void findHideyBits();
    void applySteeringLimit();
    void showDetailNearPlayer();
    void makeBeacons();
    Handle<CarAudio> vehicleAudio;
    std::vector<Handle<Renderer>> hideyBits;
    Handle<SceneObject> beacon4;
    Handle<SceneObject> beacon5;
    double _startTime = 0;
    int _fixedFrameCount = 0;

    Lane laneClearOfObstacles() const;
    void announceFinish(int place);
    int _targetID = 0;

    void beginDrivingStep();
    Aim takeAim();
    bool mayRepickLanes() const;
    void giveOpeningBoost();
    void handOverAtStart();
    void watchTheField();
    void drive(const Aim& aim, bool mayRepick);
    void runReverseTimer();
    void steerAt(const Aim& aim);
    void applyCorrections();
    void holdStill();
    int ffc = 0;  ///< driving steps so far
    bool doneIntroBoost = false;
    bool switchedPlayerControls = false;
    Vec3 lastPosition;
    bool lastAllGrounded = false;
    int _upsideDownCount = 0;

    void clearObstacles();
    void scanForCars();
    bool noteObstacle(Vec3 local);
    void updateAvoiding(const Aim& aim, bool mayRepick);
    float nudgeFromObstacles() const;
    bool isPlayerCloseAhead() const;
    void swerveForPickup();
    bool _nav_leftTurnIsForPickup = false;
    bool _nav_rightTurnIsForPickup = false;
    bool _nav_sideVehicleIsAhead = false;
    bool _nav_isAvoiding = false;
    bool _nav_lastAvoiding = false;
    Handle<CObject> myReservedObject;

    float scriptedMultiplier() const;
    double lastOffsetUpdateTime = kIdle;
    bool racingModified = false;

    void checkWrongWay(const Aim& aim);
    void checkNoMove(const Aim& aim);
    void restoreAfterStall(const Aim& aim);
    void placeAtWaypoint(RaceWaypoint& point);
    void hangOnHook();
    void dropFromHook();
    bool isRoadBelowClear() const;
    bool _isUnsticking = false;
    double _unstickDropTime = 0;
    Handle<RaceWaypoint> _unstickRestorationPoint;
    Vec3 _angles_placed_for_chain;
    Vec3 _angle_of_chain;
    float noMoveTime = 0;
    Vec3 lastNoMovePosition;
    double lastRestoredTime = kIdle;
    bool _accelWasReleased = false;
    double _nextUnstuckUpdateTime = kIdle;
    Vec3 _unstuckPos;
    Vec3 lastSafeVelocity;
    Vec3 lastSafeAngular;
    Vec3 lastSafePosition;
    Quat lastSafeRotation;
    std::vector<Handle<Collider>> disabledColliders;
    std::vector<bool> colliderWasTrigger;

    void takeWeaponObject();
    Handle<SceneObject> modelOfCurrentWeapon() const;
    void mountWeaponObject();
    void boostIfAble();
    void applyWeaponHits();
    WeaponType _currentWeapon = WeaponType::weapon_none;
    Handle<Weapon> _currentWeaponObject;
    double _timeWeaponWasAccquired = 0;
    bool didShowWeaponMessage = false;
    bool _chosingWeapon = false;
    int _tempWeaponSelection = 0;
    float _weapon_flicker_delay_current = 0;
    double _weapon_flicker_end_time = 0;
    double _weapon_flicker_next_time = 0;
    double _weaponSkidTime = 0;
    double _weaponSpinoutTime = 0;
    bool _nextSpinoutLeft = false;

    bool canCrash() const;
    void showFlashCache(bool shown);
    void easeTimeScale(float target);
    std::vector<Handle<Renderer>> flashCache;
    bool showRenderers = true;

    void startTutorialStep(bool& running, bool givesFuel);
    float brakingFrameCount1 = 0;  ///< real seconds for which the brake has been held
    float brakingFrameCount2 = 0;
};

}  // namespace adeda
