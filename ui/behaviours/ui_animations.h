// Components that keep a piece of the UI moving.
#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Widget;

/// Bobs, rocks and pulses its object, also while the game is paused. Of the rotations, the last one set
/// shows.
class SinBounceUI : public Component {
public:
    float sinMoveitude = 14;  ///< UI units
    float sinPeriod = 1;      ///< rad/s
    float sinAmplitude = 14;  ///< degrees
    float spinSpeed = 41;     ///< rad/s
    float scaleAmplitude = 0.2f;
    float scalePeriod = 20;  ///< rad/s
    bool doPosition = true, doRotation = true, doRotationX = true, doRotationZ = true, doScale = true;
    bool fullUpdateWhenVisible = true;

    void storedFields(Fields& f) override {
        f(sinMoveitude, sinPeriod, sinAmplitude, spinSpeed, scaleAmplitude, scalePeriod, doPosition,
          doRotation, doRotationX, doRotationZ, doScale, fullUpdateWhenVisible);
    }
    void onFirstFrame() override;
    void onFrame() override;

private:
    Vec3 _localPosition;
};

/// Wobbles the anchored widget of its object.
class UIScroller : public Component {
public:
    float _xSpeed = 2, _ySpeed = 2;            ///< rad/s
    float _xAmplitude = 10, _yAmplitude = 10;  ///< UI units

    void storedFields(Fields& f) override { f(_xSpeed, _ySpeed, _xAmplitude, _yAmplitude); }
    void onFirstFrame() override;
    void onFrame() override;

private:
    Handle<Widget> mySprite;
    float originalLeft = 0, originalRight = 0, originalTop = 0, originalBottom = 0;
};

/// Fades one widget and blinks another for the first seconds of play, then switches its object off.
class UIFLasher : public Component {
public:
    Handle<Widget> alphaBit, blinkyBit;
    float xalphaSinSpeed = 2;  ///< rad/s
    float xalphaSinAmp = 0.5f;
    float xblinkSpeed = 0.25f;  ///< s between blinks

    void storedFields(Fields& f) override {
        f(alphaBit, blinkyBit, xalphaSinSpeed, xalphaSinAmp, xblinkSpeed);
    }
    void onLateFrame() override;

private:
    float blinkVal = 0;
    bool flipFlop = false;
};

}  // namespace adeda
