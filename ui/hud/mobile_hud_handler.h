#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

class Label;

/// One control or read-out of the touch HUD. A read-out has a label on its object, the health bar a slider.
/// The small steering, brake and boost controls show with touch steering only, `handbrake_tilt` with tilt
/// only; large ones keep the visibility that they were given.
class mobileHUD_handler : public Component, public PressListener {
public:
    enum class hudButtons {
        forward,
        backward,
        left,
        right,
        handbrake,
        handbrake_tilt,
        reset,
        camera,
        speedometer,
        exit,
        healthbar,
        debugBar,
        debugLarge,
        changecontrols,  ///< the pause button
        nos,
        retry,
    };

    static inline std::vector<Handle<mobileHUD_handler>> currentList;
    /// The vehicle has just been restored from the HUD, so its fall is no stunt. Cleared by whoever reads it.
    static inline bool pendingRestore = false;

    hudButtons curButton = hudButtons::forward;
    /// Shown whatever the steering; a large `backward` or `nos` is also worked by the gamepad.
    bool largeButton = false;

    void changeState(bool state);
    /// Lets go of every control, and shows those of the steering scheme in force.
    static void refresh();

    void storedFields(Fields& f) override { f(curButton, largeButton); }
    void onFirstFrame() override;
    void onFrame() override;
    void onPress(bool pressed) override { changeState(pressed); }

private:
    void act() const;
    void show(const std::string& text);
    void showSpeed();
    void showHealth() const;

    Handle<Label> myUILabel;
};

}  // namespace adeda
