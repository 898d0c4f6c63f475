#include "app/game.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"

namespace adeda {
namespace {

Runtime::Options completed(Runtime::Options options) {
    options.title = "Adeda Rush";
    if (options.bakedFolder.empty()) options.bakedFolder = Runtime::defaultBakedFolder();
    return options;
}

// The game takes tilt steering for granted.
void chooseFirstSteering() {
    if (input::hasAccelerometer() || prefs::has("usingAccelerometer")) return;
    prefs::setInt("usingAccelerometer", 0);
    prefs::save();
}

}  // namespace

Game::Game(Runtime::Options options) : runtime_(completed(std::move(options))) {}

void Game::runFrame(double seconds) {
    if (!std::exchange(started_, true)) {
        chooseFirstSteering();
        scene::load(0);
    }
    controls_.update();
    runtime_.runFrame(seconds);
}

}  // namespace adeda
