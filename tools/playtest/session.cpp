/*
 * Drives the game frame by frame in virtual time and works its widgets with simulated fingers.
 * Whatever lets time pass ends in frame(), which runs the driver, the game, the meter and the
 * state observer in that order. Waiting is counted in frames, not real seconds, and stops early
 * once the game has quit.
 */
#include "tools/playtest/session.h"

#include <chrono>
#include <thread>

#include "engine/input/input_feed.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/render/render.h"
#include "engine/uikit/ui_query.h"
#include "tools/playtest/state.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda::playtest {
namespace {

constexpr double kLongestWaitForWidget = 30;  // s

// Seeds also shift the starting clock: seed 3 starts 3.000369 s later than seed 0. Seeds that
// differ by a multiple of a million share a start.
Runtime::Options withClockFromSeed(Runtime::Options options) {
    options.startTime += static_cast<double>(options.seed % 1'000'000) * 1.000123;
    return options;
}

// The order matters: "keeps moving" is not tested but is what remains once a widget is showing, on
// screen and uncovered.
std::string whyOutOfReach(const std::string& widget) {
    const auto seen = uikit::locate(widget);
    if (!seen) return "is not showing";
    if (!seen->onScreen) return "is off the screen";
    return seen->uncovered ? "keeps moving" : "is covered";
}

}  // namespace

Session::Session(const Options& options)
    : game_(withClockFromSeed(options.runtime)),
      frameSeconds_(1.0 / options.fps),
      seed_(options.runtime.seed),
      draws_(options.runtime.display != Runtime::Display::None),
      drawsOnlyShots_(options.drawsOnlyShots) {
    render::setSuspended(drawsOnlyShots_);
}

void Session::frame() {
    if (hasEnded()) return;
    // The driver goes first, so that the input it feeds is there for this very frame.
    if (driver) driver();
    const auto started = std::chrono::steady_clock::now();
    game_.runFrame(frameSeconds_);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    meter_.addFrame(took.count());
    observeFrame();
    // Requests take real time while frames may run faster than that. Sleeping for the rest of the
    // frame keeps virtual time from using up a wait before the answer arrives; a frame that took
    // too long does not sleep at all.
    if (http::busy()) std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds_) - took);
}

Ref<Texture> Session::shot() {
    if (drawsOnlyShots_) {
        render::setSuspended(false);
        frame();
        render::setSuspended(true);
    }
    return render::captureScreen();
}

void Session::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Session::waitUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before each frame and once more after the last: 0.5 s at 60 frames a
    // second is 30 frames and up to 31 tests. Zero seconds test once and run no frame.
    for (int frames = roundToInt(seconds / frameSeconds_); !holds(); --frames) {
        if (frames <= 0 || hasEnded()) return false;
        frame();
    }
    return true;
}

void Session::boot() {
    if (time::frameCount() == 0) frame();
}

bool Session::hasEnded() {
    return application::quitRequested();
}

Vec2 Session::reach(const std::string& widget) {
    const auto isWithinReach = [&] {
        const auto seen = uikit::locate(widget);
        // Scrolls only once the widget is still, so a scroll under way is not asked for again.
        if (seen && seen->still && !seen->onScreen) uikit::scrollIntoView(widget);
        return seen && seen->canBeTapped();
    };
    if (!waitUntil(isWithinReach, kLongestWaitForWidget))
        throw StepFailure(widget + ' ' + whyOutOfReach(widget));
    // It may have gone in the frame since.
    const auto seen = uikit::locate(widget);
    if (!seen) throw StepFailure(widget + ' ' + whyOutOfReach(widget));
    return seen->pixel;
}

void Session::press(const std::string& widget) {
    if (fingers_.contains(widget)) return;
    const Vec2 pixel = reach(widget);
    // The finger is recorded only after reach() has succeeded, so a failed press leaves nothing to
    // release. Numbers count up from 1 and are not reused.
    input::feed::fingerDown(fingers_[widget] = ++lastFinger_, pixel);
    frame();
}

void Session::release(const std::string& widget) {
    const auto finger = fingers_.extract(widget);
    if (!finger) throw StepFailure("no finger is on " + widget);
    input::feed::fingerUp(finger.mapped());
    frame();
}

// The press and the release each run a frame, so the game sees the finger down before it goes up.
// If a finger is already on the widget, this just lifts it.
void Session::tap(const std::string& widget) {
    press(widget);
    release(widget);
}

void Session::place(Vec3 position, float yaw) {
    if (!waitUntil([] { return static_cast<bool>(Motorcycle_Controller::playerCar()); }, 1)) {
        throw StepFailure("the player has no vehicle");
    }
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    player->object().setPose(position, fromEuler(0, yaw, 0));
    // The bodies of child objects would otherwise carry their old speed into the new pose.
    for (const Handle<Rigidbody> body : player->object().getAllInChildren<Rigidbody>()) {
        body->setVelocity(kZero);
        body->setAngularVelocity(kZero);
    }
    player->sendToCamera(true);
}

}  // namespace adeda::playtest
