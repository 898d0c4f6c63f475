/*
 * Changes scenes through a single pending request. Asking for a scene only records its name and
 * slice size; advanceLoad then opens the reader, reads one slice per call and swaps the scenes
 * once all is read. The status object is shared with the caller, who can follow progress there
 * after the request itself is gone.
 */
#include "engine/scene/scene_loader.h"

#include <chrono>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/storage.h"

namespace adeda::scene {
namespace {

// Slices are measured in bytes rather than time, so that a load takes the same frames on every run.
constexpr std::size_t kBytesPerFrame = 1 << 20;

struct Request {
    std::string name;
    std::size_t bytesPerFrame;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::unique_ptr<storage::TreeReader> reader;
};

std::optional<Request> request;
std::string current;
double loadMilliseconds = 0;

// An unknown name returns a status that is already done and leaves a pending load alone. A known
// one replaces the pending load, whose status is marked done too.
std::shared_ptr<const SceneLoad> begin(std::string_view name, std::size_t bytesPerFrame) {
    if (!holds(resources::sceneNames(), name)) {
        log::error("There is no scene \"{}\"", name);
        return std::make_shared<SceneLoad>(SceneLoad{1, true});
    }
    abandonLoad();
    loadMilliseconds = 0;
    request = Request{std::string(name), bytesPerFrame};
    return request->status;
}

void swapScenes() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): called on a pending request
    const Request finished = std::move(*request);
    request.reset();
    Lifecycle::destroyScene();
    current = finished.name;
    time::markSceneLoad();
    Lifecycle::admitAll(finished.reader->roots());
    finished.status->isDone = true;
}

}  // namespace

void advanceLoad() {
    if (!request) return;
    const auto started = std::chrono::steady_clock::now();
    if (!request->reader) request->reader = storage::openScene(request->name);
    const bool whole = request->reader->readSome(request->bytesPerFrame);
    // Must come before the swap, which empties the request.
    request->status->progress = request->reader->progress();
    if (whole) swapScenes();
    loadMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void abandonLoad() {
    if (!request) return;
    if (request->reader) {
        for (const Handle<SceneObject> root : request->reader->roots()) destroyNow(root);
    }
    request->status->isDone = true;
    request.reset();
}

void load(std::string_view name) {
    // With no limit on the slice, one call of advanceLoad can read it all.
    begin(name, SIZE_MAX);
}

void load(int index) {
    load(elementOrEmpty(resources::sceneNames(), index));
}

std::shared_ptr<const SceneLoad> loadInBackground(std::string_view name) {
    return begin(name, kBytesPerFrame);
}

const std::string& currentName() {
    return current;
}

int currentIndex() {
    return std::max(0, indexOf(resources::sceneNames(), current));
}

double lastLoadMilliseconds() {
    return loadMilliseconds;
}

}  // namespace adeda::scene
