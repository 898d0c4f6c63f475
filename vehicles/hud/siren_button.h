#pragma once

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

class SpriteWidget;

/// Toggles the player's sirens, and shows only while the vehicle has some.
class sirenButton : public Component, public PressListener {
public:
    void onCreate() override;
    void onLateFrame() override;
    void onPress(bool pressed) override;

private:
    Handle<SpriteWidget> spritey;
};

}  // namespace adeda
