/*
 * Draws a texture over the camera's finished picture, with a material built on the first render
 * after each enabling.
 */
#include "world/rendering/copy_to_screen_rt.h"

#include "engine/render/material.h"
#include "engine/render/render.h"

namespace adeda {
namespace {

Ref<Material> makeOverlayMaterial(Ref<Texture> texture) {
    Ref<Material> material = Material::make("FX/GrabPassFlare");
    // The result is source * (1 - screen): 0.8 over a screen value of 0.25 gives 0.6, and over
    // white gives black.
    material->setInt("_SrcBlend", static_cast<int>(BlendFactor::OneMinusDstColor));
    material->setInt("_DstBlend", static_cast<int>(BlendFactor::Zero));
    material->setInt("_Cull", static_cast<int>(Cull::Off));
    material->setInt("_ZWrite", 0);
    material->setInt("_ZTest", static_cast<int>(DepthTest::Always));
    material->setTexture("_MainTex", std::move(texture));
    return material;
}

}  // namespace

ADEDA_COMPONENT(CopyToScreenRT);

void CopyToScreenRT::onEnable() {
    // Forces a rebuild, which picks up the current sourceTexture.
    mat = nullptr;
}

void CopyToScreenRT::onAfterRender(Camera&) {
    if (!mat) mat = makeOverlayMaterial(sourceTexture);
    render::drawFullScreenQuad(*mat);
}

}  // namespace adeda
