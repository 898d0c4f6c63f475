#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/gl/screen_target.h"
#include "engine/render/gl/shadow_maps.h"
#include "engine/render/quality.h"

namespace adeda {

class PlanarMirror;
class QuadBatch;

namespace render {

/// All that exists only while drawing is on. A frame is beginFrame, cameras, then overlays.
class Backend {
public:
    void beginFrame(const Quality& quality);
    void drawCamera(const Camera& camera);
    /// Over the picture of the latest camera.
    void drawFullScreenQuad(const Material& material);
    void drawOverlay(const QuadBatch& batch);
    Ref<Texture> captureScreen();
    FrameStats stats() const { return device_.stats; }

private:
    Shot shotOf(const Camera& camera) const;
    Selection selectionOf(const Camera& camera) const;
    void drawShadows(const Camera& camera, const View& view);
    void drawReflection(PlanarMirror& mirror, const Camera& camera, const Shot& shot);

    Device device_;
    ScreenTarget screen_{device_};
    ShadowMaps shadows_{device_};
    ScenePass scenePass_{device_, shadows_};

    Quality quality_ = kQualities.front();
    Handle<Camera> cameraWithFarShadows_;
    std::vector<Selection::Item> items_;
    std::vector<Selection::Item> mirroredItems_;
    Geometry flatGeometry_;
};

}  // namespace render
}  // namespace adeda
