#include "engine/render/gl/shadow_maps.h"

#include <climits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace adeda::render {
namespace {

// Metres.
constexpr float kDepthReach = 520;  // along the light, each way from a map's centre
constexpr float kFarReach = 560;
constexpr float kRoomStep = 8;  // by which a fitted near map grows
constexpr float kSmallestNearCaster = 0.6f;
constexpr float kSmallestFarCaster = 14;  // larger than any vehicle, which would leave its shadow behind
constexpr float kFarDrift = 30;           // of the camera from the centre, at which the next far map is begun
constexpr float kFarJump = 160;           // at which it cannot wait

/// A shadow is looked for this far below the foot of what casts it: from a deck to the street under it.
constexpr float kDeepestFall = 20;
/// The sine of the sun's elevation below which shadows are taken to be no longer.
constexpr float kLowestSun = 0.2f;

/// The near map's centre lies this share of its reach ahead of the camera.
constexpr float kNearLead = 0.33f;
/// Scenery comes and goes even while the camera stands still.
constexpr int kFarLifeFrames = 180;
constexpr int kFarTrianglesPerFrame = 4000;
constexpr float kDepthBias = 1.6f;
/// The far map's texels are coarse: without this much slack in depth, ledges would shade themselves.
constexpr float kFarDepthSlack = 0.3f / (2 * kDepthReach);

const Mat4 kClipToTexture = composeMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f));

constexpr int kLayers = 4;  // near, two far, and the still part of the near
constexpr int kStillLayer = 3;
/// A shift of more than this share of the near map is a jump, after which the city is drawn whole again.
constexpr int kLongestShiftShare = 4;
/// Metres along the light that the near map's centre may move before its depths are measured afresh.
constexpr float kDepthDrift = 40;
/// A mesh that has not moved for this many frames is taken to stand still, as the city does.
constexpr int kStillFrames = 30;

bool castsShadow(const Selection::Item& item, float smallest) {
    return item.renderer->castShadows && !item.material->state.blends() && item.material->state.writesDepth &&
           lengthSquared(item.bounds.size()) >= square(smallest);
}

bool hasHoles(const Material& material) {
    return (material.shader().features() & Shader::kCutout) && material.mainTexture;
}

Rect squareOf(int size) {
    return {0, 0, static_cast<float>(size), static_cast<float>(size)};
}

/// Where the shadows of what lies in the near map may fall into the camera's view.
struct ShadowFall {
    Frustum seen;
    Vec3 along;          ///< the sun's light
    float perMetreDown;  ///< metres along the light for each metre down

    bool mayBeSeen(const Bounds& caster) const {
        Bounds shadow = caster;
        const float fall = (caster.max.y - caster.min.y + kDeepestFall) * perMetreDown;
        shadow.add(Bounds{caster.min + along * fall, caster.max + along * fall});
        return seen.touches(shadow);
    }
};

/// What of the world falls on some texels of a square map, with a texel to spare all round.
Frustum volumeOf(const Mat4& worldToClip, const Rect& texels, int size) {
    const float perTexel = 2.0f / static_cast<float>(size);
    const Vec2 low = Vec2(texels.x - 1, texels.y - 1) * perTexel - 1.0f;
    const Vec2 high = Vec2(texels.x + texels.width + 1, texels.y + texels.height + 1) * perTexel - 1.0f;
    // Stretches that part of clip space over the whole.
    Mat4 crop(1);
    crop[0][0] = 2 / (high.x - low.x);
    crop[1][1] = 2 / (high.y - low.y);
    crop[3][0] = -(high.x + low.x) / (high.x - low.x);
    crop[3][1] = -(high.y + low.y) / (high.y - low.y);
    return Frustum(crop * worldToClip);
}

}  // namespace

