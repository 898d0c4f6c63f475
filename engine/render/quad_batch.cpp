/*
 * Sorts quads into runs of one style, each a draw call, without changing what ends up on top.
 * `add` boxes the corners, drops what the clip hides entirely, and appends to the run that
 * `runFor` finds or opens.
 */
#include "engine/render/quad_batch.h"

#include <array>

namespace adeda {
namespace {

Rect areaOf(std::span<const QuadVertex> corners) {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const QuadVertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Rectangles that only share an edge do not overlap, so neighbours never force a new run.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void QuadBatch::add(std::span<const QuadVertex> corners, const QuadStyle& style) {
    // Corners that do not complete a quad are dropped: of 7, the first 4 stay.
    corners = corners.first(corners.size() / 4 * 4);
    if (corners.empty()) return;
    const Rect area = areaOf(corners);
    if (style.clip && !overlap(area, *style.clip)) return;
    Run& run = runFor(style, area);
    run.corners.insert(run.corners.end(), corners.begin(), corners.end());
    run.areas.push_back(area);
}

void QuadBatch::addRect(const Rect& area, Color color, const QuadStyle& style, const Rect& uv) {
    const auto corner = [&](float across, float up) {
        return QuadVertex{{area.x + area.width * across, area.y + area.height * up},
                          {uv.x + uv.width * across, uv.y + uv.height * up},
                          color};
    };
    add(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, style);
}

QuadBatch::Run& QuadBatch::runFor(const QuadStyle& style, const Rect& area) {
    // The earliest run that it can reach leaves the most room for what comes on top of it.
    Run* earliest = nullptr;
    // Walks back from the newest run and stops at the first that the area overlaps, since going
    // beneath it would change the picture. The style is tested first because joining the
    // overlapped run itself is fine: its quads keep their order.
    for (std::size_t i = runCount_; i-- > 0;) {
        if (runs_[i].style == style) earliest = &runs_[i];
        if (std::ranges::any_of(runs_[i].areas, [&area](const Rect& other) { return overlap(area, other); }))
            break;
    }
    if (earliest) return *earliest;

    if (runCount_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[runCount_++];
    run.style = style;
    run.corners.clear();
    run.areas.clear();
    return run;
}

}  // namespace adeda
