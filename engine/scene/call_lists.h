// Private to the engine's scene layer.
#pragma once

#include "engine/scene/component.h"

namespace adeda {

/// The running components that want each call, in the order in which they were enabled.
class CallLists {
public:
    static void add(Component& component);
    static void remove(Component& component);

    /// Makes the first-frame calls that are due, then this call. What is enabled meanwhile waits for the
    /// next.
    static void run(Call call);

private:
    static void runFirstFrames();
    static void closeGaps(int call);
};

}  // namespace adeda
