/*
 * Reads the command line into bake::Options, hands them to bake::run and turns the outcome into an
 * exit code: 0 when run returns true, 1 when it returns false or throws.
 */
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "tools/bake/bakery.h"

int main(int argc, char** argv) {
    using namespace adeda;
    bake::Options options{.sourceFolder = ".", .outputFolder = Runtime::defaultBakedFolder()};
    bool verbose = false;
    CLI::App command("Makes the game's data from the recipes in content/.", "bake");
    command.add_option("--source", options.sourceFolder, "The repository, to tell what has changed")
        ->check(CLI::ExistingDirectory);
    command.add_option("--out", options.outputFolder, "Where the data goes");
    command.add_flag("--all", options.everything, "Also redo what has not changed");
    command.add_flag("--log", verbose, "Print every log line, and errors with their callers");
    // On a bad argument or --help this macro returns from main itself, so nothing below runs.
    CLI11_PARSE(command, argc, argv);

    if (verbose) log::setConsoleLevel(log::Level::Info);
    try {
        return bake::run(options) ? 0 : 1;
    } catch (const std::exception& error) {
        log::error(error.what());
        return 1;
    }
}
