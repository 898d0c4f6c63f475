/*
 * Times a frame over many objects of which few have a frame callback, and the copying and
 * destroying of a small hierarchy. Part carries stored fields and no callback, while Counter is
 * the one that does work in a frame.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace adeda {
namespace {

class Part final : public Component {
public:
    Handle<SceneObject> neighbour;
    Vec3 offset;

    void storedFields(Fields& f) override { f(neighbour, offset); }
};

class Counter final : public Component {
public:
    void onFrame() override { benchmark::DoNotOptimize(++frames_); }

private:
    int frames_ = 0;
};

void frameOfTwentyThousandObjects(benchmark::State& state) {
    Runtime runtime({});
    for (int i = 0; i < 20000; ++i) {
        const Handle<SceneObject> object = scene::create("object");
        object->add<Part>();
        if (i % 40 == 0) object->add<Counter>();
    }
    runtime.runFor(1);
    for (auto _ : state) runtime.runFrame();
    // Read after the warm-up and the timed frames, so that what they allocated first is not
    // counted as growth.
    const std::size_t heapBefore = mallinfo2().uordblks;
    runtime.runFor(10);
    state.counters["heapGrowth"] = static_cast<double>(mallinfo2().uordblks - heapBefore);
}
BENCHMARK(frameOfTwentyThousandObjects)->Unit(benchmark::kMillisecond);

void copyOfFiftyObjects(benchmark::State& state) {
    Runtime runtime({});
    const Handle<SceneObject> original = scene::create("original");
    // Starting at 1 makes 49 children, fifty objects with the root. Each part refers back to the
    // root, so a copy has references within the hierarchy to deal with.
    for (int i = 1; i < 50; ++i) original->addChild("part")->add<Part>()->neighbour = original;
    for (auto _ : state) {
        destroyNow(instantiate(original));
        runtime.runFrame();
    }
}
BENCHMARK(copyOfFiftyObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adeda
