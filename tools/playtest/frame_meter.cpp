/*
 * Gathers frame times and render counts until take hands them out with percentiles and memory
 * figures, and starts afresh. addFrame reads the time step and render stats as they stand, so it
 * belongs right after the frame it measures.
 */
#include "tools/playtest/frame_meter.h"

#include <fstream>

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/render/render.h"
#include "engine/scene/scene.h"

namespace adeda::playtest {
namespace {

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages, hence the page size. If it cannot be read, the result is 0.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives kilobytes here. This is the peak of the whole process, so take does not reset
    // it.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

std::string FrameFigures::toJson() const {
    // Doubled braces are literal ones to fmt, and the arguments must keep the order of the keys.
    return fmt::format(
        R"({{"frames":{},"gameSeconds":{:.3f},"wallSeconds":{:.3f},"medianMs":{:.3f},"p99Ms":{:.3f},)"
        R"("maxMs":{:.3f},"maxDrawCalls":{},"maxTriangles":{},"rssMb":{:.1f},"peakRssMb":{:.1f},)"
        R"("cityLoadMs":{:.1f}}})",
        frames, gameSeconds, wallSeconds, medianMs, p99Ms, maxMs, maxDrawCalls, maxTriangles, rssMb,
        peakRssMb, cityLoadMs);
}

void FrameMeter::addFrame(double wallSeconds) {
    milliseconds_.push_back(static_cast<float>(wallSeconds * 1000));
    ++running_.frames;
    running_.gameSeconds += time::delta();
    running_.wallSeconds += wallSeconds;
    running_.maxDrawCalls = std::max(running_.maxDrawCalls, render::stats().drawCalls);
    running_.maxTriangles = std::max(running_.maxTriangles, render::stats().triangles);
}

FrameFigures FrameMeter::take() {
    FrameFigures figures = std::exchange(running_, {});
    std::vector<float> sorted = std::exchange(milliseconds_, {});
    std::ranges::sort(sorted);
    if (!sorted.empty()) {
        figures.medianMs = sorted[sorted.size() / 2];
        // Integer division keeps the index below the size: 200 frames give element 198, a single
        // frame element 0.
        figures.p99Ms = sorted[sorted.size() * 99 / 100];
        figures.maxMs = sorted.back();
    }
    figures.rssMb = residentMegabytes();
    figures.peakRssMb = peakResidentMegabytes();
    figures.cityLoadMs = scene::currentIndex() > 0 ? scene::lastLoadMilliseconds() : 0;
    return figures;
}

}  // namespace adeda::playtest
