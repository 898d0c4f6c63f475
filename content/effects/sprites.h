#pragma once

#include <functional>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace adeda::content {

/// A texture whose pixels come from a function of the place, which runs from (-1, -1) at the bottom left to
/// (1, 1).
Ref<Texture> paintedSprite(int width, int height, const std::function<Color(Vec2)>& paint);

/// Like effect_materials::beam, for a ribbon whose material the game tints.
Ref<Material> newBeamMaterial();

/// 0 below `from`, 1 above `to`, and a smooth step between.
inline float edge(float from, float to, float value) {
    return smoothStep(0, 1, inverseLerp(from, to, value));
}

}  // namespace adeda::content
