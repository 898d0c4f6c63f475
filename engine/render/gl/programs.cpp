/*
 * Assembles shader text, compiles it and caches the programs by source, feature bits and lighting
 * slot. specialiseFor picks the slot, and use then looks up or builds the variant for it, so the
 * lighting must be set before the draws that depend on it. A slot stands for fixed colours written
 * into the fragment text, and keeps them until beginFrame empties it along with its programs.
 * inUse_ remembers the program last switched to, which saves needless switches.
 */
#include "engine/render/gl/programs.h"

#include <array>
#include <string>

#include <malloc.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/render/shader.h"

namespace adeda::render {
namespace {

constexpr std::pair<Features, std::string_view> kDefines[] = {
    {Shader::kLit, "LIT"},
    {Shader::kFogged, "FOGGED"},
    {Shader::kGlossy, "GLOSSY"},
    {Shader::kGlowing, "GLOWING"},
    {Shader::kCutout, "CUTOUT"},
    {Shader::kWater, "WATER"},
    {Shader::kMirror, "MIRROR"},
    {Shader::kAdditive, "ADDITIVE"},
    {kTextured, "TEXTURED"},
    {kBlended, "BLENDED"},
    {kShadowed, "SHADOWED"},
    {kEmissive, "EMISSIVE"},
    {kDistanceField, "DISTANCE_FIELD"},
    {kSoftware, "SOFTWARE"},
};

constexpr std::pair<TextureUnit, const char*> kSamplers[] = {
    {TextureUnit::Main, "mainTexture"},
    {TextureUnit::Reflection, "reflection"},
    {TextureUnit::Shadows, "shadowMaps"},
};

/// Macros that stand in for the members of the block.
std::string constantsOf(const Lighting& lighting) {
    const auto define = [](const char* name, float x, float y, float z) {
        return fmt::format("#define {} vec4({:f}, {:f}, {:f}, 0.0)\n", name, x, y, z);
    };
    std::string text = define("toSun", lighting.toSun.x, lighting.toSun.y, lighting.toSun.z);
    for (const auto& [name, color] : {std::pair{"sunColor", lighting.sunColor},
                                      {"skyLight", lighting.skyLight},
                                      {"groundLight", lighting.groundLight},
                                      {"zenith", lighting.zenith},
                                      {"lowSky", lighting.lowSky},
                                      {"horizon", lighting.horizon}}) {
        text += define(name, color.r, color.g, color.b);
    }
    return text;
}

std::string textOf(GLenum stage, const glsl::Source& source, Features features,
                   const std::string& constants) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    std::string text = "#version 300 es\n";
    text += isVertex ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    for (const auto& [feature, define] : kDefines) {
        if (features & feature) text += fmt::format("#define {}\n", define);
    }
    // The constants must follow the block, or the preprocessor would replace the member names
    // where they are declared, and precede the prelude, whose skyColor reads them. The vertex
    // stage still reads the block.
    return fmt::format("{}{}{}{}{}{}", text, glsl::kPassBlock, isVertex ? "" : constants, glsl::kPrelude,
                       source.shared, isVertex ? source.vertex : source.fragment);
}

// Only logs: build goes on and returns the program even if a stage failed.
template <class GetStatus, class GetLog>
void reportFailure(GLuint name, GLenum status, GetStatus getStatus, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(name, status, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> reason{};
    getLog(name, reason.size(), nullptr, reason.data());
    log::error("A shader does not build: {}", reason.data());
}

Program build(const glsl::Source& source, Features features, const std::string& constants) {
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string text = textOf(stage, source, features, constants);
        const char* characters = text.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &characters, nullptr);
        glCompileShader(shader);
        reportFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
        glAttachShader(program, shader);
        // Only marks the shader, which lives on while it is attached and goes with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    reportFailure(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    // glUniform1i acts on the program in use. A sampler that the variant lacks has location -1,
    // which OpenGL ignores.
    glUseProgram(program);
    for (const auto& [unit, sampler] : kSamplers) {
        glUniform1i(glGetUniformLocation(program, sampler), static_cast<GLint>(unit));
    }
    return {program, glGetUniformLocation(program, "materialColor"),
            glGetUniformLocation(program, "textureScaleAndOffset"),
            glGetUniformLocation(program, "emissionAndGloss")};
}

}  // namespace

Programs::~Programs() {
    for (const auto& [variant, program] : compiled_) glDeleteProgram(program.name);
}

void Programs::specialiseFor(const Lighting& lighting) {
    auto slot = std::ranges::find(lightings_, lighting, &Specialised::lighting);
    // A slot still held is never given to another lighting, as its cached programs have the old
    // colours written in.
    if (slot == lightings_.end()) slot = std::ranges::find(lightings_, false, &Specialised::held);
    if (slot == lightings_.end()) {
        lighting_ = kAnyLighting;
        return;
    }
    *slot = {lighting, true, 0};
    lighting_ = static_cast<int>(slot - lightings_.begin());
}

const Program& Programs::use(const glsl::Source& source, Features features) {
    // A source that does not read the lighting is built once per feature set, not once per slot.
    const int lighting = source.readsLighting ? lighting_ : kAnyLighting;
    const auto [entry, isNew] = compiled_.try_emplace({&source, features, lighting});
    if (isNew) {
        entry->second = build(source, features,
                              lighting == kAnyLighting ? "" : constantsOf(lightings_[lighting].lighting));
        hasBuilt_ = true;
    }
    // build changes the program in use without telling inUse_, but a new entry has an address of
    // its own, so the switch is still made. A map's entries stay in place as others come and go,
    // which keeps the pointer good.
    if (inUse_ != &entry->second) glUseProgram(entry->second.name);
    inUse_ = &entry->second;
    return *inUse_;
}

bool Programs::keepsProgramsFor(const Lighting& lighting) const {
    // With every place taken, it shares the programs for any lighting, which stay.
    return std::ranges::all_of(lightings_, &Specialised::held) ||
           std::ranges::any_of(lightings_, [&](const Specialised& specialised) {
               // An emptied slot holds a default Lighting, which must not pass for a match.
               return specialised.held && specialised.lighting == lighting;
           });
}

void Programs::beginFrame() {
    if (hasBuilt_) glReleaseShaderCompiler();
    hasBuilt_ = false;
    bool forgot = false;
    for (int slot = 0; slot < kMostSpecialisedLightings; ++slot) {
        Specialised& specialised = lightings_[slot];
        // Only held slots count up. specialiseFor sets the count back to 0, so a slot is emptied
        // at the 61st call in a row without it.
        if (!specialised.held || ++specialised.idleFrames <= kLongestIdleLighting) continue;
        std::erase_if(compiled_, [&](const auto& entry) {
            const auto& [variant, program] = entry;
            // Programs for any lighting are filed under -1, which no slot has.
            if (std::get<int>(variant) != slot) return false;
            // A later entry could get the freed address, and use would then take it for the
            // program already in use.
            if (inUse_ == &program) inUse_ = nullptr;
            glDeleteProgram(program.name);
            return true;
        });
        specialised = {};
        if (lighting_ == slot) lighting_ = kAnyLighting;
        forgot = true;
    }
    // What the driver kept for them is in small pieces all over the heap, which would otherwise stay with the
    // process.
    if (forgot) {
        glFinish();
        malloc_trim(0);
    }
}

}  // namespace adeda::render
