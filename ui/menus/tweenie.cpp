/*
 * Moves a number from start to end along a cosine, one step a frame, and hands each value to a
 * callback. makeTweenie gives the tween its own object, one of the tween methods sets it up, and
 * onFrame advances it until the end value has been delivered. For moving or scaling an object, the
 * callback is the tween's own setPos.
 */
#include "ui/menus/tweenie.h"

#include "core/frame_ticker.h"
#include "engine/scene/scene.h"

namespace adeda {

ADEDA_COMPONENT(Tweenie);

constexpr float kLastPhase = kPi / 2;
constexpr float kLingerSeconds = 0.2f;

Handle<Tweenie> Tweenie::makeTweenie() {
    return scene::create("Tweener")->add<Tweenie>();
}

Handle<Tweenie> Tweenie::tween(float _startPos, float _endPos, callBackMethod _callBack, bool /*_rough*/,
                               float /*_speed*/, std::string _tag, bool _enabled) {
    startPos = _startPos;
    endPos = _endPos;
    callBack = std::move(_callBack);
    mTag = std::move(_tag);
    counter = 0;
    ticked = false;
    finished = false;
    initialDistance = endPos - startPos;
    if (!_enabled) disable();
    return this;
}

Handle<Tweenie> Tweenie::tweenSprite(float _startPos, float _endPos, Handle<SceneObject> _tweenable,
                                     bool _xMode, bool _rough, float _speed, bool _enabled) {
    tweenable = _tweenable;
    spriteMode = true;
    xMode = _xMode;
    return tween(_startPos, _endPos, std::bind_front(&Tweenie::setPos, this), _rough, _speed, "", _enabled);
}

Handle<Tweenie> Tweenie::scaleTweenSprite(float _startPos, float _endPos, Handle<SceneObject> _tweenable,
                                          float _sf, bool _rough) {
    scaleMode = true;
    sf = _sf;
    // Both ends are multiplied by sf and setPos divides by it again: 0 to 1 with sf 10 runs from 0
    // to 10 and still scales from 0 to 1.
    return tweenSprite(_startPos * sf, _endPos * sf, _tweenable, xMode, _rough, tvxSpeed);
}

Handle<Tweenie> Tweenie::scaleTweenSprite(float _startPos, float _endPos, Handle<SceneObject> _tweenable) {
    return scaleTweenSprite(_startPos, _endPos, _tweenable, sf, true);
}

Handle<Tweenie> Tweenie::setInstant(bool inVal) {
    instant = inVal;
    return this;
}

void Tweenie::setPos(float inVal) {
    if (!tweenable) return disable();
    if (scaleMode) return tweenable->setLocalScale(kOne * (inVal / sf));
    const Vec3 at = tweenable->localPosition();
    tweenable->setLocalPosition(xMode ? Vec3{inVal, at.y, at.z}
                                      : Vec3{std::floor(at.x), std::floor(inVal), at.z});
}

void Tweenie::disable() {
    // A second call stops here, so the object's removal is scheduled once.
    if (isDestroyed() || !enabled()) return;
    setEnabled(false);
    destroy(object(), kLingerSeconds);
}

void Tweenie::onFrame() {
    if (!tweenable && (!callBack || spriteMode)) disable();
    // Tested before advancing, so the exact end value goes out in one frame and the tween stops in
    // the next.
    if (finished) return disable();
    FrameTicker::uiAnimated();
    outPos = advance();
    if (!callBack) return disable();
    callBack(outPos);
}

float Tweenie::advance() {
    if (ticked) {
        finished = true;
        return endPos;
    }
    counter += tvxSpeed * time::delta();
    if (counter > kLastPhase) {
        counter = kLastPhase;
        ticked = true;
        if (bounceBack) bounceBack();
    }
    // From 0 to 1, counter 0 gives 0, counter 1 gives 1, and the last phase gives about 1.78; the
    // next call returns exactly 1.
    return endPos - std::cos(counter * kPi * 0.5f) * initialDistance;
}

}  // namespace adeda
