/*
 * Times single physics steps in a large, mostly resting world, and labels the result with a hash
 * of the final state.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"
#include "tests/support/physics_scenes.h"

namespace adeda {
namespace {

using namespace testing_ground;

// Six cars circle in clearings between 2,400 buildings and 600 sleeping crates, on ground of 80,000
// triangles. One iteration is a frame of exactly one step.
void PhysicsStepInACity(benchmark::State& state) {
    constexpr int kRows = 60, kColumns = 50;
    constexpr float kSpacing = 20, kClearing = 45;
    Runtime runtime({});
    for (int tile = 0; tile < 100; ++tile) {
        addSheet({120 * float(tile % 10), 0, 120 * float(tile / 10)}, {120, 0, 0}, {0, 0, 120}, 20);
    }
    for (int i = 0; i < kRows * kColumns; ++i) {
        Vec3 site(10 + kSpacing * float(i % kColumns), 0.5f, 10 + kSpacing * float(i / kColumns) * 0.9f);
        // Rows stand 18 apart, and those past 500 move on by 90 to open the strip around z = 545
        // where the cars start: row 27 stays at 496, row 28 goes from 514 to 604.
        if (site.z > 500) site.z += 2 * kClearing;
        i % 5 == 0 ? void(addBody(site)) : void(addBlock(site, {12, 30, 12}));
    }
    for (int i = 0; i < 6; ++i) {
        const Handle<CarController> car = addCar({100 + 150 * float(i), 0, 500 + kClearing});
        car->throttleInput = 0.5f;
        car->steerInput = 1;
    }
    runtime.runFor(5);
    for (auto _ : state) runtime.runFrame(time::kPhysicsStep);
    state.SetLabel(fmt::format("{} awake, hash {:016x}", physics::awakeBodyCount(), physics::stateHash()));
}
// The count is fixed so that each run ends after the same number of steps, which makes the hashes
// comparable.
BENCHMARK(PhysicsStepInACity)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adeda
