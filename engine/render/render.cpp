/*
 * Carries out the drawing part of each frame. `drawFrame` moves particles and trails on, takes the
 * cameras in order with their listeners' calls, and then has the painters fill one batch;
 * `drawGui` lays the GUI's quads over that. The backend exists only between `start` and `stop`,
 * and without it the listeners are still called. The quality, fog and texture settings are plain
 * state that can be set at any time.
 */
#include "engine/render/render.h"

#include <span>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/backend.h"
#include "engine/render/gui.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_batch.h"
#include "engine/render/ribbons.h"
#include "engine/render/texture.h"
#include "engine/scene/loop.h"

namespace adeda::render {
namespace {

std::unique_ptr<Backend> backend;
std::vector<std::function<void(QuadBatch&)>> painters;
bool isSuspended = false;
/// The camera whose after-calls are running, while the device is still aimed at its picture.
const Camera* drawnCamera = nullptr;
bool fogIsOn = true;
int currentQuality = 0;
int currentTextureLimit = 0;

bool drawsThisFrame() {
    return backend && !isSuspended;
}

// Each listener must also be a `Component`: the cast to a reference throws if it is not.
void notify(Camera& camera, void (CameraListener::*call)(Camera&)) {
    camera.object().forEach<CameraListener>([&](CameraListener& listener) {
        if (dynamic_cast<Component&>(listener).isRunning()) (listener.*call)(camera);
    });
}

/// Whether a camera drawn after this one clears every pixel that this one would draw, as a full-screen menu's
/// over the garage's does. Its calls before and after drawing still come.
bool isCovered(const Camera& camera, std::span<const Handle<Camera>> later) {
    const Rect area = camera.pixelRect();
    return std::ranges::any_of(later, [&](const Handle<Camera>& over) {
        // An earlier camera's listeners may have destroyed or disabled a later one, so each is
        // checked anew.
        if (!over || !over->isRunning() || over->targetTexture != camera.targetTexture) return false;
        if (over->clear != Camera::Clear::Sky && over->clear != Camera::Clear::Color) return false;
        const Rect cover = over->pixelRect();
        // A cover of 1920 by 1080 at the origin hides a camera on the left half of that screen,
        // but not the other way round.
        return cover.x <= area.x && cover.y <= area.y && cover.x + cover.width >= area.x + area.width &&
               cover.y + cover.height >= area.y + area.height;
    });
}

// The handle is tested again at each stage, because a listener may destroy or disable the camera.
void runCamera(Handle<Camera> camera, std::span<const Handle<Camera>> later) {
    const auto isRunning = [camera] { return camera && camera->isRunning(); };
    if (isRunning()) notify(*camera, &CameraListener::onBeforeRender);
    // Decided after the before-calls, so that what they change, such as the camera's rectangle,
    // counts in this frame.
    const bool draws = isRunning() && drawsThisFrame() && !isCovered(*camera, later);
    if (draws) backend->drawCamera(*camera);
    drawnCamera = draws ? camera.get() : nullptr;
    // Asks only that the camera still exists: one that a before-call switched off still gets its
    // after-call.
    if (camera) notify(*camera, &CameraListener::onAfterRender);
    drawnCamera = nullptr;
}

void paintOverCameras() {
    // Static, so that its runs keep their memory from frame to frame.
    static QuadBatch batch;
    batch.clear();
    for (const auto& paint : painters) guarded([&] { paint(batch); });
    backend->drawOverlay(batch);
}

void drawFrame() {
    if (backend) {
        ParticleSystem::advanceAll(time::delta());
        TrailRenderer::advanceAll(time::delta());
    }
    if (drawsThisFrame()) backend->beginFrame(kQualities[currentQuality]);
    // A list of its own, so that listeners that add or remove cameras do not upset the loop.
    const std::vector<Handle<Camera>> cameras = Camera::all();
    for (std::size_t i = 0; i < cameras.size(); ++i) runCamera(cameras[i], std::span(cameras).subspan(i + 1));
    if (drawsThisFrame()) paintOverCameras();
}

void drawGui() {
    if (drawsThisFrame()) backend->drawOverlay(gui::quads());
    // Cleared even when nothing is drawn, or the quads of undrawn frames would pile up.
    gui::quads().clear();
}

}  // namespace

void install() {
    loop::addSystem(loop::Stage::Draw, drawFrame);
    loop::addSystem(loop::Stage::Overlay, drawGui);
}

void start() {
    if (!backend) backend = std::make_unique<Backend>();
}

// Painters go too, so they have to be added again after a later `start`.
void stop() {
    backend.reset();
    painters.clear();
}

bool isDrawing() {
    return backend != nullptr;
}

void setSuspended(bool suspended) {
    isSuspended = suspended;
}

void finish() {
    // Without a backend there may be no current context to call OpenGL in.
    if (backend) glFinish();
}

FrameStats stats() {
    return backend ? backend->stats() : FrameStats{};
}

Ref<Texture> captureScreen() {
    Ref<Texture> picture =
        backend ? backend->captureScreen() : makeAsset<Texture>(screen::width(), screen::height(), kBlack);
    picture->mipmaps = false;
    return picture;
}

void drawFullScreenQuad(const Material& material) {
    // A camera that was not drawn has no picture to cover: the device is aimed at another camera's.
    if (drawsThisFrame() && drawnCamera) backend->drawFullScreenQuad(material);
}

void addPainter(std::function<void(QuadBatch&)> paint) {
    painters.push_back(std::move(paint));
}

bool fog() {
    return fogIsOn;
}

void setFog(bool on) {
    fogIsOn = on;
}

int qualityLevel() {
    return currentQuality;
}

// Keeps the index into `kQualities` valid: with three levels, 5 becomes 2 and -1 becomes 0.
void setQualityLevel(int level) {
    currentQuality = std::clamp(level, 0, static_cast<int>(kQualities.size()) - 1);
}

int textureLimit() {
    return currentTextureLimit;
}

void setTextureLimit(int halvings) {
    currentTextureLimit = std::max(halvings, 0);
}

}  // namespace adeda::render
