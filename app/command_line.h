/*
 * Turns the command line into runtime options and application settings. addGameOptions binds the
 * options to the caller's Runtime::Options and to the shared settings, so both must still be alive
 * when parseCommandLine runs the parse and writes through them.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/runtime.h"

namespace adeda {

/// "WxH" and nothing more.
inline bool readSize(std::string_view text, int& width, int& height) {
    const char* end = text.data() + text.size();
    const auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    // The end is tested before the character is read, because a string_view need not have anything
    // readable there. "1280" stops here, while "1280x" fails below for want of digits.
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return false;
    const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    return heightError == std::errc() && afterHeight == end;
}

/// The options that `adeda` and `playtest` share.
inline void addGameOptions(CLI::App& command, Runtime::Options& options) {
    const auto setSize = [&options](const std::string& size) {
        // from_chars accepts a minus sign, so readSize lets "-5x720" through and this range turns
        // it away.
        const auto fits = [](int side) { return side >= 64 && side <= 8192; };
        if (!readSize(size, options.width, options.height) || !fits(options.width) || !fits(options.height)) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        }
    };
    application::Settings& settings = application::settings();
    command.add_option("--data-dir", options.dataFolder, "Folder for saves and caches")->type_name("DIR");
    command.add_option_function<std::string>("--size", setSize, "Size of the picture (1280x720)")
        ->type_name("WxH");
    command.add_option("--feed-url", settings.feedUrl, "Server of the cross-promotion feed")
        ->type_name("URL");
    command.add_option("--ads-url", settings.adsUrl, "Ads server")->type_name("URL");
    command.add_option("--analytics-url", settings.analyticsUrl, "Analytics collector")->type_name("URL");
    command.add_flag_callback(
        "--log", [] { log::setConsoleLevel(log::Level::Info); }, "Print every log line");
}

/// The exit code when the program is to stop here: 0 after --help, 2 for a bad command line.
inline std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a ParseError too, with exit code 0. exit prints the help or the
        // message, and its various other codes all become 2.
        return command.exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace adeda
