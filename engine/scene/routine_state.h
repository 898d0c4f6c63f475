// Private to the engine's scene layer.
#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// A started routine. Stopping only marks it: its frame is freed between frames, so it may stop itself.
struct RoutineState {
    RoutineState(Routine started, Component& component)
        : routine(std::move(started)), owner(component), epoch(component.routineEpoch_) {}

    static void resumeDue(bool atFrameEnd);
    static void releaseEnded();

    bool running() const;
    void resume();

    Routine routine;
    Handle<Component> owner;
    std::uint32_t epoch;
    std::int64_t waitingSinceFrame = 0;
    bool stopped = false;
};

}  // namespace adeda
