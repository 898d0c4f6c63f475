#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// An axle that spans two wheels, or a beam that pitches after one.
class TruckAxle : public Component {
public:
    bool isAxle = true;
    bool isBeam = false;
    bool usePositionTarget = true;
    Handle<SceneObject> positionTarget;
    Handle<SceneObject> rotationTarget;

    void storedFields(Fields& f) override {
        f(isAxle, isBeam, usePositionTarget, positionTarget, rotationTarget);
    }
    void onFrame() override;

private:
    static constexpr Vec3 upRotation = kUp;
};

}  // namespace adeda
