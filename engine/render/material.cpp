/*
 * Makes materials from shaders and sets their textures and draw state by property name. A shader
 * brings its own draw state and queue, so setShader must come before changes to those, or it
 * overwrites them. Numbers set by name are forced into range, whereas a stored draw state out of
 * range fails a check on reading.
 */
#include "engine/render/material.h"

#include "engine/base/fields.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace adeda {
namespace {

// Needs an enum whose values run from 0 to `last` without gaps. A value of -1 becomes 0, and one
// past the end becomes `last`.
template <class Enum>
Enum numbered(int value, Enum last) {
    return static_cast<Enum>(std::clamp(value, 0, static_cast<int>(last)));
}

bool isValid(const DrawState& state) {
    return std::max(state.source, state.destination) <= BlendFactor::OneMinusSrcAlpha &&
           state.cull <= Cull::Back && state.depthTest <= DepthTest::Always;
}

}  // namespace

ADEDA_ASSET(Material);

Material::Material(Shader shader) {
    setShader(shader);
}

Ref<Material> Material::make(std::string_view shaderName, Color color, Ref<Texture> texture) {
    const Shader shader = Shader::find(shaderName);
    if (!shader) log::error("There is no shader \"{}\"", shaderName);
    Ref<Material> material = shader ? makeAsset<Material>(shader) : makeAsset<Material>();
    material->color = color;
    material->mainTexture = std::move(texture);
    return material;
}

void Material::setShader(Shader shader) {
    shader_ = shader;
    state = shader.drawState();
    renderQueue = shader.renderQueue();
}

void Material::setTexture(std::string_view property, Ref<Texture> texture) {
    if (property == "_MainTex" || property == "_Texture01") {
        mainTexture = std::move(texture);
    } else if (property == "_ReflectionTex") {
        reflection = std::move(texture);
    } else {
        log::warning("Material \"{}\" has no texture \"{}\"", name, property);
    }
}

void Material::setInt(std::string_view property, int value) {
    if (property == "_SrcBlend") {
        state.source = numbered(value, BlendFactor::OneMinusSrcAlpha);
    } else if (property == "_DstBlend") {
        state.destination = numbered(value, BlendFactor::OneMinusSrcAlpha);
    } else if (property == "_Cull") {
        state.cull = numbered(value, Cull::Back);
    } else if (property == "_ZWrite") {
        state.writesDepth = value != 0;
    } else if (property == "_ZTest") {
        state.depthTest = numbered(value, DepthTest::Always);
    } else {
        log::warning("Material \"{}\" has no number \"{}\"", name, property);
    }
}

void Material::storedFields(Fields& f) {
    // The shader is read straight into its field, not through setShader, which would replace the
    // stored state and queue with its own. `reflection` is not stored and has to be set again
    // after reading.
    f(shader_, color, emission, gloss, mainTexture, textureScale, textureOffset, textureScroll, state,
      renderQueue);
    // An enum read from data can hold a number that none of its names has.
    if (f.reading()) f.require(isValid(state), "a material's draw state is unknown");
}

}  // namespace adeda
