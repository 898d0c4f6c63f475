#pragma once

#include "engine/scene/component.h"

namespace adeda {

class Skidmarks;
class WheelCollider;

/// Lays tyre marks while the wheel collider on its object slides sideways.
class WheelSkidmarks : public Component {
public:
    Handle<SceneObject> skidCaller;
    float startSlipValue = 4;
    Handle<Skidmarks> skidmarks;
    int lastSkidmark = -1;
    Handle<WheelCollider> wheel_col;

    void storedFields(Fields& f) override { f(startSlipValue); }
    void onCreate() override;
    void onPhysicsStep() override;
};

}  // namespace adeda
