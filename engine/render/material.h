#pragma once

#include <string_view>

#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "engine/render/shader.h"

namespace adeda {

class Texture;

/// A shader and its settings. Renderers that share a material (the same Ref) can share a draw call.
class Material : public Asset {
public:
    Material() : Material(Shader::find("Diffuse")) {}
    explicit Material(Shader shader);
    /// An unknown shader is logged, and "Diffuse" stands in.
    static Ref<Material> make(std::string_view shaderName, Color color = kWhite, Ref<Texture> texture = {});

    Shader shader() const { return shader_; }
    /// Also sets `state` and `renderQueue` to the shader's own.
    void setShader(Shader shader);

    Color color = kWhite;
    Color emission = kBlack;  ///< added to the light that a lit surface receives
    float gloss = 1;          ///< 0..1
    Ref<Texture> mainTexture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;
    Vec2 textureScroll;       ///< added to the offset each second
    Ref<Texture> reflection;  ///< what a "Mirror" shows, laid over the whole view
    DrawState state;
    int renderQueue = render_queue::kOpaque;

    // Properties by name. An unknown one is logged.

    /// "_MainTex" (also called "_Texture01") or "_ReflectionTex".
    void setTexture(std::string_view property, Ref<Texture> texture);
    /// "_SrcBlend", "_DstBlend", "_Cull", "_ZWrite" or "_ZTest".
    void setInt(std::string_view property, int value);

    void storedFields(Fields& f) override;

private:
    Shader shader_;
};

}  // namespace adeda
