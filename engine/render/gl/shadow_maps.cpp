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
constexpr float kSmallestNearCaster = 0.6f;
constexpr float kSmallestFarCaster = 14;  // larger than any vehicle, which would leave its shadow behind
constexpr float kFarDrift = 30;           // of the camera from the centre, at which the next far map is begun
constexpr float kFarJump = 160;           // at which it cannot wait

/// The near map's centre lies this share of its reach ahead of the camera.
constexpr float kNearLead = 0.33f;
/// Scenery comes and goes even while the camera stands still.
constexpr int kFarLifeFrames = 180;
constexpr int kFarTrianglesPerFrame = 4000;
constexpr float kDepthBias = 1.6f;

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
    const Vec3 centre = view.eye + view.forward * (quality.nearShadowReach * kNearLead);
    begin(near_, quality.nearShadowSize, centre, quality.nearShadowReach, sun);
    casters_.clear();
    for (const Selection::Item& item : items) {
        if (near_.volume.touches(item.bounds) && castsShadow(item, kSmallestNearCaster)) casters_.push_back(item);
    }
    drawCasters(near_, view);
    features_ = kNearShadow;
}

void ShadowMaps::updateFar(const std::vector<Selection::Item>& items, const View& view, Quat sun,
                           const Quality& quality) {
    const Map& shown = far_[shownFar_];
    const float drift = distance(shown.centre, view.eye);
    const bool isUseless = shown.size != quality.farShadowSize || shown.sun != sun || drift > kFarJump;
    const bool isDue = farWaiting_.empty() && (drift > kFarDrift || ++framesSinceFar_ > kFarLifeFrames);
    if (isUseless || isDue) beginNextFar(items, view.eye, sun, quality.farShadowSize);
    if (isUseless || isDue || !farWaiting_.empty()) drawNextFar(view, isUseless ? INT_MAX : kFarTrianglesPerFrame);
    features_ |= kFarShadow;
}

void ShadowMaps::beginNextFar(const std::vector<Selection::Item>& items, Vec3 centre, Quat sun, int size) {
    Map& next = far_[1 - shownFar_];
    begin(next, size, centre, kFarReach, sun);
    farWaiting_.clear();
    for (const Selection::Item& item : items) {
        if (item.renderer->rigidMesh() && castsShadow(item, kSmallestFarCaster) && next.volume.touches(item.bounds)) {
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
        if (!renderer || !renderer->rigidMesh() || !renderer->sharedMaterial) continue;
        casters_.push_back({renderer, renderer->sharedMaterial.get(), renderer->bounds(), 0});
        triangleBudget -= std::max(renderer->rigidMesh()->triangleCount(), kLeastCost);
    }
    drawCasters(far_[1 - shownFar_], view);
    if (farWaiting_.empty()) {
        shownFar_ = 1 - shownFar_;
        framesSinceFar_ = 0;
    }
}

void ShadowMaps::begin(Map& map, int size, Vec3 centre, float reach, Quat sun) {
    if (map.size != size) {
        map.depth.reset();
        device_.bind(TextureUnit::Main, map.depth.get());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        gl::setFilters(GL_LINEAR, GL_LINEAR);
        gl::setWrap(GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth.get(), 0);
        map.size = size;
    }
    // Moved by whole texels only, the shadows' edges do not crawl.
    const float texel = reach / static_cast<float>(size);
    const Vec3 snapped = glm::round(inverted(sun) * centre / texel) * texel;
    const float half = reach / 2;
    map.worldToClip =
        glm::orthoLH_NO(-half, half, -half, half, -kDepthReach, kDepthReach) * composeMatrix(-snapped, inverted(sun));
    map.volume = Frustum(map.worldToClip);
    map.centre = centre;
    map.sun = sun;
    device_.aimAt(map.framebuffer.get(), squareOf(size));
    device_.clearDepth();
}

void ShadowMaps::drawCasters(Map& map, const View& view) {
    for (Selection::Item& caster : casters_) {
        if (!hasHoles(*caster.material)) caster.material = &plainCaster_;
    }
    list_.build(casters_, view);
    device_.aimAt(map.framebuffer.get(), squareOf(map.size));
    device_.beginPass({.worldToClip = map.worldToClip});
    device_.setDepthBias(kDepthBias);
    device_.load(list_);
    for (const DrawList::Batch& batch : list_.batches()) {
        device_.setState(batch.material->state, batch.insideOut);
        device_.use(glsl::kShadowCaster, batch.material->shader().features() & Shader::kCutout, *batch.material);
        device_.draw(batch);
    }
}

void ShadowMaps::bind(PassUniforms& uniforms) {
    if (!features_) return;
    uniforms.worldToShadow = kClipToTexture * near_.worldToClip;
    device_.bind(TextureUnit::NearShadow, near_.depth.get());
    if (!(features_ & kFarShadow)) return;
    // Both maps look the same way, so one's coordinates are the other's, scaled and moved.
    Map& far = far_[shownFar_];
    const Mat4 nearToFar = kClipToTexture * far.worldToClip * glm::inverse(uniforms.worldToShadow);
    uniforms.farShadowScale = {nearToFar[0][0], nearToFar[1][1], nearToFar[2][2], 0};
    uniforms.farShadowOffset = nearToFar[3];
    device_.bind(TextureUnit::FarShadow, far.depth.get());
}

Features ShadowMaps::featuresFor(const Bounds& bounds) const {
    return features_ && near_.volume.touches(bounds) ? features_ : features_ & kFarShadow;
}

}  // namespace adeda::render
