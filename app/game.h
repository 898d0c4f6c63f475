#pragma once

#include "app/desktop_controls.h"
#include "engine/runtime/runtime.h"

namespace adeda {

/// The game on its engine, as both `adeda` and `playtest` run it. Its first frame loads the first scene.
class Game {
public:
    explicit Game(Runtime::Options options);

    void runFrame(double seconds);
    Runtime& runtime() { return runtime_; }

private:
    Runtime runtime_;
    DesktopControls controls_;
    bool started_ = false;
};

}  // namespace adeda
