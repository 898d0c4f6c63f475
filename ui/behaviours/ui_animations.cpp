/*
 * Three independent components drive widgets or objects from sine waves. SinBounceUI and
 * UIScroller record a resting place on their first frame and then write rest plus offset, so
 * errors do not add up over time; UIFLasher sets alpha outright. SinBounceUI runs on unscaled
 * time, the other two on time::now(). The two that move things also report to FrameTicker that the
 * UI is animated, SinBounceUI only if told to.
 */
#include "ui/behaviours/ui_animations.h"

#include "core/frame_ticker.h"
#include "core/screen_manager.h"
#include "core/state_manager.h"
#include "engine/uikit/widget.h"

namespace adeda {

ADEDA_COMPONENT(SinBounceUI);
ADEDA_COMPONENT(UIScroller);
ADEDA_COMPONENT(UIFLasher);

namespace {

constexpr float kBlinkedOutAlpha = 0.00001f;

float sine(double seconds, float rate) {
    return static_cast<float>(std::sin(seconds * rate));
}

float cosine(double seconds, float rate) {
    return static_cast<float>(std::cos(seconds * rate));
}

}  // namespace

void SinBounceUI::onFirstFrame() {
    // Anchors are brought up to date first, so that the position recorded next already reflects
    // them.
    if (const Handle<Widget> widget = get<Widget>()) widget->updateAnchors();
    _localPosition = object().localPosition();
}

void SinBounceUI::onFrame() {
    const double t = time::unscaledNow();
    if (fullUpdateWhenVisible) FrameTicker::uiAnimated();
    if (doPosition) object().setLocalPosition(_localPosition + kUp * sine(t, sinPeriod) * sinMoveitude);
    if (doRotation) object().setEulerAngles(kUp * sine(t, spinSpeed) * sinAmplitude);
    if (doRotationX) object().setEulerAngles(kRight * cosine(t, spinSpeed) * sinAmplitude);
    if (doRotationZ) object().setEulerAngles(kForward * sine(t, spinSpeed) * sinAmplitude);
    // An amplitude of 0.2 swings the scale between 0.8 and 1.2. The scale that the object had
    // before is overwritten.
    if (doScale) object().setLocalScale(kOne * (1 + sine(t, scalePeriod) * scaleAmplitude));
}

void UIScroller::onFirstFrame() {
    mySprite = get<Widget>();
    if (!mySprite) return;
    originalLeft = mySprite->leftAnchor.absolute;
    originalRight = mySprite->rightAnchor.absolute;
    originalTop = mySprite->topAnchor.absolute;
    originalBottom = mySprite->bottomAnchor.absolute;
}

void UIScroller::onFrame() {
    if (!mySprite) return;
    const float sideways = _xAmplitude * sine(time::now(), _xSpeed);
    // Sine sideways and cosine upwards, at equal speeds and amplitudes, carry the widget round a
    // circle; the defaults give a radius of 10.
    const float upwards = _yAmplitude * cosine(time::now(), _ySpeed);
    // Opposite edges get the same offset, so the widget moves without changing its size.
    mySprite->leftAnchor.absolute = originalLeft + sideways;
    mySprite->rightAnchor.absolute = originalRight + sideways;
    mySprite->topAnchor.absolute = originalTop + upwards;
    mySprite->bottomAnchor.absolute = originalBottom + upwards;
    mySprite->updateAnchors();
    FrameTicker::uiAnimated();
}

void UIFLasher::onLateFrame() {
    if (!StateManager::shouldThingsTick() || !Screen_Manager::Instance) return;
    if (Screen_Manager::Instance->loadInFrames <= -1) object().setActive(false);
    // The default amplitude of 0.5 keeps alpha between 0.5 and 1.
    if (alphaBit) alphaBit->setAlpha(xalphaSinAmp * std::abs(sine(time::now(), xalphaSinSpeed)) + 0.5f);

    blinkVal += time::delta();
    if (blinkVal <= xblinkSpeed) return;
    // The surplus is dropped, so a phase lasts whole frames: at 0.1 s a frame and a limit of 0.25
    // s, the flip comes after 0.3 s.
    blinkVal = 0;
    if (blinkyBit) blinkyBit->setAlpha(flipFlop ? kBlinkedOutAlpha : 1);
    flipFlop = !flipFlop;
}

}  // namespace adeda
