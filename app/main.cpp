/*
 * Sets the defaults, lets the command line override some of them, and plays until the application
 * asks to quit. Each turn of the loop waits on the Pacer, polls the window, reports changes of
 * focus and minimising, and runs a game frame unless the window is minimised. A standard exception
 * thrown while playing is logged and ends the program with 1.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/base/fields.h"
#include "engine/platform/window.h"
#include "engine/scene/loop.h"

namespace adeda {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::milliseconds kNapWhileMinimised{50};

/// Holds the loop to the game's target frame rate, and measures each frame.
class Pacer {
public:
    double waitForNextFrame() {
        if (const int rate = application::targetFrameRate(); rate > 0) {
            // Counting from the deadline, not from now, keeps the sleep's overshoot from adding up.
            const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / rate));
            // After a stall the deadline is pulled up to a quarter period before now, so lost
            // frames are not made up in a burst. At 60 frames a second that is about 4 ms of
            // credit.
            deadline_ = std::max(deadline_ + period, Clock::now() - period / 4);
            std::this_thread::sleep_until(deadline_);
        }
        const Clock::time_point now = Clock::now();
        // The old time goes out as the new one is stored, so the result spans work and sleep
        // alike.
        return Seconds(now - std::exchange(last_, now)).count();
    }

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point deadline_ = last_;
};

void play(const Runtime::Options& options) {
    Game game(options);
    Window::Status known;
    for (Pacer pacer; !application::quitRequested();) {
        // This runs on minimised turns too, so the first frame after restoring gets the time of
        // one turn and not of the whole pause.
        const double seconds = pacer.waitForNextFrame();
        const Window::Status status = game.runtime().window()->pollEvents();
        if (status.focused != known.focused) loop::notifyFocus(status.focused);
        if (status.minimised != known.minimised) loop::notifyPause(status.minimised);
        known = status;
        if (status.minimised) {
            std::this_thread::sleep_for(kNapWhileMinimised);
        } else {
            game.runFrame(seconds);
        }
    }
}

}  // namespace
}  // namespace adeda

int main(int argc, char** argv) {
    using namespace adeda;
    Runtime::Options options{
        .display = Runtime::Display::Window,
        .soundCard = true,
        .seed = std::random_device{}(),
        .startTime = Seconds(std::chrono::system_clock::now().time_since_epoch()).count(),
    };
    CLI::App command("Adeda Rush: an open-world arcade driving game.", "adeda");
    addGameOptions(command, options);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    if (const auto exitCode = parseCommandLine(command, argc, argv)) return *exitCode;
    // Without a folder the runtime saves into a temporary one, which goes at the exit.
    if (options.dataFolder.empty()) options.dataFolder = application::userDataFolder();

    try {
        play(options);
        return 0;
    } catch (const DataError& error) {
        log::error("{}. Run ./play to bake the game's data again.", error.what());
    } catch (const std::exception& error) {
        log::error(error.what());
    }
    return 1;
}
