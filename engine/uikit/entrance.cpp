/*
 * Eases the widget in by writing an offset, a scale and an alpha into it, starting over at each
 * enable.
 */
#include "engine/uikit/entrance.h"

#include "engine/uikit/widget.h"

namespace adeda {

ADEDA_COMPONENT(Entrance);

void Entrance::onEnable() {
    elapsed_ = 0;
    show();
}

void Entrance::onFrame() {
    // Tested before the time advances, so the frame that crosses the end still calls show().
    if (elapsed_ >= delay + duration) return;
    elapsed_ += time::unscaledDelta();
    show();
}

void Entrance::show() {
    const Handle<Widget> widget = get<Widget>();
    if (!widget) return;
    // The share still to go, squared so that the motion slows towards its end: halfway through the
    // duration it is 0.25, and the alpha already 0.75.
    const float left = square(inverseLerp(delay + duration, delay, elapsed_));
    widget->entranceOffset_ = offset * left;
    widget->entranceScale_ = lerp(1, scale, left);
    widget->entranceAlpha_ = 1 - left;
}

}  // namespace adeda
