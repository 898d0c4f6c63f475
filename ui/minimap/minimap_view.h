#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// On the HUD's map: the minimap camera runs only while the map shows.
class MinimapView : public Component {
public:
    void onFrame() override;
    void onDisable() override;
};

}  // namespace adeda
