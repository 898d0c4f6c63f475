/*
 * Shading modes are rows of one constant table, and a Shader is a pointer to its row, or null.
 * find() turns a name into that pointer, and the getters read through definition(), which puts a
 * row of defaults in place of null. Rows never move or change, so shaders copy cheaply and can be
 * compared by address.
 */
#include "engine/render/shader.h"

#include <string>

#include "engine/base/fields.h"

namespace adeda {

struct Shader::Definition {
    std::string_view name;
    std::uint32_t features = 0;
    DrawState state;
    int queue = render_queue::kOpaque;
};

namespace {

using enum Shader::Feature;
using enum BlendFactor;
using namespace render_queue;

constexpr std::uint32_t kSurface = kLit | kFogged;
constexpr DrawState kBlended{.source = SrcAlpha, .destination = OneMinusSrcAlpha, .writesDepth = 0};
constexpr DrawState kBlendedSprite{SrcAlpha, OneMinusSrcAlpha, Cull::Off, DepthTest::LessEqual, 0};
// The target keeps its full value: 0.4 under a source of 0.5 with alpha 0.5 becomes 0.4 + 0.25 =
// 0.65.
constexpr DrawState kAddedSprite{SrcAlpha, One, Cull::Off, DepthTest::LessEqual, 0};

// What a row omits takes Definition's defaults, such as queue 2000. Cutout's 2000 + 450 = 2450
// stays below kLastOpaque, so it is still sorted near to far and comes before Water at 2500.
constexpr Shader::Definition kDefinitions[] = {
    {"Diffuse", kSurface},
    {"Glossy", kSurface | kGlossy},
    {"Glow", kSurface | kGlowing},
    {"Cutout", kSurface | kCutout, {.cull = Cull::Off}, kOpaque + 450},
    {"Transparent", kSurface, kBlended, kTransparent},
    {"Glass", kSurface | kGlossy, kBlended, kTransparent},
    // Most of the sea is under the land: drawn after it, it is not shaded there.
    {"Water", kSurface | kWater, {}, kLastOpaque},
    {"Mirror", kSurface | kMirror},
    {"Decal", kFogged | Shader::kDecal, kBlendedSprite, render_queue::kDecal},
    {"Unlit", kFogged},
    {"Unlit/Transparent", kFogged, kBlendedSprite, kTransparent},
    {"Unlit/Additive", kFogged | kAdditive, kAddedSprite, kTransparent},
    {"Sky", 0, {.cull = Cull::Off, .writesDepth = 0}, kBackground},
    {"FX/GrabPassFlare", 0, kBlendedSprite, kTransparent},
};

}  // namespace

Shader Shader::find(std::string_view name) {
    Shader shader;
    for (const Definition& definition : kDefinitions) {
        if (definition.name == name) shader.definition_ = &definition;
    }
    return shader;
}

std::string_view Shader::name() const {
    return definition().name;
}

std::uint32_t Shader::features() const {
    return definition().features;
}

DrawState Shader::drawState() const {
    return definition().state;
}

int Shader::renderQueue() const {
    return definition().queue;
}

// Stores the name because an address means nothing in another run. A name that the table lacks
// reads back as no shader.
void Shader::storedFields(Fields& f) {
    std::string storedName(name());
    f(storedName);
    if (f.reading()) *this = find(storedName);
}

const Shader::Definition& Shader::definition() const {
    // Static, since callers get a reference to it.
    static constexpr Definition kNone;
    return definition_ ? *definition_ : kNone;
}

}  // namespace adeda
