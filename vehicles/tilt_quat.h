#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace adeda {

class Label;

/// Reads the accelerometer as a steering wheel. Its own object takes the device's orientation.
class TiltQuat : public Component {
public:
    static inline Handle<TiltQuat> self;
    static bool tiltEnabled();

    float m_calibrationAngle = 40;  ///< degrees; how the device is held at rest
    float m_deadzoneX = 0.14f;      ///< g
    float m_deadzoneY = 0.1f;
    float m_maxX = 0.48f;  ///< g for full lock
    float m_maxY = 0.8f;
    bool m_smoothLerp = true;
    float m_lerpFactor = 2;  ///< 1/s
    bool m_doSinBoost = false;
    Curve steerCurveLow;
    Curve steerCurveMed;
    Curve steerCurveHigh;
    Handle<SceneObject> dbg_OriginalAngle;
    Handle<SceneObject> dbg_AdjustedAngle;
    Handle<Label> dbg_TextMesh;

    float xPos = 0;  ///< -1..1, smoothed; gives the direction of steering
    float yPos = 0;
    float rawXPos = 0;
    float rawYPos = 0;
    float inputAccelX = 0;
    float inputAccelY = 0;
    float inputAccelZ = 0;

    /// The strength of steering after the chosen sensitivity curve, with the sign of the tilt.
    float weightedXPos() const;

    /// Call once a frame to let a shake of the device fire a boost in races. The game leaves it off: a bump
    /// in the player's bus would burn their fuel.
    void detectShake();
    /// True once for each shake.
    bool wasShaken();

    void storedFields(Fields& f) override {
        f(m_calibrationAngle, m_deadzoneX, m_deadzoneY, m_maxX, m_maxY, m_smoothLerp, m_lerpFactor,
          m_doSinBoost);
        f(steerCurveLow, steerCurveMed, steerCurveHigh, dbg_OriginalAngle, dbg_AdjustedAngle, dbg_TextMesh);
    }
    void onFirstFrame() override;
    void onFrame() override;

private:
    float shaped(float tilt, float deadzone, float full) const;
    void boostOnShake();
    void showDebug(Vec3 tilt, Vec3 calibrated);

    Vec3 lowPass_;
    bool shaken_ = false;
};

}  // namespace adeda
