/*
 * Makes the materials of models, differing in shader, name and texture. Those without a texture
 * are built on first use and then handed out again, so objects that use them refer to the same
 * material.
 */
#include "content/kit/materials.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace adeda::content::materials {
namespace {

// White leaves the tint neutral, so that the colour can come from the mesh and the texture.
Ref<Material> named(const std::string& name, std::string_view shader, Ref<Texture> texture = {}) {
    Ref<Material> material = Material::make(shader, kWhite, std::move(texture));
    material->name = name;
    return material;
}

}  // namespace

// The static is set up on the first call. Changing the returned material changes it for all its
// users, here and in the five functions below.
Ref<Material> matte() {
    static const Ref<Material> shared = named("matte", "Diffuse");
    return shared;
}

Ref<Material> glossy() {
    static const Ref<Material> shared = named("glossy", "Glossy");
    return shared;
}

Ref<Material> glass() {
    static const Ref<Material> shared = named("glass", "Glass");
    return shared;
}

Ref<Material> glow() {
    static const Ref<Material> shared = named("glow", "Unlit");
    return shared;
}

Ref<Material> veil() {
    static const Ref<Material> shared = named("veil", "Unlit/Transparent");
    return shared;
}

Ref<Material> additive() {
    static const Ref<Material> shared = named("additive", "Unlit/Additive");
    return shared;
}

// Nothing is cached, even for a repeated name; keep the result to share it among objects.
Ref<Material> textured(const std::string& name, Ref<Texture> texture) {
    return named(name, "Diffuse", std::move(texture));
}

Ref<Material> texturedGlow(const std::string& name, Ref<Texture> texture) {
    return named(name, "Unlit", std::move(texture));
}

}  // namespace adeda::content::materials
