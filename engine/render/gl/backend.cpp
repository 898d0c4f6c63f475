/*
 * Draws a frame through the device: cameras with their shadows and reflections, then flat quads on
 * top. beginFrame fixes the quality and the one camera that may have far shadows, and the later
 * calls read both. drawCamera gathers items_ once, and the shadow maps, the mirrors and the scene
 * pass all work from that list. flatGeometry_ is scratch space that each flat draw clears and
 * fills again.
 */
#include "engine/render/gl/backend.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/planar_mirror.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace adeda::render {
namespace {

const Air kPlainAir;
const Vec3 kToPlainSun = normalized(Vec3{-0.6f, 0.65f, -0.45f});
constexpr Color kPlainSunColor{0.58f, 0.53f, 0.42f};
/// A camera that sees no farther than this, in metres, makes do with the near shadow map.
constexpr float kFarShadowsFrom = 150;

/// The last perspective camera on the screen is the one that the player looks through.
Handle<Camera> topmostFarSightedCamera() {
    // Stays empty if no camera qualifies, and then none gets far shadows.
    Handle<Camera> topmost;
    for (const Handle<Camera>& camera : Camera::all()) {
        if (!camera->orthographic && !camera->targetTexture && camera->farClip > kFarShadowsFrom)
            topmost = camera;
    }
    return topmost;
}

Features featuresOf(const QuadStyle& style) {
    if (!style.texture) return 0;
    return style.distanceField ? kDistanceField : kTextured;
}

}  // namespace

void Backend::beginFrame(const Quality& quality) {
    quality_ = quality;
    device_.beginFrame();
    screen_.beginFrame(quality.smoothEdges);
    cameraWithFarShadows_ = quality.farShadows ? topmostFarSightedCamera() : nullptr;
}

void Backend::drawCamera(const Camera& camera) {
    const Shot shot = shotOf(camera);
    selectionOf(camera).gather(items_);
    drawShadows(camera, shot.view);
    // Each reflection aims the device at its own picture, so the mirrors come before the camera's
    // target is set.
    for (PlanarMirror* mirror : PlanarMirror::running()) drawReflection(*mirror, camera, shot);

    device_.aimAt(camera.targetTexture ? device_.framebufferOf(*camera.targetTexture) : screen_.forCamera(),
                  shot.area);
    const bool keepsPicture = camera.clear == Camera::Clear::Depth || camera.clear == Camera::Clear::Nothing;
    // An orthographic camera that asks for a sky has hasSky false, so it gets the background
    // colour instead.
    if (!keepsPicture && !shot.hasSky) device_.clearColor(camera.backgroundColor);
    if (camera.clear != Camera::Clear::Nothing) device_.clearDepth();
    if (!camera.orthographic) {
        // The rehearsal's draws go through the same counters. Putting the numbers back keeps them
        // out of the statistics, while shadows and reflections drawn earlier still count.
        const FrameStats ofThePicture = device_.stats;
        scenePass_.rehearse(shot);
        device_.stats = ofThePicture;
    }
    scenePass_.draw(shot, items_);
}

Shot Backend::shotOf(const Camera& camera) const {
    const Handle<Light> sun = Light::forLayers(camera.cullingMask);
    const Handle<Atmosphere> atmosphere = Atmosphere::forLayers(camera.cullingMask);
    // The shot keeps a pointer to this air, so the fallback is an object that outlives the call.
    const Air& air = atmosphere ? atmosphere->air : kPlainAir;
    return {.view = View(camera),
            .area = camera.pixelRect(),
            .layers = camera.cullingMask,
            .air = &air,
            .toSun = sun ? -sun->object().forward() : kToPlainSun,
            .sunColor = sun ? sun->color.shaded(sun->intensity) : kPlainSunColor,
            .fogEnd = fog() && !camera.orthographic ? std::min(air.fogEnd, camera.farClip) : 0,
            .hasSky = camera.clear == Camera::Clear::Sky && !camera.orthographic};
}

Selection Backend::selectionOf(const Camera& camera) const {
    // For a perspective camera, at a distance of one metre.
    const float metresPerPixel = 2 / (camera.projectionMatrix()[1][1] * camera.pixelRect().height);
    // An orthographic view 10 metres tall on 500 pixels has 0.02 metres to a pixel, at any
    // distance. A perspective view of 90 degrees on 1000 pixels has 0.002 at one metre and so 0.1
    // at fifty, which is why its limit is given per metre.
    const float leastSize = quality_.smallestDrawn * metresPerPixel;
    return {.eye = camera.object().position(),
            .layers = camera.cullingMask,
            .detailReach = quality_.detailReach,
            .leastSize = camera.orthographic ? leastSize : 0,
            .leastSizePerMetre = camera.orthographic ? 0 : leastSize};
}

void Backend::drawShadows(const Camera& camera, const View& view) {
    // Comes before the early returns, so that it also runs for a camera that gets no shadows.
    shadows_.forget();
    const Handle<Light> sun = Light::forLayers(camera.cullingMask);
    if (!sun || sun->shadows == Light::Shadows::None || quality_.shadowMapSize == 0) return;
    if (!camera.drawsShadows || camera.orthographic) return;

    shadows_.drawNear(items_, view, sun->object().rotation(), quality_);
    if (cameraWithFarShadows_.get() == &camera) shadows_.updateFar(items_, view, sun->object().rotation());
}

