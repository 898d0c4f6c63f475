#include "engine/uikit/button.h"

#include "engine/audio/audio_source.h"
#include "engine/uikit/ui_root.h"
#include "engine/uikit/widget.h"

namespace adeda {

ADEDA_COMPONENT(Button);

namespace {

constexpr float kRiseRate = 9;  // of the whole depth, a second

}  // namespace

// It sinks at once and rises slowly, so that even a tap of one frame is seen.
void Button::onPress(bool pressed) {
    pressed_ = pressed;
    if (!pressed) return;
    setSunk(1);
    const Handle<UiRoot> root = UiRoot::current();
    if (audible && root && root->clickSound) root->clickSound->play();
}

void Button::onFrame() {
    if (!pressed_ && sunk_ > 0) setSunk(moveTowards(sunk_, 0, kRiseRate * time::unscaledDelta()));
}

void Button::onDisable() {
    pressed_ = false;
    setSunk(0);
}

void Button::setSunk(float sunk) {
    sunk_ = sunk;
    if (const Handle<Widget> widget = get<Widget>()) widget->pressedLook_ = sunk;
}

}  // namespace adeda
