#pragma once

#include <array>

#include "engine/render/gl/device.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"

namespace adeda::render {

/// The sun's shadows. The near map holds everything just ahead of the camera and is drawn each frame. The far
/// one holds only large things, all round, and its successor is drawn a little in each frame.
class ShadowMaps {
public:
    explicit ShadowMaps(Device& device) : device_(device) {}

    /// `items` is all that the camera could draw, in any direction.
    void drawNear(const std::vector<Selection::Item>& items, const View& view, Quat sun,
                  const Quality& quality);
    /// After drawNear, for the one camera of a frame that has far shadows.
    void updateFar(const std::vector<Selection::Item>& items, const View& view, Quat sun);
    /// Until the next drawNear, nothing is in shadow.
    void forget() { hasNear_ = hasFar_ = false; }

    /// Binds the maps for a pass that receives shadows.
    void bind(PassUniforms& uniforms);
    bool areDrawn() const { return hasNear_; }
    /// Whether a batch that receives shadows is to look them up. Where the far map is drawn, everything does:
    /// outside the map the look-up finds no shadow, which costs less than compiling a second program for
    /// each material to leave it out.
    bool mayFallOn(const Bounds& bounds) const;
    /// Whether a batch that receives shadows is drawn with them wherever it is.
    bool coverEverything() const { return hasFar_; }

private:
    struct Map {
        int layer = 0;
        gl::Framebuffer framebuffer;
        Mat4 worldToClip;
        Frustum volume;
        Vec3 centre;
        std::optional<Quat> sun;  ///< none until it has been drawn
    };

    void resize(int size);
    void begin(Map& map, Vec3 centre, float reach, Quat sun);
    void drawCasters(Map& map, const View& view);
    void beginNextFar(const std::vector<Selection::Item>& items, Vec3 centre, Quat sun);
    void drawNextFar(const View& view, int triangleBudget);

    Device& device_;
    gl::TextureName layers_;
    int size_ = 0;
    bool hasNear_ = false;
    bool hasFar_ = false;
    Map near_;
    std::array<Map, 2> far_{{{.layer = 1}, {.layer = 2}}};
    int shownFar_ = 0;
    int framesSinceFar_ = 0;
    std::vector<Handle<Renderer>> farWaiting_;  ///< casters still to go into the map that is not shown

    Material plainCaster_;
    std::vector<Selection::Item> casters_;
    DrawList list_;
};

}  // namespace adeda::render
