#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace adeda {

class Motorcycle_Controller;
class Rigidbody;

/// Turns the player's input into driving values for a four-wheeled vehicle, puts it back on its wheels, and
/// watches it for stunts. It removes itself from a computer-driven vehicle.
class CarMain : public Component {
public:
    static inline Handle<CarMain> Instance;
    static inline bool accelerometerControls = true;

    Handle<SceneObject> dashTarget;
    Handle<SceneObject> followTarget;
    bool repairOnReset = true;
    bool raceMode = true;  ///< one pedal: full throttle unless the backward key is down
    /// Stunt records and combos share their state: switch on one of the two.
    bool simpleStunts = false;
    bool combosEnabled = false;

    Handle<Motorcycle_Controller> myController;
    Handle<Rigidbody> body;
    float carResetCooldown = 0;  ///< s

    // Input

    bool forwardButton = false;
    bool backwardButton = false;
    bool leftButton = false;
    bool rightButton = false;
    bool handbrakeButton = false;
    bool lastKeyWasJoypad = false;

    /// `key` is "forward", "backward", "left", "right" or "handbrake"; any other only notes the source.
    void setKey(std::string_view key, bool state, bool inLastJoypad);
    bool isForwardDown() const { return forwardButton; }
    bool isBackwardDown() const { return backwardButton; }
    bool isLeftDown() const { return leftButton; }
    bool isRightDown() const { return rightButton; }
    bool isHandbrakedown() const { return handbrakeButton; }
    void resetValues();

    /// Sets the car upright where it is, or with `toStart` at the nearest restore point.
    void resetVehicle(bool toStart);
    void sendToCamera();
    /// m/s, leaving out motion along the car's own up axis.
    float getSpeed() const;

    // Stunts

    void checkCombos();
    void checkStunts();
    void createBonusText(const std::string& stuntName, float stuntTime = 0);

    // Angles

    static Vec3 getLocalRadians(Quat q);
    static Vec3 getLocalDegrees(Quat q) { return getLocalRadians(q) * kRadToDeg; }
    static float fixDegrees(float degrees) { return fixAngle(degrees); }
    static float fixAngle(float degrees) { return deltaAngle(0, degrees); }
    /// In turns, positive to the right.
    float relativeAngleToPoint(Vec3 point) const;

    void storedFields(Fields& f) override {
        f(dashTarget, followTarget, repairOnReset, raceMode, simpleStunts, combosEnabled);
    }
    void onFirstFrame() override;
    void onFrame() override;

private:
    struct StuntFrame;
    enum class Rotation { None, BackFlip, FrontFlip, RightRoll, LeftRoll };

    void SendInput();
    float readSteering() const;
    void moveToRestorePoint();

    StuntFrame beginStuntFrame();
    bool isJumping(const StuntFrame& frame) const;
    void comboTwoWheels(const StuntFrame& frame, bool onThatSide, const char* label, float& metres,
                        bool& active);
    void comboBoost();
    void comboDrift(const StuntFrame& frame);
    void comboJump(const StuntFrame& frame);
    void comboRotation(Rotation rotation);
    void recordJumpLength(const StuntFrame& frame);
    void recordAirHeight();
    void recordTouchDown();
    void recordRotation(Rotation rotation);
    Rotation followPitch(bool restore);
    Rotation followRoll(bool restore);

    // Both count 0 unknown; 1 and 2 for the two sides of a turn; 3 and 4 half way over, coming from 1 and 2.
    int barrelRollPos = 0;
    int flipPos = 0;
    bool flipped = false;

    Vec3 lastCarPosition;
    bool gotLastPosition = false;
    float jumpDistanceTimer = 0;  ///< m over the ground, like the next three
    float leftWheelsDistance = 0;
    float rightWheelsDistance = 0;
    float driftDistance = 0;
    bool jumpStuntActive = false;
    bool leftWheelsStuntActive = false;
    bool rightWheelsStuntActive = false;
    bool driftingActive = false;
    bool lastStuntWasDrift = false;  ///< one drift cannot follow another in a combo
    bool wasBoosting = false;

    double lastWooHooTime = 0;
    float jumpStartHeight = 0;
    float highestJumpHeight = 0;
    bool highJumpActive = false;
    bool justInAir = false;
};

}  // namespace adeda
