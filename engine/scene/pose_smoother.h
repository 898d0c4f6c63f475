// Private to the engine's scene layer; see smoothing.h.
#pragma once

namespace adeda {

class PoseSmoother {
public:
    static void beforeStep();
    static void afterStep();
    /// Winds each smoothed object back along its latest step, unseen by whatever watches its pose.
    static void showDrawnPoses(float stepFraction);
    static void restorePoses();
};

}  // namespace adeda
