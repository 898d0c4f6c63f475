#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

class SpriteWidget;

/// Shows the fuel in thirds and, in a running race, boosts when clicked.
class NosButton : public Component, public ClickListener {
public:
    /// Whether a press of the boost button, however it is pressed, may boost now: the vehicle's own rule, and
    /// in a race only while it runs. In a race the gauge is lit exactly then; elsewhere it is hidden.
    static bool pressAllowed();

    std::vector<std::string> ringStrings;  ///< sprite names for 0 to 3 thirds
    std::vector<std::string> numberStrings;
    Handle<SpriteWidget> ringSprite;
    Handle<SpriteWidget> numberSprite;
    bool canBoost = true;

    void storedFields(Fields& f) override { f(ringStrings, numberStrings, ringSprite, numberSprite); }
    void onFrame() override;
    void onClick() override;
};

}  // namespace adeda
