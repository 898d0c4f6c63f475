#pragma once

#include <string>
#include <vector>

namespace adeda::playtest {

struct FrameFigures {
    int frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    int maxDrawCalls = 0;
    int maxTriangles = 0;
    double rssMb = 0;
    double peakRssMb = 0;
    double cityLoadMs = 0;

    std::string toJson() const;
};

/// What frames cost on this machine.
class FrameMeter {
public:
    void addFrame(double wallSeconds);
    /// Of the frames since the last call.
    FrameFigures take();

private:
    FrameFigures running_;
    std::vector<float> milliseconds_;
};

}  // namespace adeda::playtest
