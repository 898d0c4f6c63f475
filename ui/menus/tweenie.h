#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace adeda {

/// Drives one number from a start to an end along a cosine. The value passes the end after half a second,
/// overshoots, and is then delivered exactly. A tween lives on an object of its own, which it removes when
/// done.
class Tweenie : public Component {
public:
    using callBackMethod = std::function<void(float)>;
    using bounceMethod = std::function<void()>;

    float startPos = 0;
    float endPos = 0;
    float tvxSpeed = 2;  ///< phase per second
    callBackMethod callBack;
    bounceMethod bounceBack;  ///< called at the top of the overshoot
    std::string mTag;
    float outPos = 0;  ///< the last value delivered
    bool finished = false;
    bool instant = false;

    // A tween may move or scale an object itself.
    bool spriteMode = false;
    Handle<SceneObject> tweenable;
    bool xMode = true;
    bool scaleMode = false;
    float sf = 10;

    static Handle<Tweenie> makeTweenie();
    /// Every tween runs at `tvxSpeed`, whatever `_rough` and `_speed` say.
    Handle<Tweenie> tween(float _startPos, float _endPos, callBackMethod _callBack, bool _rough, float _speed,
                          std::string _tag, bool _enabled = true);
    Handle<Tweenie> tweenSprite(float _startPos, float _endPos, Handle<SceneObject> _tweenable, bool _xMode,
                                bool _rough, float _speed, bool _enabled = true);
    Handle<Tweenie> scaleTweenSprite(float _startPos, float _endPos, Handle<SceneObject> _tweenable,
                                     float _sf, bool _rough);
    Handle<Tweenie> scaleTweenSprite(float _startPos, float _endPos, Handle<SceneObject> _tweenable);
    Handle<Tweenie> setInstant(bool inVal);
    void setPos(float inVal);
    void disable();

    void onFrame() override;

private:
    float advance();

    float initialDistance = 0;
    float counter = 0;  ///< the phase, 0..pi/2
    bool ticked = false;
};

}  // namespace adeda
