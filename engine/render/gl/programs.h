#pragma once

#include <cstdint>
#include <map>

#include "engine/render/gl/glsl.h"
#include "engine/render/gl/objects.h"

namespace adeda::render {

/// Shader::Feature bits, and those below, which depend on the draw rather than the shader.
using Features = std::uint32_t;
inline constexpr Features kTextured = 1 << 16;
inline constexpr Features kBlended = 1 << 17;
inline constexpr Features kShadowed = 1 << 18;
inline constexpr Features kDistanceField = 1 << 20;
inline constexpr Features kSoftware = 1 << 21;

enum class TextureUnit { Main, Reflection, Shadows };

struct Program {
    GLuint name = 0;
    GLint materialColor = -1;
    GLint textureScaleAndOffset = -1;
    GLint emissionAndGloss = -1;
};

/// Compiles each variant of a source when it is first used.
class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    const Program& use(const glsl::Source& source, Features features);

private:
    std::map<std::pair<const glsl::Source*, Features>, Program> compiled_;
    const Program* inUse_ = nullptr;
};

}  // namespace adeda::render
