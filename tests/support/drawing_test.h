/*
 * Renders a scene off screen and lets a test check the colours that come out. A test puts shapes
 * before the camera with `place`, calls `draw` to run one frame and keep a copy of the screen,
 * then reads it with `pixel` or `seenAt`. Both read the kept copy, so a change to the scene shows
 * only after another `draw`.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace adeda {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

MATCHER_P(Looks, color, testing::PrintToString(std::array{color.r, color.g, color.b})) {
    *result_listener << "which is " << testing::PrintToString(std::array{arg.r, arg.g, arg.b});
    // The tolerance is on the three channels together: 0.03 off in each makes 0.052 and passes,
    // 0.04 off in each makes 0.069 and fails.
    return distance(Vec3{arg.r, arg.g, arg.b}, Vec3{color.r, color.g, color.b}) < 0.06f;
}

/// An engine that draws, and a camera at the origin that looks along +Z at black.
class DrawingTest : public EngineTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 160;

    DrawingTest() : EngineTest({.display = Runtime::Display::Offscreen, .width = kWidth, .height = kHeight}) {
        camera->clear = Camera::Clear::Color;
        // As a fresh start has them, whatever the test before changed.
        render::setFog(true);
        render::setQualityLevel(0);
        render::setTextureLimit(0);
    }
    ~DrawingTest() override { EXPECT_EQ(timesLogged("shader does not build"), 0); }

    static Ref<Material> flat(Color color) { return Material::make("Unlit", color); }

    static Handle<MeshRenderer> place(Ref<Mesh> mesh, Ref<Material> material, Vec3 position,
                                      Vec3 scale = kOne) {
        const Handle<MeshRenderer> renderer = scene::create("shape", position)->add<MeshRenderer>();
        renderer->object().setLocalScale(scale);
        renderer->sharedMesh = std::move(mesh);
        renderer->sharedMaterial = std::move(material);
        return renderer;
    }

    void draw() {
        runtime.runFrame();
        picture = render::captureScreen();
    }
    Color pixel(int x, int y) const { return picture->pixel(x, y).toColor(); }
    // Projects with the camera as it stands now, so the camera must not move between `draw` and
    // this. Flooring picks the pixel that holds the point: 160.7 is in column 160.
    Color seenAt(Vec3 point) const {
        const Vec3 onScreen = camera->worldToScreenPoint(point);
        return pixel(floorToInt(onScreen.x), floorToInt(onScreen.y));
    }

    Handle<Camera> camera = spawn<Camera>("camera");
    Ref<Texture> picture;
};

}  // namespace adeda