void ShadowMaps::drawNear(const std::vector<Selection::Item>& items, const View& view, Quat sun,
                          const Quality& quality) {
    float reach = quality.nearShadowReach;
    Vec3 centre = view.eye + view.forward * (reach * kNearLead);
    // A camera that has only a room to look at gets the whole map for it.
    Bounds everything;
    for (const Selection::Item& item : items) everything.add(item.bounds);
    if (const float across = std::ceil(length(everything.size()) / kRoomStep + 0.5f) * kRoomStep;
        across < reach) {
        reach = across;
        centre = everything.centre();
    }
    if (size_ != quality.shadowMapSize) resize(quality.shadowMapSize);
    Vec3 onMap = snapped(centre, reach, sun);
    place(near_, onMap, reach, sun);
    near_.centre = centre;

    // Anything that moves matters only if its shadow may fall where the camera looks.
    const Vec3 along = sun * kForward;
    const ShadowFall fall{Frustum(view.viewToClip * view.worldToView), along,
                          1 / std::max(-along.y, kLowestSun)};
    stillInMap_.clear();
    moving_.clear();
    stillFor_.swap(stillBefore_);
    stillFor_.clear();
    for (const Selection::Item& item : items) {
        if (!near_.volume.touches(item.bounds) || !castsShadow(item, kSmallestNearCaster)) continue;
        if (framesStill(item) >= kStillFrames) {
            stillInMap_.push_back(item);
        } else if (fall.mayBeSeen(item.bounds)) {
            moving_.push_back(item);
        }
    }
    const bool isKept = stillPartHolds(onMap, reach, sun);
    if (isKept) {
        // Depths are measured from where the kept part's were.
        onMap.z = still_.centre.z;
        place(near_, onMap, reach, sun);
    }
    drawStill(onMap, reach, view, isKept);
    casters_ = moving_;
    drawCasters(near_, view);
    hasNear_ = true;
}

int ShadowMaps::framesStill(const Selection::Item& item) {
    // What builds its triangles for each view may change them without moving.
    if (!item.renderer->rigidMesh()) return 0;
    const std::uint32_t pose = item.renderer->object().poseVersion();
    const auto before = stillBefore_.find(item.renderer);
    const int frames =
        before != stillBefore_.end() && before->second.first == pose ? before->second.second + 1 : 0;
    stillFor_[item.renderer] = {pose, frames};
    return frames;
}

bool ShadowMaps::stillPartHolds(Vec3 snappedCentre, float reach, Quat sun) {
    if (!still_.sun || *still_.sun != sun || still_.reach != reach) return false;
    const Vec3 shift = (snappedCentre - still_.centre) * (static_cast<float>(size_) / reach);
    const float longestShift = static_cast<float>(size_ / kLongestShiftShare);
    if (std::max(std::abs(shift.x), std::abs(shift.y)) > longestShift ||
        std::abs(snappedCentre.z - still_.centre.z) > kDepthDrift)
        return false;
    bool holds = true;
    std::erase_if(still_.casters, [&](const StillCaster& caster) {
        const Renderer* renderer = caster.renderer.get();
        // One that the camera no longer draws, as a stand-in does close up, casts no shadow either.
        const bool isUnchanged = renderer && stillFor_.contains(caster.key) && renderer->isRunning() &&
                                 renderer->castShadows && renderer->sharedMaterial.get() == caster.material &&
                                 renderer->rigidMesh() == caster.mesh &&
                                 caster.mesh->version() == caster.meshVersion &&
                                 renderer->object().poseVersion() == caster.poseVersion;
        if (isUnchanged) return false;
        // Its shadow has left the map, as it went out of sight behind the camera.
        if (!near_.volume.touches(caster.bounds)) {
            still_.kept.erase(caster.key);
            return true;
        }
        holds = false;
        return false;
    });
    return holds;
}

