/*
 * Parses a script into labelled steps and runs them in order on a session. The whole script is
 * parsed before its first step runs, so a mistake on the last line stops it before the game has
 * moved. Failures leave with the line's number and text in front, and those of a running step also
 * carry the state of the game.
 */
#include <cstdio>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

#include "engine/base/handle.h"
#include "engine/base/text.h"
#include "tools/playtest/session.h"
#include "tools/playtest/state.h"
#include "tools/playtest/steps.h"

namespace adeda::playtest {
namespace {

struct Line {
    std::string label;
    Step step;
    bool needsGame;
};

/// Double quotes make one word of several, or of none.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A # starts a comment only where a word would begin; inside a word it is kept.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

std::vector<Line> parse(const std::string& script) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& source : text::split(script, '\n')) {
        // Blank and comment lines are counted too, so the number matches the script's own.
        const std::string label = fmt::format("line {} ({})", ++number, text::trimmed(source));
        const std::vector<std::string> words = wordsOf(source);
        try {
            if (!words.empty()) lines.push_back({label, makeStep(words), words.front() != "pref"});
        } catch (const BadScript& error) {
            throw BadScript(label + ": " + error.what());
        }
    }
    return lines;
}

}  // namespace

void Session::play(const std::string& script) {
    for (const Line& line : parse(script)) {
        // `pref` does not boot the game, so preferences set at the top of a script are stored
        // before the first frame runs.
        if (line.needsGame) boot();
        try {
            line.step(*this);
        } catch (const StepFailure& failure) {
            throw StepFailure(line.label + ": " + failure.what() + '\n' + describeState());
        } catch (const MissingObject&) {
            throw StepFailure(line.label + ": the game lacks an object for it\n" + describeState());
        }
        std::fflush(stdout);
    }
}

}  // namespace adeda::playtest
