#pragma once

#include <string>

namespace adeda::bake {

struct Options {
    std::string sourceFolder;
    std::string outputFolder;
    bool everything = false;  ///< also the recipes whose sources have not changed
};

/// Runs the recipes that are due, each in a process of its own, and writes the index. Says what went wrong.
bool run(const Options& options);

}  // namespace adeda::bake
