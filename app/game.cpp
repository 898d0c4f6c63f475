/*
 * Completes the options before the runtime is built from them, then runs each frame in a fixed
 * order: first scene if not yet loaded, controls, runtime.
 */
#include "app/game.h"

#include <utility>

#include "engine/scene/scene.h"

namespace adeda {
namespace {

Runtime::Options completed(Runtime::Options options) {
    options.title = "Adeda Rush";
    if (options.bakedFolder.empty()) options.bakedFolder = Runtime::defaultBakedFolder();
    return options;
}

}  // namespace

Game::Game(Runtime::Options options) : runtime_(completed(std::move(options))) {}

void Game::runFrame(double seconds) {
    if (!std::exchange(started_, true)) scene::load(0);
    controls_.update();
    runtime_.runFrame(seconds);
}

}  // namespace adeda
