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
    begin(near_, centre, reach, sun);
    // A caster matters only if its shadow may fall where the camera looks.
    const Frustum seen(view.viewToClip * view.worldToView);
    const Vec3 along = sun * kForward;
    const float perMetreDown = 1 / std::max(-along.y, kLowestSun);
    casters_.clear();
    for (const Selection::Item& item : items) {
        if (!near_.volume.touches(item.bounds) || !castsShadow(item, kSmallestNearCaster)) continue;
        Bounds shadow = item.bounds;
        const float fall = (item.bounds.max.y - item.bounds.min.y + kDeepestFall) * perMetreDown;
        shadow.add(Bounds{item.bounds.min + along * fall, item.bounds.max + along * fall});
        if (seen.touches(shadow)) casters_.push_back(item);
    }
    drawCasters(near_, view);
    hasNear_ = true;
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
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, maps.size());
    gl::setFilters(GL_LINEAR, GL_LINEAR, GL_TEXTURE_2D_ARRAY);
    gl::setWrap(GL_CLAMP_TO_EDGE, GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (Map* map : maps) {
        glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer.get());
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, layers_.get(), 0, map->layer);
        map->sun.reset();
    }
}

void ShadowMaps::begin(Map& map, Vec3 centre, float reach, Quat sun) {
    // Moved by whole texels only, the shadows' edges do not crawl.
    const float texel = reach / static_cast<float>(size_);
    const Vec3 snapped = glm::round(inverted(sun) * centre / texel) * texel;
    const float half = reach / 2;
    map.worldToClip = glm::orthoLH_NO(-half, half, -half, half, -kDepthReach, kDepthReach) *
                      composeMatrix(-snapped, inverted(sun));
    map.volume = Frustum(map.worldToClip);
    map.centre = centre;
    map.sun = sun;
    device_.aimAt(map.framebuffer.get(), squareOf(size_));
    device_.clearDepth();
}

void ShadowMaps::drawCasters(Map& map, const View& view) {
    for (Selection::Item& caster : casters_) {
        if (!hasHoles(*caster.material)) caster.material = &plainCaster_;
    }
    list_.build(casters_, view);
    device_.aimAt(map.framebuffer.get(), squareOf(size_));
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
