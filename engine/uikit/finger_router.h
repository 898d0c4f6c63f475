#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/uikit/widget.h"

namespace adeda {

class ScrollView;

/// Turns fingers into presses, clicks and drags. Each finger belongs to the widget that it landed on.
class FingerRouter {
public:
    void routeFingers();

private:
    struct Touch {
        int fingerId = 0;
        Vec2 landedAt;
        Handle<Widget> pressed;
        Handle<ScrollView> scrollView;
        bool scrolling = false;
    };

    void land(const Finger& finger);
    void move(Touch& touch, const Finger& finger);
    void lift(Touch& touch, const Finger& finger);
    void slide(Touch& touch, Vec2 pixel);
    void endVanishedTouches();
    void press(Touch& touch, Handle<Widget> widget);
    void letGo(Touch& touch);
    bool isHeld(Handle<Widget> widget) const;

    std::vector<Touch> touches_;
};

}  // namespace adeda
