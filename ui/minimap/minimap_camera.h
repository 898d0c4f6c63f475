#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Camera;

/// Looks straight down on the map from above the game camera. It starts switched off; see MinimapView.
class MinimapCamera : public Component {
public:
    static inline Handle<MinimapCamera> Instance;

    Handle<Camera> SelfCamera;
    /// Render only every other frame.
    bool doSwitch = false;

    /// The map turns with the game camera's heading.
    bool DoRotate() const { return _DoRotate; }
    void setDoRotate(bool rotate) { _DoRotate = rotate; }
    /// Where the top of the map points, in degrees; 0 while the map does not turn.
    float heading() const;

    void onCreate() override;
    void onFrame() override;
    void storedFields(Fields& f) override { f(SelfCamera, doSwitch); }

private:
    void followGameCamera();

    bool _DoRotate = true;
};

}  // namespace adeda
