#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class Camera;

/// A sprite that turns to the camera while the player is near.
class Billboarder : public Component {
public:
    static inline std::vector<Handle<Billboarder>> billboarderList;
    static inline Handle<Camera> currentCamera;

    static void StaticUpdate();
    void tick(const SceneObject& inTransform);

    void onFirstFrame() override;
};

/// One in the scene turns all the billboards.
class BillboardManager : public Component {
public:
    void onFrame() override;
};

}  // namespace adeda
