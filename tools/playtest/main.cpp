/*
 * Fills the session's options from the command line, reads the whole script and plays it. The exit
 * code tells the caller how it went: 0 for success, 2 for a bad script, 1 for another
 * std::exception, or parseCommandLine's own code when that ends the program early.
 */
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/command_line.h"
#include "tools/playtest/session.h"

namespace {

std::string readScript(const std::string& path) {
    const bool isStandardInput = path.empty() || path == "-";
    std::ifstream file(path);
    // Standard input is ruled out first, because opening an empty path fails too.
    if (!isStandardInput && !file) throw adeda::playtest::BadScript(path + " cannot be read");
    return {std::istreambuf_iterator<char>(isStandardInput ? std::cin : file), {}};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace adeda;
    playtest::Session::Options options;
    std::string scriptPath;
    bool noRender = false;
    CLI::App command(
        "Plays a script on the real game, without a display or a sound card. See docs/playtest.md.",
        "playtest");
    addGameOptions(command, options.runtime);
    command.add_option("--seed", options.runtime.seed, "Decides the random draws and the wall clock (1)");
    command.add_option("--fps", options.fps, "Frames in a second of virtual time (60)")
        ->check(CLI::Range(1, 1000));
    command.add_flag("--no-render", noRender, "Draw nothing; all else runs");
    command.add_flag("--shots-only", options.drawsOnlyShots,
                     "Draw one extra frame for each shot, and no others");
    command.add_option("script", scriptPath, "The script; standard input without one");
    if (const auto exitCode = parseCommandLine(command, argc, argv)) return *exitCode;
    // Set after the parse, which is what fills noRender.
    options.runtime.display = noRender ? Runtime::Display::None : Runtime::Display::Offscreen;

    try {
        // Read before the session is built, so an unreadable script ends the program without
        // starting one.
        const std::string script = readScript(scriptPath);
        playtest::Session session(options);
        session.play(script);
        session.boot();
        return 0;
    } catch (const playtest::BadScript& error) {
        std::cerr << "bad script: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "failed: " << error.what() << '\n';
        return 1;
    }
}
