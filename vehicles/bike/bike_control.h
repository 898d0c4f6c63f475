#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "vehicles/hit_notice.h"

namespace adeda {

class AudioSource;
class LensFlare;
class Motorcycle_Controller;
class ParticleSystem;
class Skidmarks;
class WheelCollider;
struct WheelHit;

/// The motorbike: two wheel colliders, an automatic gearbox, a roll torque that leans it into turns, and its
/// keys, stunts and resets. Speeds are km/h.
class BikeControl : public Component, public ContactListener {
public:
    struct ConnectWheel {
        Handle<SceneObject> wheelFront, wheelBack, AxleFront, AxleBack;
        void storedFields(Fields& f) { f(wheelFront, wheelBack, AxleFront, AxleBack); }
    };
    struct WheelSetting {
        bool AutomaticRadius = true;  ///< keep the radius measured from the wheel's model
        float Radius = 0.25f;
        float Weight = 3;
        float Distance = 0.2f;  ///< suspension travel
        void storedFields(Fields& f) { f(AutomaticRadius, Radius, Weight, Distance); }
    };
    struct BikeWheels {
        ConnectWheel wheels;
        WheelSetting setting;
        void storedFields(Fields& f) { f(wheels, setting); }
    };
    struct BikeLights {
        std::vector<Handle<LensFlare>> brakeLights;
        void storedFields(Fields& f) { f(brakeLights); }
    };
    struct BikeSounds {
        Handle<AudioSource> lowCrash, nitro, switchGear, skidding;
        void storedFields(Fields& f) { f(lowCrash, nitro, switchGear, skidding); }
    };
    struct BikeParticles {
        Handle<SceneObject> brakeParticlePerfab;
        Handle<ParticleSystem> shiftParticle1, shiftParticle2;  ///< the nitro flames
        void storedFields(Fields& f) { f(brakeParticlePerfab, shiftParticle1, shiftParticle2); }
    };
    struct BikeSetting {
        Handle<SceneObject> bikeSteer;  ///< the handlebar
        float springs = 7000;
        float dampers = 10;
        float bikePower = 70;
        float shiftPower = 100;  ///< while nitro burns
        float brakePower = 500;
        float maxSteerAngle = 30;
        float maxTurn = 1.5f;  ///< degrees of lean for each of steering
        float shiftDownRPM = 1500;
        float shiftUpRPM = 4000;
        float idleRPM = 700;
        float stiffnessFront = 0.1f;
        float stiffnessFrontSide = 0.1f;
        float stiffnessBack = 0.1f;
        float stiffnessBackSide = 0.1f;
        bool automatic = true;
        std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  ///< reverse first
        void storedFields(Fields& f) {
            f(bikeSteer, springs, dampers, bikePower, shiftPower, brakePower, maxSteerAngle, maxTurn,
              shiftDownRPM, shiftUpRPM, idleRPM, stiffnessFront, stiffnessFrontSide, stiffnessBack,
              stiffnessBackSide, automatic, gears);
        }
    };
    struct WheelComponent {
        Handle<SceneObject> wheel, axle;
        Handle<WheelCollider> collider;
        Vec3 startPos;       ///< of the axle
        float rotation = 0;  ///< visible spin, 0..360
        float maxSteer = 0;
        bool drive = false;
        float pos_y = 0;  ///< the collider's height in the bike
        bool cachedGrounded = false;
        std::string cachedTag = "Untagged";
    };

    /// The player's bike in play; never the garage's preview.
    static inline Handle<BikeControl> Instance;

    // Set-up

    bool isAI = false;
    /// Set on the player's bike, it lets every rider be thrown off in a crash.
    bool FallOnCrash = false;
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;
    Handle<SceneObject> camTarget;  ///< its local position is the centre of mass
    Handle<SceneObject> followTarget, dashTarget;
    Curve rearSlideCurve;                 ///< rear side grip by speed, 1 = 300 km/h
    Curve frictionDecreaseWithLeanCurve;  ///< rear side grip by lean, 1 = 60°
    Curve rearTurnCurve;                  ///< rear counter-steer by speed
    Curve pitchTurnCurve;                 ///< steering by pitch, 1 = 90°
    Curve bankTurnCurve;                  ///< steering by the road's bank, 1 = 90°
    Curve bankPowerCurve;                 ///< torque by the mean of bank and pitch
    bool useRearSteer = true;
    float uprightTorque = 200;  ///< N m per degree off the lean target
    float steeringSpeed = 8;
    bool simpleStunts = true;
    /// One pedal, as in a car: full throttle in play unless the backward key is down.
    bool raceMode = false;

