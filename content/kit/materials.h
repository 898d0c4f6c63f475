// The materials that models share. All take their colour from the mesh's corners.
#pragma once

#include <string>

#include "engine/base/asset.h"

namespace adeda {
class Material;
class Texture;
}  // namespace adeda

namespace adeda::content::materials {

Ref<Material> matte();
Ref<Material> glossy();    // paint and metal; a corner's alpha is its shine
Ref<Material> glass();     // lit and see-through by the corners' alpha
Ref<Material> glow();      // unlit: lamps, neon, screens
Ref<Material> veil();      // unlit and see-through by the corners' alpha
Ref<Material> additive();  // beams and halos

// Each call makes a new material.
Ref<Material> textured(const std::string& name, Ref<Texture> texture);
Ref<Material> texturedGlow(const std::string& name, Ref<Texture> texture);

}  // namespace adeda::content::materials
