// What the HUD's map adds to a frame of free play in the baked city, drawn at 1280 x 720. Frames with and
// without the map alternate, so that the traffic, the light and the driving are much the same for both.
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "tools/playtest/session.h"
#include "ui/minimap/minimap_camera.h"

namespace adeda {
namespace {

double timedFrame(playtest::Session& session) {
    const auto started = std::chrono::steady_clock::now();
    session.frame();
    render::finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

/// The HUD's disc with its markers, and the keeper of the markers.
std::vector<Handle<SceneObject>> mapParts() {
    std::vector<Handle<SceneObject>> parts;
    for (const char* name : {"minimap", "minimap_manager"}) {
        if (const Handle<SceneObject> part = scene::find(name)) parts.push_back(part);
    }
    return parts;
}

void show(const std::vector<Handle<SceneObject>>& parts, bool shown) {
    for (const Handle<SceneObject>& part : parts) part->setActive(shown);
}

void freePlayFrameWithTheMap(benchmark::State& state) {
    playtest::Session::Options options;
    options.runtime.display = Runtime::Display::Offscreen;
    playtest::Session session(options);
    session.play(
        "tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 2\n"
        "place 330 0.5 596 90\nwait 1");
    const std::vector<Handle<SceneObject>> parts = mapParts();
    if (parts.size() != 2 || !MinimapCamera::Instance || !MinimapCamera::Instance->object().activeSelf()) {
        state.SkipWithError("the map is not showing");
        return;
    }
    double with = 0, without = 0;
    for (auto _ : state) {
        show(parts, false);
        without += timedFrame(session);
        show(parts, true);
        with += timedFrame(session);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["withMapMs"] = with / frames;
    state.counters["withoutMapMs"] = without / frames;
    state.counters["mapMs"] = (with - without) / frames;
}
BENCHMARK(freePlayFrameWithTheMap)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adeda
