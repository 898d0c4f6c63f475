/*
 * Sets up the engine's parts in order, steps them frame by frame and takes them down again. The
 * constructor prepares baked data, screen and window, then the data folder and preferences, and
 * installs the facilities last. The destructor shuts the loop down first, while the services are
 * still up.
 */
#include "engine/runtime/runtime.h"

#include <filesystem>

#include "engine/adkit/ads.h"
#include "engine/animation/animated.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/tracker.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/scene/loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/uikit/ui_root.h"

namespace adeda {

Runtime::Runtime(const Options& options) {
    if (!options.bakedFolder.empty()) resources::mount(options.bakedFolder);
    screen::setSize(options.width, options.height);
    if (options.display != Display::None) {
        // Made before the temporary folder, so a failure here leaves no folder behind: the
        // destructor does not run when the constructor throws.
        window_ = std::make_unique<Window>(Window::Options{options.title, options.width, options.height,
                                                           options.fullscreen,
                                                           options.display == Display::Offscreen});
    }
    if (options.dataFolder.empty()) {
        temporaryFolder_ = files::makeTemporaryFolder();
        if (temporaryFolder_.empty()) {
            log::warning("There is no folder for saved games (no temporary folder), so progress is not kept");
        }
    }
    application::setDataFolder(options.dataFolder.empty() ? temporaryFolder_ : options.dataFolder);
    application::setStartTime(options.startTime);
    // Uses the data folder, so it must come after setDataFolder().
    prefs::open(application::dataFolder());
    random::seed(options.seed);
    installFacilities(options);
}

void Runtime::installFacilities(const Options& options) {
    loop::addSystem(loop::Stage::Input, [] { input::feed::beginFrame(time::unscaledDelta()); });
    animation::install();
    physics::install();
    http::install();
    Tracker::install();
    Ad::install();
    audio::install(options.soundCard);
    render::install();
    // Without a window, rendering is installed but not started.
    if (window_) render::start();
    uikit::install();
}

Runtime::~Runtime() {
    // Objects save as they are destroyed, so this must precede prefs::close().
    loop::shutDown();
    // The window is a member and goes after this body, so it still exists when rendering stops.
    render::stop();
    Tracker::dispatchAll();
    http::shutDown();
    audio::shutDown();
    resources::unmount();
    prefs::close();
    // Names only a folder made by the constructor; one given in the options is kept.
    files::removeFolder(temporaryFolder_);
}

void Runtime::runFrame(double seconds) {
    loop::runFrame(seconds);
    if (window_) window_->present();
}

void Runtime::runFor(double seconds) {
    // Rounded to whole frames: 0.5 s runs 30, 0.01 s runs 1 and 0.004 s runs none.
    for (int frames = roundToInt(seconds * 60); frames > 0; --frames) runFrame();
}

std::string Runtime::defaultBakedFolder() {
    std::error_code error;
    // Linux's link to the running program: /opt/game/bin/game gives /opt/game/data. If it cannot
    // be read, the path is empty and the result is the relative "data".
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "data";
}

}  // namespace adeda
