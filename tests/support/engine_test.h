#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace adeda {

/// A running engine with an empty scene and a temporary data folder.
class EngineTest : public testing::Test {
protected:
    // Nothing is held down from the test before.
    explicit EngineTest(const Runtime::Options& options = {}) : runtime(options) {
        input::feed::releaseAll();
    }

    void runFrames(int count) {
        while (count-- > 0) runtime.runFrame();
    }
    void runFor(double seconds) { runtime.runFor(seconds); }

    /// A new root object with one component.
    template <class T>
    static Handle<T> spawn(const std::string& name = "object") {
        return scene::create(name)->add<T>();
    }

    /// How many log lines so far contain the text.
    int timesLogged(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            logLines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> logLines;
    log::Listener listener{[this](const log::Entry& entry) { logLines.push_back(entry.text); }};
    Runtime runtime;
};

}  // namespace adeda
