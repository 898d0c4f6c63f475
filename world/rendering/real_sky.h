#pragma once

#include "engine/base/asset.h"
#include "engine/scene/component.h"

namespace adeda {

class Texture;

/// On a painted sky that has a camera of its own: keeps that camera turned like the game's.
class RealSky : public Component {
public:
    Ref<Texture> dayTime;
    Handle<SceneObject> skyCamera;

    void storedFields(Fields& f) override { f(dayTime, skyCamera); }
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace adeda
