#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Camera;
class Motorcycle_Controller;
class Rigidbody;

/// The chase camera. Each physics step it moves its kinematic body towards a point behind the vehicle (the
/// chase) and turns it to look at the vehicle (the tracking). It also keeps the angle of the garage's orbit.
class CamSmoothFollow : public Component {
public:
    static inline Handle<CamSmoothFollow> self;

    float distance = 10;  ///< m; this and the two heights are replaced by the vehicle's own
    float m_camChaseHeight = 1.4444f;
    float m_camLookheight = 1.4444f;
    float m_camAdditionalHeight = 0;
    float m_vectorLerp = 2.8f;       ///< 1/s; how fast the camera swings round behind the vehicle
    float m_cheeseFactor = 40;       ///< how much tighter it follows with speed
    float m_TrackingLerpFactor = 1;  ///< share of the pitch error closed in a step
    float m_defaultFOV = 54.4f;
    float m_FOVSpeed = 0.28f;       ///< 1/s
    float m_CarspeedFOVMul = 80;    ///< degrees added at 100 m/s
    float m_FOVThreshhold = 0.18f;  ///< speed share from which the view widens

    // Hand-over

    static inline bool newTargetFlag = false;  ///< asks for a snap behind the target at the next step
    static inline bool chaseSwitch = true;
    static inline bool trackingSwitch = true;
    static inline float switchCounter = -1;  ///< s; both switches come back on when it has run down to -1
    static inline Handle<Rigidbody> rigidBodyOverride;  ///< chased in place of the player's body
    static inline bool stuckInWater = false;            ///< the camera does not follow the vehicle down

    static Handle<SceneObject> nextCenterOfMass() { return _nextCenterOfMass; }
    static void setNextCenterOfMass(Handle<SceneObject> vehicle) { _nextCenterOfMass = vehicle; }
    static void setNewTargetFlag() { newTargetFlag = true; }
    static void switchFor(float inSwitchVal);
    /// Holds a shot from `posObject` until a vehicle is handed over or the countdown ends.
    static void doIntro(Handle<SceneObject> posObject, Handle<SceneObject> lookObject);
    void checkForNewTarget();
    Handle<SceneObject> target() const { return _target; }
    void setTarget(Handle<SceneObject> target);
    /// Jumps to the target. After a hand-over the camera would otherwise fly there.
    void snapBehindTarget();

    // Following

    bool isFollowing() const;
    bool isTracking() const;
    void updateDistances();
    float getChaseDistance() const;
    float getChaseHeight() const;
    float getLookHeight() const;
    float overrideChaseDistance();
    void doChase();
    void doTracking();
    void dropFOV();

    // The orbit, in degrees

    static inline bool allowOrbit = true;
    static inline float orbitOffset = 0;
    static inline float orbitAutoResetCountdown = -1;  ///< s until a dragged view turns by itself again
    float orbitOffsetTarg = 0;
    float autoRotateyThingie = 0;

    float defaultOrbit() const;
    void checkOrbit();

    void storedFields(Fields& f) override {
        f(distance, m_camChaseHeight, m_camLookheight, m_camAdditionalHeight, m_vectorLerp, m_cheeseFactor);
        f(m_TrackingLerpFactor, m_defaultFOV, m_FOVSpeed, m_CarspeedFOVMul, m_FOVThreshhold);
    }
    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

private:
    void updateSidewaysOffset();
    Vec3 chaseOffset(const Motorcycle_Controller& player, const SceneObject& chased);
    float updateRoll();
    void updateFOV(const Motorcycle_Controller& player);
    void followDrag(float x);

    static inline Handle<SceneObject> _nextCenterOfMass;
    static inline Handle<SceneObject> _thisTransform;
    static inline Handle<Rigidbody> _thisRigidBody;

    Handle<SceneObject> _target;
    Handle<Camera> myCamera;
    Vec3 lastRelativeVector;  ///< from the chased body to where the camera wants to be
    Vec3 driftyTarg;
    Vec3 driftyActual;
    bool returnCameraAfterReversing = false;
    float lerpYaw = 0;
    float lerpPitch = 0;
    float upsidedownval = 0;
    float tiltLerpActual = 0;

    float timeSinceBoost = 0;
    bool lastTakedown = false;
    bool mouseDown = false;
    bool lastMouseDown = false;
    float lastX = 0;
};

}  // namespace adeda
