#pragma once

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

/// Makes the touchable widget on its object, with all below it, sink and darken under a finger. Only the
/// picture changes: the object's scale and the widget's colour stay the game's to set.
class Button : public Component, public PressListener {
public:
    /// Plays the root's click sound when pressed.
    bool audible = true;
    /// A finger may slide from one such button straight onto another, as a thumb does when it steers.
    bool slidable = false;

    void onPress(bool pressed) override;
    void onFrame() override;
    void onDisable() override;
    void storedFields(Fields& f) override { f(audible, slidable); }

private:
    void setSunk(float sunk);

    bool pressed_ = false;
    float sunk_ = 0;  ///< 0..1
};

}  // namespace adeda