void Backend::drawReflection(PlanarMirror& mirror, const Camera& camera, const Shot& shot) {
    const Handle<Renderer> surface = mirror.get<Renderer>();
    if (!surface || !surface->sharedMaterial) return;
    // Cleared before the tests below, so a mirror that this camera cannot see does not keep the
    // picture made for another camera. Without a reflection, Device::use drops the mirror feature.
    surface->sharedMaterial->reflection = nullptr;
    const Vec3 planePoint = mirror.object().position();
    const Vec3 planeNormal = mirror.object().up();
    const bool isSeen = surface->isRunning() && (camera.cullingMask & maskOf(mirror.object().layer())) &&
                        dot(shot.view.eye - planePoint, planeNormal) > 0 && camera.sees(surface->bounds()) &&
                        distance(shot.view.eye, planePoint) < mirror.reach;
    if (!mirror.reflecting || !isSeen || camera.orthographic) return;

    const Ref<Texture> picture = mirror.picture();
    Shot mirrored = shot;
    mirrored.view = shot.view.mirrored(planePoint, planeNormal);
    mirrored.area = {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    mirrored.layers &= mirror.reflectedLayers;
    mirroredItems_.clear();
    std::ranges::copy_if(items_, std::back_inserter(mirroredItems_), [&](const Selection::Item& item) {
        // The surface lies between the mirrored eye and the scene, so it would hide what it should
        // reflect. Filtering into a second list leaves items_ whole for the next mirror and for
        // the camera itself.
        return item.renderer != surface.get() && item.distance < mirror.reach &&
               (mirrored.layers & maskOf(item.renderer->object().layer()));
    });

    device_.aimAt(device_.framebufferOf(*picture), mirrored.area);
    device_.clearColor(camera.backgroundColor);
    device_.clearDepth();
    scenePass_.draw(mirrored, mirroredItems_);
    // Handed over only after the draw, so this material does not read the picture while it is
    // being drawn to.
    surface->sharedMaterial->reflection = picture;
}

void Backend::drawFullScreenQuad(const Material& material) {
    if (!material.shader()) return;
    flatGeometry_.clear();
    // With one unit to each side of zero, the corners run from -1 to 1 on both axes.
    flatGeometry_.addSprite(kZero, kRight, kUp, kWhite);
    device_.beginPass({});
    device_.setState(material.state);
    device_.use(glsl::kSurface, 0, material);
    device_.load(flatGeometry_);
    device_.drawLoaded(0, static_cast<int>(flatGeometry_.indices.size()));
}

void Backend::drawOverlay(const QuadBatch& batch) {
    screen_.resolve();
    if (batch.runs().empty()) return;
    flatGeometry_.clear();
    for (const QuadBatch::Run& run : batch.runs()) {
        for (std::size_t quad = 0; quad < run.corners.size(); quad += 4) {
            // The corners of a quad go round its edge, but joinLastPairs expects two pairs side by
            // side. Swapping the last two gives the triangles 0 1 3 and 3 1 2, which share a
            // diagonal.
            for (const std::size_t place : {0, 1, 3, 2}) {
                const QuadVertex& corner = run.corners[quad + place];
                flatGeometry_.vertices.emplace_back(Vec3{corner.position, corner.edge}, kUp, corner.color,
                                                    corner.uv);
            }
            flatGeometry_.joinLastPairs();
        }
    }

    const Rect whole = screen_.area();
    device_.beginPass({.pixelToUnit = {1 / whole.width, 1 / whole.height, 0, 0}});
    device_.load(flatGeometry_);
    int firstIndex = 0;
    for (const QuadBatch::Run& run : batch.runs()) {
        const QuadStyle& style = run.style;
        // The scissor stays as the run before left it, so a run without a clip must set the whole
        // area again.
        device_.clipTo(style.clip.value_or(whole));
        device_.setState({BlendFactor::SrcAlpha,
                          style.additive ? BlendFactor::One : BlendFactor::OneMinusSrcAlpha, Cull::Off,
                          DepthTest::Off, 0});
        if (style.texture) device_.bind(TextureUnit::Main, *style.texture);
        device_.use(glsl::kOverlay, featuresOf(style));
        // Four corners became six indices: 12 corners are 3 quads and 18 indices, so the next run
        // starts 18 further on. Both loops must visit the runs in the same order.
        const int indexCount = static_cast<int>(run.corners.size()) / 4 * 6;
        device_.drawLoaded(firstIndex, indexCount);
        firstIndex += indexCount;
    }
}

Ref<Texture> Backend::captureScreen() {
    screen_.resolve();
    std::vector<Color32> pixels(static_cast<std::size_t>(screen::width()) * screen::height());
    glReadPixels(0, 0, screen::width(), screen::height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending leaves varied alpha behind, and the captured picture is to be opaque.
    for (Color32& pixel : pixels) pixel.a = 255;
    return makeAsset<Texture>(screen::width(), screen::height(), std::move(pixels));
}

}  // namespace adeda::render
