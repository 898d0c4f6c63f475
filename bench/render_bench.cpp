#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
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

/// Textured blocks on a plain, all in view: 100,000 triangles before their shadows. The argument is the
/// quality.
void drawHundredThousandTriangles(benchmark::State& state) {
    Runtime runtime({.display = Runtime::Display::Offscreen});
    render::setQualityLevel(static_cast<int>(state.range(0)));
    scene::create("sun", kZero, fromEuler(40, 55, 0))->add<Light>();
    scene::create("camera", {0, 14, 0}, fromEuler(12, 0, 0))->add<Camera>();

    const Ref<Mesh> cube = Mesh::cube();
    const Ref<Material> material = Material::make("Diffuse", kWhite, chequers());
    const auto addBlock = [&](Vec3 position, Vec3 size) {
        const Handle<MeshRenderer> block = scene::create("block", position)->add<MeshRenderer>();
        block->object().setLocalScale(size);
        block->sharedMesh = cube;
        block->sharedMaterial = material;
    };
    addBlock({0, -0.5f, 300}, {900, 1, 600});
    for (int row = 0, blocks = 0; blocks * cube->triangleCount() < 100000; ++row) {
        for (int column = -row - 5; column <= row + 5; ++column, ++blocks) {
            addBlock({column * 3, 1, 20 + row * 3}, {2, 2, 2});
        }
    }

    runtime.runFor(0.1);
    for (auto _ : state) runtime.runFrame();
    state.counters["draws"] = render::stats().drawCalls;
    state.counters["triangles"] = render::stats().triangles;
}
BENCHMARK(drawHundredThousandTriangles)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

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
