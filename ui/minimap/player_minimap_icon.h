#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// The player's arrow in the middle of the minimap.
class PlayerMinimapIcon : public Component {
public:
    float AdjusmentFactor = 45;  ///< degrees added to the arrow's heading
    /// The arrow turns and the map does not.
    bool DoRotate = false;
    Handle<SceneObject> playerCarTransform;

    /// Wraps into -180..180, the upper end excluded.
    static float FixAngle(float angle);

    void onFirstFrame() override;
    void onFrame() override;
    void storedFields(Fields& f) override { f(AdjusmentFactor, DoRotate); }

private:
    void point(float heading);
};

}  // namespace adeda
