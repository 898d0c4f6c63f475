#pragma once

#include <cstdint>
#include <string_view>

namespace adeda {

class Fields;

/// Numbered as the material properties "_SrcBlend" and "_DstBlend" are.
enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha
};
/// Numbered as "_Cull" is.
enum class Cull : std::uint8_t { Off, Front, Back };
/// Numbered as "_ZTest" is.
enum class DepthTest : std::uint8_t {
    Off,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};

/// How drawn pixels meet those that are already there.
struct DrawState {
    static constexpr bool kPlainData = true;

    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    std::uint8_t writesDepth = 1;

    bool blends() const { return source != BlendFactor::One || destination != BlendFactor::Zero; }
    bool operator==(const DrawState&) const = default;
};

/// Lower queues are drawn first. Up to kLastOpaque things go near to far, then comes the sky, then far to
/// near.
namespace render_queue {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kDecal = 2600;
inline constexpr int kTransparent = 3000;
}  // namespace render_queue

/// One of the engine's ways to shade a surface. All multiply vertex colour, material colour and texture.
///
///   "Diffuse"            sun, sky light, shadows and fog
///   "Glossy"             the same with a highlight and the sky mirrored, by gloss x alpha
///   "Glow"               "Diffuse" where vertex alpha is 1, shining by itself where it is 0
///   "Cutout"             "Diffuse", two-sided, with holes where alpha is under a half
///   "Transparent"        "Diffuse" blended by alpha
///   "Glass"              "Glossy" blended by alpha
///   "Water"              moving ripples that mirror the sky and the sun; needs no texture
///   "Mirror"             "Diffuse" with the material's `reflection` laid over it, by gloss x alpha
///   "Decal"              unlit, blended, and safe from flicker on the surface that it lies on
///   "Unlit", "Unlit/Transparent", "Unlit/Additive"    the last two are two-sided
///   "Sky"                unlit and unfogged, behind everything
///   "FX/GrabPassFlare"   unlit and unfogged, for full-screen quads with a blend of their own
class Shader {
public:
    enum Feature : std::uint32_t {
        kLit = 1 << 0,
        kFogged = 1 << 1,
        kGlossy = 1 << 2,
        kGlowing = 1 << 3,
        kCutout = 1 << 4,
        kWater = 1 << 5,
        kMirror = 1 << 6,
        kAdditive = 1 << 7,
        kDecal = 1 << 8,
    };

    /// No shader. A material without one is not drawn.
    Shader() = default;
    /// None for an unknown name.
    static Shader find(std::string_view name);

    explicit operator bool() const { return definition_ != nullptr; }
    std::string_view name() const;
    std::uint32_t features() const;
    DrawState drawState() const;
    int renderQueue() const;
    bool operator==(const Shader&) const = default;

    void storedFields(Fields& f);

    struct Definition;

private:
    const Definition& definition() const;

    const Definition* definition_ = nullptr;
};

}  // namespace adeda
