#pragma once

#include "engine/base/asset.h"
#include "engine/scene/component.h"

namespace adeda {

class Texture;

/// Makes the renderer on its object, which wears a "Mirror" material, mirror the scene about the plane
/// through the object at right angles to its up axis. The scene is drawn once more for each camera that sees
/// it.
class PlanarMirror : public Component {
public:
    bool reflecting = true;
    int textureSize = 1024;  ///< pixels across
    LayerMask reflectedLayers = kAllLayers;
    float reach = 40;  ///< metres from the camera within which things are mirrored

    static const std::vector<PlanarMirror*>& running();
    /// The render target, at the present `textureSize`.
    Ref<Texture> picture();

    void storedFields(Fields& f) override { f(textureSize, reflectedLayers, reach); }
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Texture> picture_;
};

}  // namespace adeda