    Handle<Motorcycle_Controller> myController;
    Handle<AudioSource> audioSource;     ///< the engine
    std::vector<WheelComponent> wheels;  ///< front, rear; from the first frame
    std::array<Handle<SceneObject>, 4> Particle;
    Quat SteerRotation;
    Vec3 startPos;

    void storedFields(Fields& f) override {
        f(isAI, FallOnCrash, bikeWheels, bikeLights, bikeSounds, bikeParticles, bikeSetting, camTarget,
          followTarget, dashTarget, rearSlideCurve, frictionDecreaseWithLeanCurve, rearTurnCurve,
          pitchTurnCurve, bankTurnCurve, bankPowerCurve, useRearSteer, uprightTorque, steeringSpeed,
          simpleStunts, raceMode, efficiencyTable, efficiencyTableStep, preStartMenu, initMenuButtons,
          leftRigbhtButtons, touchometer, skidMarkMin, skidSmokeMin, skidMarkMax, skidMarkOffset,
          skidVolumeMultiplier, skidVolumeSpeed);
    }
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDisable() override { stopWheels(); }
    void onContactBegin(const Collision& collision) override;
    void sendToCamera();

    // Chassis

    float speed = 0;
    bool grounded = true;     ///< of the rear wheel
    bool crash = false;       ///< the rider is off
    float steer2 = 0;         ///< eased front steering in degrees, negated
    float MotorRotation = 0;  ///< lean target, degrees
    float surfaceAngle = 0;   ///< the road's bank, -90..90
    float currentPitch = 0;

    float getSpeed() const { return speed; }
    float getHealth() const { return 1; }
    float getClampedSpeedPercent() const;
    float getRearSlide() const;
    bool isOnMud() const;
    bool isOnRoad() const;
    void updateWheelValues();
    WheelComponent SetWheelComponent(Handle<SceneObject> wheel, Handle<SceneObject> axle, bool drive,
                                     float maxSteer);

    // Engine, gearbox and nitro

    std::vector<float> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                       1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                       0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
    float efficiencyTableStep = 250;  ///< RPM a band
    int currentGear = 1;              ///< 0 is reverse
    double shiftDelay = 0;            ///< no change of gear before this time since the scene's load
    float motorRPM = 0;
    float wantedRPM = 0;
    float curTorque = 100;
    bool shift = false;      ///< nitro is asked for
    bool shifmotor = false;  ///< the reserve may be used
    float powerShift = 100;  ///< the reserve, 0..100
    bool lastBoosting = false;
    float lastBoostTime = 0;  ///< s, the hub's at the previous step

    float getCurTorque(bool shiftInstead) const;
    void ShiftUp();
    void ShiftDown();
    void PressNitroBtn();
    void ReleaseNitroBtn();

    // Skids

    Handle<Skidmarks> m_skidmarks;
    float skidMarkMin = 0.2f;     ///< intensity above which marks are laid
    float skidSmokeMin = 0.4f;    ///< intensity above which the sound rises
    float skidMarkMax = 10;       ///< m/s of slip for full intensity
    float skidMarkOffset = 0.1f;  ///< seconds of velocity added to a mark's position
    float skidVolumeMultiplier = 1;
    float skidVolumeSpeed = 2.48f;
    float skidVolume = 0;
    float skidVolumeTarg = 0;
    int lastSkidIndex = -1;

    float skidValue() const { return skidVolume; }

    // Input

    float AI_ACCEL = 0, AI_STEER = 0, AI_BRAKE = 0, AI_HANDBRAKE = 0;
    bool forwardButton = false, backwardButton = false, leftButton = false, rightButton = false;
    bool handbrakeButton = false;
    bool lastKeyWasJoyad = false;
    bool moveUp = false, moveDown = false, moveLeft = false, moveRight = false;
    float moveUpValue = 0, moveDownValue = 0, moveLeftValue = 0, moveRightValue = 0;
    bool lastUseTilt = false;
    float relativeSteeringSpeed = 0;
    float _steer = 0;
    float accel = 0;
    float brake = 0;
    Handle<SceneObject> preStartMenu, initMenuButtons, leftRigbhtButtons, touchometer;

