#pragma once

#include <array>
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
    /// Lets the driver free what it kept for building the last frame's programs: several megabytes that would
    /// otherwise sit unused after loading. The programs of a lighting that has not been drawn for a second go
    /// too, such as the garage's once a race is under way: each holds about a megabyte of the driver's.
    void beginFrame();
    int count() const { return static_cast<int>(compiled_.size()); }
    /// Whether the programs that the lighting is drawn with are kept.
    bool keepsProgramsFor(const Lighting& lighting) const;

private:
    static constexpr int kAnyLighting = -1;
    /// A lighting that changes all the time must not set off a compilation in every frame.
    static constexpr int kMostSpecialisedLightings = 4;
    static constexpr int kLongestIdleLighting = 60;  // frames

    struct Specialised {
        Lighting lighting;
        bool held = false;  ///< while its programs are kept
        int idleFrames = 0;
    };

    std::array<Specialised, kMostSpecialisedLightings> lightings_{};
    int lighting_ = kAnyLighting;
    std::map<std::tuple<const glsl::Source*, Features, int>, Program> compiled_;
    const Program* inUse_ = nullptr;
    bool hasBuilt_ = false;  ///< since the compiler was last released
};

}  // namespace adeda::render