void ShadowMaps::drawStill(Vec3 snappedCentre, float reach, const View& view, bool isKept) {
    if (!isKept) {
        still_.casters.clear();
        still_.kept.clear();
    }
    keptInMap_.clear();
    newcomers_.clear();
    for (const Selection::Item& item : stillInMap_)
        (still_.kept.contains(item.renderer) ? keptInMap_ : newcomers_).push_back(item);

    if (isKept) {
        const float perTexel = static_cast<float>(size_) / reach;
        const int right = roundToInt((snappedCentre.x - still_.centre.x) * perTexel);
        const int up = roundToInt((snappedCentre.y - still_.centre.y) * perTexel);
        copyDepth(still_.framebuffer.get(), near_.framebuffer.get(), right, up);
        // What has come into the map at its edges.
        const auto size = static_cast<float>(size_);
        const auto across = static_cast<float>(std::abs(right));
        const auto along = static_cast<float>(std::abs(up));
        if (right != 0) drawStillWithin(view, {right > 0 ? size - across : 0, 0, across, size});
        if (up != 0) drawStillWithin(view, {0, up > 0 ? size - along : 0, size, along});
    } else {
        device_.aimAt(near_.framebuffer.get(), squareOf(size_));
        device_.clearDepth();
    }
    if (!newcomers_.empty()) {
        casters_ = newcomers_;
        drawCasters(near_, view);
        for (const Selection::Item& item : newcomers_) keep(item);
    }
    copyDepth(near_.framebuffer.get(), still_.framebuffer.get(), 0, 0);
    still_.sun = near_.sun;
    still_.reach = reach;
    still_.centre = snappedCentre;
}

void ShadowMaps::drawStillWithin(const View& view, const Rect& texels) {
    const Frustum within = volumeOf(near_.worldToClip, texels, size_);
    casters_.clear();
    std::ranges::copy_if(keptInMap_, std::back_inserter(casters_),
                         [&within](const Selection::Item& item) { return within.touches(item.bounds); });
    device_.aimAt(near_.framebuffer.get(), squareOf(size_));
    device_.clipTo(texels);
    device_.clearDepth();
    device_.keepPatches([&within](const Bounds& patch) { return within.touches(patch); });
    drawCasters(near_, view, texels);
    device_.keepPatches({});
}

void ShadowMaps::keep(const Selection::Item& item) {
    if (!still_.kept.insert(item.renderer).second) return;
    const Mesh* mesh = item.renderer->rigidMesh();
    still_.casters.push_back({.renderer = item.renderer,
                              .key = item.renderer,
                              .material = item.material,
                              .mesh = mesh,
                              .meshVersion = mesh->version(),
                              .poseVersion = item.renderer->object().poseVersion(),
                              .bounds = item.bounds});
}

void ShadowMaps::copyDepth(GLuint from, GLuint to, int right, int up) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Unclipped, a copy between layers of one format is plain copying rather than drawing.
    glDisable(GL_SCISSOR_TEST);
    const int size = size_;
    glBlitFramebuffer(std::max(right, 0), std::max(up, 0), size + std::min(right, 0), size + std::min(up, 0),
                      std::max(-right, 0), std::max(-up, 0), size + std::min(-right, 0),
                      size + std::min(-up, 0), GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void ShadowMaps::updateFar(const std::vector<Selection::Item>& items, const View& view, Quat sun) {
    const Map& shown = far_[shownFar_];
    const float drift = distance(shown.centre, view.eye);
    const bool isUseless = shown.sun != sun || drift > kFarJump;
    const bool isDue = farWaiting_.empty() && (drift > kFarDrift || ++framesSinceFar_ > kFarLifeFrames);
    if (isUseless || isDue) beginNextFar(items, view.eye, sun);
    if (isUseless || isDue || !farWaiting_.empty())
        drawNextFar(view, isUseless ? INT_MAX : kFarTrianglesPerFrame);
    hasFar_ = true;
}

void ShadowMaps::beginNextFar(const std::vector<Selection::Item>& items, Vec3 centre, Quat sun) {
    Map& next = far_[1 - shownFar_];
    begin(next, centre, kFarReach, sun);
    farWaiting_.clear();
    for (const Selection::Item& item : items) {
        if (item.renderer->rigidMesh() && castsShadow(item, kSmallestFarCaster) &&
            next.volume.touches(item.bounds)) {
            farWaiting_.emplace_back(item.renderer);
        }
    }
}

void ShadowMaps::drawNextFar(const View& view, int triangleBudget) {
    // A draw call counts for this many triangles, so that small meshes do not all come in one frame.
    constexpr int kLeastCost = 400;
    casters_.clear();
    while (triangleBudget > 0 && !farWaiting_.empty()) {
        Renderer* renderer = farWaiting_.back().get();
        farWaiting_.pop_back();
        // One switched off since the map was begun would leave its shadow there for the map's life.
        if (!renderer || !renderer->isRunning() || !renderer->rigidMesh() || !renderer->sharedMaterial)
            continue;
        casters_.push_back({renderer, renderer->sharedMaterial.get(), renderer->bounds(), 0});
        triangleBudget -= std::max(renderer->rigidMesh()->triangleCount(), kLeastCost);
    }
    drawCasters(far_[1 - shownFar_], view);
    if (farWaiting_.empty()) {
        shownFar_ = 1 - shownFar_;
        framesSinceFar_ = 0;
    }
}

void ShadowMaps::resize(int size) {
    const std::array maps{&near_, &far_[0], &far_[1]};
    size_ = size;
    layers_.reset();
    glBindTexture(GL_TEXTURE_2D_ARRAY, layers_.get());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, kLayers);
    gl::setFilters(GL_LINEAR, GL_LINEAR, GL_TEXTURE_2D_ARRAY);
    gl::setWrap(GL_CLAMP_TO_EDGE, GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (Map* map : maps) {
        glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer.get());
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, layers_.get(), 0, map->layer);
        map->sun.reset();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer.get());
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, layers_.get(), 0, kStillLayer);
    still_.sun.reset();
}

