#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// Marks the place of its object on the minimap, once.
class MinimapIcon : public Component {
public:
    bool registered = false;
    int myID = -1;

    void onLateFrame() override;
};

}  // namespace adeda
