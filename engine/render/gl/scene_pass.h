#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/shadow_maps.h"
#include "engine/render/light.h"

namespace adeda::render {

/// One picture of the scene.
struct Shot {
    View view;
    Rect area;
    LayerMask layers = kAllLayers;
    const Air* air = nullptr;
    Vec3 toSun = kUp;
    Color sunColor;
    float fogEnd = 0;  ///< metres; 0 for no fog
    bool hasSky = false;
};

/// Draws shots: opaque things, the sky where they left room, blended things, lens flares.
class ScenePass {
public:
    ScenePass(Device& device, ShadowMaps& shadows);

    /// Draws those of `items` that are in view.
    void draw(const Shot& shot, const std::vector<Selection::Item>& items);

    /// Has the device compile what the scene's materials need now, rather than when each first comes into
    /// view.
    void rehearse(const Shot& shot);

private:
    /// How a material is drawn in a scene.
    struct Uses {
        Ref<Material> material;
        bool receivesShadows = false;  ///< on something
        bool refusesShadows = false;   ///< on something
    };

    void drawBatch(const DrawList::Batch& batch, const View& view, bool shadowed);
    void drawSky(const Air& air);
    void drawFlares(const Shot& shot, const Frustum& frustum);

    Device& device_;
    ShadowMaps& shadows_;
    Ref<Mesh> skyDome_;
    Ref<Material> flareMaterial_;
    /// Scene, lighting, with shadows, with shadows everywhere.
    std::vector<std::tuple<std::string, Lighting, bool, bool>> rehearsed_;
    std::vector<Selection::Item> visible_;
    DrawList list_;
    Geometry flares_;
};

}  // namespace adeda::render
