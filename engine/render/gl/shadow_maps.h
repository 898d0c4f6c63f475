#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/gl/device.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"

namespace adeda::render {

/// The sun's shadows. The near map holds everything just ahead of the camera and is drawn each frame. The far
/// one holds only large things, all round, and its successor is drawn a little in each frame.
///
/// Of the near map, the part that the sprawling meshes of the city cast is kept from frame to frame in a
/// layer of its own. As the camera moves it is shifted by whole texels, and only the edge that comes into the
/// map is drawn: the city is drawn whole again only when one of those meshes changes, or the map jumps.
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

    /// A caster drawn into the still part, as it was then.
    struct StillCaster {
        Handle<Renderer> renderer;
        const Renderer* key = nullptr;  ///< of `kept`, which outlives it
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        std::uint32_t meshVersion = 0;
        std::uint32_t poseVersion = 0;
        Bounds bounds;
    };
    /// The city's part of the near map, as it was drawn last.
    struct StillPart {
        gl::Framebuffer framebuffer;
        std::optional<Quat> sun;  ///< none until it has been drawn
        float reach = 0;
        Vec3 centre;  ///< in the light's space, snapped to texels
        std::vector<StillCaster> casters;
        std::unordered_set<const Renderer*> kept;  ///< the same
    };

    void resize(int size);
    /// In the light's space, snapped to whole texels so that the shadows' edges do not crawl.
    Vec3 snapped(Vec3 centre, float reach, Quat sun) const;
    void place(Map& map, Vec3 snappedCentre, float reach, Quat sun);
    void begin(Map& map, Vec3 centre, float reach, Quat sun);
    /// After the casters of the frame have been sorted. Also forgets what has left the map.
    bool stillPartHolds(Vec3 snappedCentre, float reach, Quat sun);
    /// For how many frames before this a caster in the near map has not moved.
    int framesStill(const Selection::Item& item);
    /// Puts the city into the near map, as that is placed now, from the still part where that holds.
    void drawStill(Vec3 snappedCentre, float reach, const View& view, bool isKept);
    /// Draws anew those texels, of the city that the still part holds.
    void drawStillWithin(const View& view, const Rect& texels);
    void keep(const Selection::Item& item);
    /// From one layer to another, moved by whole texels.
    void copyDepth(GLuint from, GLuint to, int right, int up) const;
    void drawCasters(Map& map, const View& view, std::optional<Rect> texels = {});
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
    StillPart still_;
    /// Of casters in the near map, the pose they had and for how many frames, now and in the frame before.
    std::unordered_map<const Renderer*, std::pair<std::uint32_t, int>> stillFor_;
    std::unordered_map<const Renderer*, std::pair<std::uint32_t, int>> stillBefore_;
    std::vector<Selection::Item> stillInMap_;  ///< casters in the near map that stand still
    std::vector<Selection::Item> keptInMap_;   ///< of those, the ones that the still part holds
    std::vector<Selection::Item> newcomers_;   ///< and the others
    std::vector<Selection::Item> moving_;

    Material plainCaster_;
    std::vector<Selection::Item> casters_;
    DrawList list_;
};

}  // namespace adeda::render
