#pragma once

#include "engine/scene/component.h"
#include "engine/uikit/listeners.h"

namespace adeda {

/// A tester's button that wipes everything stored and closes the game five seconds later.
class DebugClear : public Component, public ClickListener {
public:
    float ticking = -1;  ///< s; the game closes when it is back at -1

    void onClick() override;
    void onPhysicsStep() override;
};

}  // namespace adeda