    float steer() const { return _steer; }
    void setSteer(float value) { _steer = value; }
    /// "forward", "backward", "left", "right" or "handbrake"; any other key only notes its source.
    void setKey(std::string_view key, bool state, bool inLastJoypad);
    bool isForwardDown() const { return forwardButton; }
    bool isBackwardDown() const { return backwardButton; }
    bool isLeftDown() const { return leftButton; }
    bool isRightDown() const { return rightButton; }
    bool isHandbrakedown() const { return handbrakeButton; }
    bool useTilt() const;

    void PressMoveUpBtn() { moveUp = true; }
    void PressMoveDownBtn() { moveDown = true; }
    void PressMoveLeftBtn() { moveLeft = true; }
    void PressMoveRightBtn() { moveRight = true; }
    void ReleaseMoveUpBtn();
    void ReleaseMoveDownBtn();
    void ReleaseMoveLeftBtn();
    void ReleaseMoveRightBtn();
    void OnTiltPress() { showControls(false); }
    void OnArrowsPress() { showControls(true); }
    void ToggleControlTypeBtn();

    // Stunts

    bool gotLastPosition = false;
    Vec3 lastCarPosition;
    float jumpDistanceTimer = 0;  ///< m covered in this jump
    bool jumpStuntActive = false;
    float jumpStartHeight = 0;
    float highestJumpHeight = 0;
    bool highJumpActive = false;
    bool justInAir = false;
    int flipPos = 0;  ///< see bike_stunts.cpp for the phases
    int barrelRollPos = 0;
    bool flipped = false;

    void checkStunts();

    // Resets and hits

    float carResetCooldown = 0;
    int cooldownCount = 0;
    HitNotice hitNotice;

    void Reload() { resetVehicle(false); }
    void resetVehicle(bool toStart);

    // Angles

    /// Pitch, yaw and roll.
    static Vec3 getLocalRadians(Quat rotation);
    static Vec3 getLocalDegrees(Quat rotation) { return getLocalRadians(rotation) * kRadToDeg; }
    /// Into -180..180.
    static float fixDegrees(float degrees);
    static float fixAngle(float degrees) { return fixDegrees(degrees); }
    static float relativeAngleSign(Vec3 normalVector, Vec3 otherVector, Vec3 referenceVector);
    float getRollDegrees() const { return fixDegrees(object().localEulerAngles().z); }

    // Hooks for tuning the loops; they do nothing.
    void debugPitch() {}
    void putCameraOnViewLoop() {}

private:
    // bike_control.cpp
    void findSkidmarks();
    void refreshWheelContacts();
    void updateLean();
    void updateBrakeLights();
    bool inGravityVolume() const;

    // bike_chassis.cpp
    void pullTowardsFloor();
    float measureBank() const;
    void keepUpright();
    void standBy();
    static void spinVisibleWheel(WheelComponent& wheel);
    void followGround(int wheelIndex);
    void quietWheelParticle(int wheelIndex, bool onGround);
    void steerWheels();
    void laySkid(const WheelHit& hit);

    // bike_engine.cpp
    void runGearbox();
    void changeGear(int by, float delay);
    float gearRatio() const;
    void followBoost();
    void applyBrake(WheelComponent& wheel);
    bool isBurningNitro() const;
    void updateNitro();
    void updateMotorRpm();
    void driveRearWheel();
    void stopWheels();
    void updateEngineSound();

    // bike_input.cpp
    void readInput();
    bool isDrivenByRace() const;
    bool wantsSlide() const;
    float playerThrottle() const;
    float steeringTarget();
    float tiltTarget();
    void clearArrows();
    void showControls(bool withArrows);

    // bike_stunts.cpp
    void trackLongJump(bool flying);
    void trackBigAir();
    void land();
    void trackFlips(bool restored);
    void trackRolls(bool restored);

    // bike_reset.cpp
    bool answerRepeatedReset();
    void moveToRestorePoint();
    void stopDead();

    Handle<Rigidbody> body_;
};

}  // namespace adeda
