#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace adeda {
namespace {

Ref<Texture> chequers() {
    constexpr int kSide = 256;
    const Ref<Texture> texture = makeAsset<Texture>(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        if ((i % kSide / 32 + i / kSide / 32) % 2)
            texture->setPixel(i % kSide, i / kSide, Color::hex(0x4070A0));
    }
    return texture;
}

/// Where the blocks of the benchmarks stand: a plain, then rows of blocks that widen with the distance, all
/// in view of the camera below, until they make 100,000 triangles. Each row is a band.
template <typename AddBlock, typename EndBand>
void layOutBlocks(int blockTriangles, AddBlock addBlock, EndBand endBand) {
    addBlock(Vec3{0, -0.5f, 300}, Vec3{900, 1, 600});
    endBand();
    for (int row = 0, blocks = 0; blocks * blockTriangles < 100000; ++row) {
        for (int column = -row - 5; column <= row + 5; ++column, ++blocks)
            addBlock(Vec3{column * 3.0f, 1, 20 + row * 3.0f}, Vec3{2, 2, 2});
        endBand();
    }
}

/// Runs the engine at the quality in the benchmark's argument, with the sun and the camera of these
/// benchmarks, over the scene that `build` makes.
template <typename Build>
void drawWithEngine(benchmark::State& state, Build build) {
    Runtime runtime({.display = Runtime::Display::Offscreen});
    render::setQualityLevel(static_cast<int>(state.range(0)));
    scene::create("sun", kZero, fromEuler(40, 55, 0))->add<Light>();
    scene::create("camera", {0, 14, 0}, fromEuler(12, 0, 0))->add<Camera>();
    build(Material::make("Diffuse", kWhite, chequers()));

    runtime.runFor(0.1);
    for (auto _ : state) runtime.runFrame();
    state.counters["draws"] = render::stats().drawCalls;
    state.counters["triangles"] = render::stats().triangles;
}

/// Textured blocks on a plain, each its own object, all in view: 100,000 triangles before their shadows. The
/// argument is the quality.
void drawHundredThousandTriangles(benchmark::State& state) {
    drawWithEngine(state, [](const Ref<Material>& material) {
        const Ref<Mesh> cube = Mesh::cube();
        layOutBlocks(
            cube->triangleCount(),
            [&](Vec3 position, Vec3 size) {
                const Handle<MeshRenderer> block = scene::create("block", position)->add<MeshRenderer>();
                block->object().setLocalScale(size);
                block->sharedMesh = cube;
                block->sharedMaterial = material;
            },
            [] {});
    });
}
BENCHMARK(drawHundredThousandTriangles)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same triangles as a city is built: the blocks of each row merged into one mesh, as the baked streets
/// and buildings are, so that culling, batching and the shadow pass see a few hundred objects.
void drawThemMerged(benchmark::State& state) {
    drawWithEngine(state, [](const Ref<Material>& material) {
        const Ref<Mesh> cube = Mesh::cube();
        std::vector<Vec3> vertices;
        std::vector<Vec3> normals;
        std::vector<Vec2> uvs;
        std::vector<Mesh::Index> triangles;
        layOutBlocks(
            cube->triangleCount(),
            [&](Vec3 position, Vec3 size) {
                const auto first = static_cast<Mesh::Index>(vertices.size());
                for (std::size_t i = 0; i < cube->vertices().size(); ++i) {
                    vertices.push_back(position + cube->vertices()[i] * size);
                    normals.push_back(cube->normals()[i]);
                    uvs.push_back(cube->uvs()[i]);
                }
                for (const Mesh::Index index : cube->triangles()) triangles.push_back(first + index);
            },
            [&] {
                const Ref<Mesh> band = makeAsset<Mesh>();
                band->setVertices(std::exchange(vertices, {}));
                band->setNormals(std::exchange(normals, {}));
                band->setUvs(std::exchange(uvs, {}));
                band->setTriangles(std::exchange(triangles, {}));
                const Handle<MeshRenderer> renderer = scene::create("band")->add<MeshRenderer>();
                renderer->sharedMesh = band;
                renderer->sharedMaterial = material;
            });
    });
}
BENCHMARK(drawThemMerged)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same blocks with none of the engine: one buffer, the plainest textured shader, no shadows, no fog.
/// What the software rasteriser of the machine at hand can do at best, by which to read the figures above.
void drawThemBare(benchmark::State& state) {
    Runtime runtime({.display = Runtime::Display::Offscreen});
    const char* const vertexText = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 worldToClip;
out vec2 vUv;
void main() { gl_Position = worldToClip * vec4(position, 1.0); vUv = uv; }
)";
    const char* const fragmentText = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = texture(picture, vUv); }
)";
    const GLuint program = glCreateProgram();
    for (const auto& [stage, text] :
         {std::pair{GL_VERTEX_SHADER, vertexText}, {GL_FRAGMENT_SHADER, fragmentText}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    // Position and texture coordinates, the plain and the blocks as above.
    const Ref<Mesh> cube = Mesh::cube();
    std::vector<float> vertices;
    std::vector<GLuint> indices;
    const auto addBlock = [&](Vec3 position, Vec3 size) {
        const auto first = static_cast<GLuint>(vertices.size() / 5);
        for (std::size_t i = 0; i < cube->vertices().size(); ++i) {
            const Vec3 corner = position + cube->vertices()[i] * size;
            vertices.insert(vertices.end(),
                            {corner.x, corner.y, corner.z, cube->uvs()[i].x, cube->uvs()[i].y});
        }
        for (const Mesh::Index index : cube->triangles()) indices.push_back(first + index);
    };
    layOutBlocks(cube->triangleCount(), addBlock, [] {});
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));

    const Ref<Texture> picture = chequers();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width(), picture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture->pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);

    // Seen as above.
    const Handle<Camera> camera = scene::create("camera", {0, 14, 0}, fromEuler(12, 0, 0))->add<Camera>();
    const render::View view(*camera);
    const Mat4 worldToClip = view.viewToClip * view.worldToView;
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, GL_FALSE, &worldToClip[0][0]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 1280, 720);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
    state.counters["triangles"] = static_cast<double>(indices.size() / 3);
    glDeleteTextures(1, &texture);
    glDeleteBuffers(2, buffers);
    glDeleteProgram(program);
}
BENCHMARK(drawThemBare)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The largest banner that the ad and feed clients accept, as a PNG and as a JPEG: the longest a frame waits
/// for one picture. The argument is 1 for JPEG.
void decodeTheLargestBanner(benchmark::State& state) {
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1200;
    Texture picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            picture.setPixel(x, y, Color(x % 251 / 250.0f, y % 13 / 12.0f, 0.5f));
    }
    const std::string file = state.range(0) ? picture.encodeJpeg() : picture.encodePng();
    for (auto _ : state) benchmark::DoNotOptimize(Texture::decode(file));
}
BENCHMARK(decodeTheLargestBanner)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adeda
