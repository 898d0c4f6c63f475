#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "races/race_handler.h"

namespace adeda {

class TextureWidget;

/// On a full-screen texture widget: fades it in while the player boosts, drifts or crashes in a race.
class OverlayHandler : public Component {
public:
    /// `driftOffroad` lights on the road and `driftRoad` off it.
    enum class OverlayType { boost, driftOffroad, driftRoad, smash, highlight };

    OverlayType myType = OverlayType::boost;
    Color randomColor = kBlack;     ///< pulses on top of the widget's own colour
    Handle<SceneObject> subObject;  ///< shown and hidden with the overlay
    float maxtime = 1;              ///< the top of the fade level
    float onSpeed = 0.4f;           ///< per second
    float offSpeed = 0.2f;          ///< per second
    float sinSpeed = 8;             ///< rad/s
    bool instantOn = false;
    bool forceHighlight = false;  ///< fade the alpha rather than the colour

    float currentTime = 0;  ///< the fade level

    bool canUpdate() const;

    void storedFields(Fields& f) override {
        f(myType, randomColor, subObject, maxtime, onSpeed, offSpeed, sinSpeed, instantOn, forceHighlight);
    }
    void onFirstFrame() override;
    void onFrame() override;

private:
    bool isLit() const;
    void fade(bool lit);
    void paint();
    void show(bool shown);

    Handle<TextureWidget> myTexture;
    Color onColor;
    float lastTime = 0;
    RaceHandler::RaceState lastState = RaceHandler::RaceState::INIT;
};

}  // namespace adeda
