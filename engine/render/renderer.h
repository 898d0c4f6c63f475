#pragma once

#include <cstdint>

#include "engine/base/asset.h"
#include "engine/scene/component.h"

namespace adeda {

class Material;
class Mesh;
namespace render {
class Geometry;
struct View;
}  // namespace render

/// Anything that cameras draw. It shows while it is enabled and its object is active.
class Renderer : public Component {
public:
    Ref<Material> sharedMaterial;
    /// Only opaque surfaces cast shadows. Switch it off on ground, roads and other flat things: it is not
    /// free.
    bool castShadows = true;
    bool receiveShadows = true;
    /// Metres from the camera to the nearest point of the bounds, beyond which it is not drawn; 0 for no
    /// limit. The quality level scales it.
    float drawDistance = 0;
    /// The same, within which it is not drawn: for the plain stand-in of a detailed model.
    float hideWithin = 0;

    /// A material of this renderer's own: the first call replaces `sharedMaterial` with a copy.
    Ref<Material> material();
    /// In the world.
    virtual Bounds bounds() const = 0;

    void storedFields(Fields& f) override {
        f(sharedMaterial, castShadows, receiveShadows, drawDistance, hideWithin);
    }
    void onEnable() override;
    void onDisable() override;

    // For the engine. A renderer either has a mesh that moves with its object, or builds triangles for each
    // view.

    virtual const Mesh* rigidMesh() const { return nullptr; }
    virtual void buildGeometry(const render::View&, render::Geometry&) const {}
    /// Every renderer that is showing.
    static const std::vector<Renderer*>& running();

private:
    Ref<Material> ownMaterial_;
    std::uint32_t place_ = 0;
};

}  // namespace adeda
