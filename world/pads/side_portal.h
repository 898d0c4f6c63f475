#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// A short wall that slides along beside the player's vehicle, and so stands for an endless one.
class SidePortal : public Component {
public:
    bool matchX = false;  ///< stands across the x axis and slides along z
    bool matchY = false;
    bool matchZ = false;  ///< stands across the z axis and slides along x
    Vec3 offsetVector = kUp;

    void storedFields(Fields& f) override { f(matchX, matchY, matchZ, offsetVector); }
    void onPhysicsStep() override;
    void onFrame() override;

private:
    bool doUpdate = false;
    Handle<SceneObject> pt;  ///< the player's vehicle
};

}  // namespace adeda
