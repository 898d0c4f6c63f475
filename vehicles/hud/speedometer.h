#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Label;
class SpriteWidget;

/// The player's forward speed as a number and as a partly filled dial.
class Speedometer : public Component {
public:
    Handle<Label> myLabel;
    Handle<SpriteWidget> rotateyWidget;
    float minVal = 0.18f;  ///< the dial's fill at rest
    float maxVal = 0.9f;
    float speedReference = 54;      ///< m/s that would fill the dial
    float speedometerSpeed = 0.8f;  ///< 1/s

    void storedFields(Fields& f) override {
        f(myLabel, rotateyWidget, minVal, maxVal, speedReference, speedometerSpeed);
    }
    void onFrame() override;
};

}  // namespace adeda