Vec3 ShadowMaps::snapped(Vec3 centre, float reach, Quat sun) const {
    const float texel = reach / static_cast<float>(size_);
    return glm::round(inverted(sun) * centre / texel) * texel;
}

void ShadowMaps::place(Map& map, Vec3 snappedCentre, float reach, Quat sun) {
    const float half = reach / 2;
    map.worldToClip = glm::orthoLH_NO(-half, half, -half, half, -kDepthReach, kDepthReach) *
                      composeMatrix(-snappedCentre, inverted(sun));
    map.volume = Frustum(map.worldToClip);
    map.sun = sun;
}

void ShadowMaps::begin(Map& map, Vec3 centre, float reach, Quat sun) {
    // Moved by whole texels only, the shadows' edges do not crawl.
    place(map, snapped(centre, reach, sun), reach, sun);
    map.centre = centre;
    device_.aimAt(map.framebuffer.get(), squareOf(size_));
    device_.clearDepth();
}

void ShadowMaps::drawCasters(Map& map, const View& view, std::optional<Rect> texels) {
    for (Selection::Item& caster : casters_) {
        if (!hasHoles(*caster.material)) caster.material = &plainCaster_;
    }
    list_.build(casters_, view);
    device_.aimAt(map.framebuffer.get(), squareOf(size_));
    if (texels) device_.clipTo(*texels);
    device_.beginPass({.worldToClip = map.worldToClip});
    device_.setDepthBias(kDepthBias);
    device_.load(list_);
    for (const DrawList::Batch& batch : list_.batches()) {
        device_.setState(batch.material->state, batch.insideOut);
        device_.use(glsl::kShadowCaster, batch.material->shader().features() & Shader::kCutout,
                    *batch.material);
        device_.draw(batch);
    }
}

void ShadowMaps::bind(PassUniforms& uniforms) {
    if (!hasNear_) return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(TextureUnit::Shadows));
    glBindTexture(GL_TEXTURE_2D_ARRAY, layers_.get());
    uniforms.worldToShadow = kClipToTexture * near_.worldToClip;
    if (!hasFar_) return;
    // Both maps look the same way, so one's coordinates are the other's, scaled and moved.
    const Map& far = far_[shownFar_];
    const Mat4 nearToFar = kClipToTexture * far.worldToClip * glm::inverse(uniforms.worldToShadow);
    uniforms.farShadowScale = Vec4(nearToFar[0][0]);
    uniforms.farShadowOffset = {nearToFar[3].x, nearToFar[3].y, far.layer, nearToFar[3].z - kFarDepthSlack};
}

bool ShadowMaps::mayFallOn(const Bounds& bounds) const {
    return coverEverything() || (hasNear_ && near_.volume.touches(bounds));
}

}  // namespace adeda::render
