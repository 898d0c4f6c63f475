#pragma once

#include <array>

#include "engine/render/gl/device.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"

namespace adeda::render {

/// The sun's shadows. The near map holds everything just ahead of the camera and is drawn each frame. The far one
/// holds only large things, all round, and its successor is drawn a little in each frame.
class ShadowMaps {
public:
    explicit ShadowMaps(Device& device) : device_(device) {}

    /// `items` is all that the camera could draw, in any direction.
    void drawNear(const std::vector<Selection::Item>& items, const View& view, Quat sun, const Quality& quality);
    /// After drawNear, for the one camera of a frame that has far shadows.
    void updateFar(const std::vector<Selection::Item>& items, const View& view, Quat sun, const Quality& quality);
    /// Until the next drawNear, nothing is in shadow.
    void forget() { features_ = 0; }

    /// Binds the maps for a pass that receives shadows.
    void bind(PassUniforms& uniforms);
    /// The maps that something in this box has to look up.
    Features featuresFor(const Bounds& bounds) const;

private:
    struct Map {
        gl::TextureName depth;
        gl::Framebuffer framebuffer;
        int size = 0;
        Mat4 worldToClip;
        Frustum volume;
        Vec3 centre;
        Quat sun;
    };

    void begin(Map& map, int size, Vec3 centre, float reach, Quat sun);
    void drawCasters(Map& map, const View& view);
    void beginNextFar(const std::vector<Selection::Item>& items, Vec3 centre, Quat sun, int size);
    void drawNextFar(const View& view, int triangleBudget);

    Device& device_;
    Features features_ = 0;
    Map near_;
    std::array<Map, 2> far_;
    int shownFar_ = 0;
    int framesSinceFar_ = 0;
    std::vector<Handle<Renderer>> farWaiting_;  ///< casters still to go into the map that is not shown

    Material plainCaster_;
    std::vector<Selection::Item> casters_;
    DrawList list_;
};

}  // namespace adeda::render
