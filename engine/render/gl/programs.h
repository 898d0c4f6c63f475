#pragma once

#include <cstdint>
#include <map>

#include "engine/base/color.h"
#include "engine/render/gl/glsl.h"
#include "engine/render/gl/objects.h"

namespace adeda::render {

/// Shader::Feature bits, and those below, which depend on the draw rather than the shader.
using Features = std::uint32_t;
inline constexpr Features kTextured = 1 << 16;
inline constexpr Features kBlended = 1 << 17;
inline constexpr Features kShadowed = 1 << 18;
inline constexpr Features kEmissive = 1 << 19;
inline constexpr Features kDistanceField = 1 << 20;
inline constexpr Features kSoftware = 1 << 21;

enum class TextureUnit { Main, Reflection, Shadows };

struct Program {
    GLuint name = 0;
    GLint materialColor = -1;
    GLint textureScaleAndOffset = -1;
    GLint emissionAndGloss = -1;
};

/// The sun and sky of a pass: a part of the block `Pass` of the shaders.
struct Lighting {
    Vec4 toSun;
    Color sunColor;
    Color skyLight;
    Color groundLight;
    Color zenith;
    Color lowSky;
    Color horizon;

    bool operator==(const Lighting&) const = default;
};

/// Compiles each variant of a source when it is first used.
class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// A software rasteriser reads every uniform anew for each few pixels, which is half the cost of shading
    /// them. So the first few lightings are compiled into programs of their own, used until the next call.
    void specialiseFor(const Lighting& lighting);
    const Program& use(const glsl::Source& source, Features features);
    /// Lets the driver free what it keeps for compiling, once the programs of a frame are built: several
    /// megabytes that would otherwise sit unused after loading.
    void releaseCompiler();

private:
    static constexpr int kAnyLighting = -1;

    std::vector<Lighting> lightings_;
    int lighting_ = kAnyLighting;
    std::map<std::tuple<const glsl::Source*, Features, int>, Program> compiled_;
    const Program* inUse_ = nullptr;
    bool hasBuilt_ = false;  ///< since the compiler was last released
};

}  // namespace adeda::render
