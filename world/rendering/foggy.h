#pragma once

#include "engine/render/camera.h"

namespace adeda {

/// On a camera: it renders with fog, whatever the other cameras do.
class Foggy : public Component, public CameraListener {
public:
    void onBeforeRender(Camera&) override;
    void onAfterRender(Camera&) override;

private:
    bool enableFog = true;
    bool previousFogState = false;
};

}  // namespace adeda
