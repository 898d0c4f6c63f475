#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// A component that poses objects in the frame's animation stage, while it is running.
class Animated : public Component {
public:
    virtual void animate(float seconds) = 0;

    void onEnable() override;
    void onDisable() override;
};

namespace animation {
void install();
}

}  // namespace adeda
