#pragma once

#include "engine/render/camera.h"

namespace adeda {

class Material;

/// On a camera: lays a texture over its whole picture.
class CopyToScreenRT : public Component, public CameraListener {
public:
    Ref<Texture> sourceTexture;
    Ref<Material> mat;

    void storedFields(Fields& f) override { f(sourceTexture); }
    void onEnable() override;
    void onAfterRender(Camera&) override;
};

}  // namespace adeda
