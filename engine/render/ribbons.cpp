/*
 * Builds ribbons through rows of points: a line's are given, a trail's follow its object. A
 * trail's `points_` and `ages_` run from head to tail and must grow and shrink together. `advance`
 * keeps them up to date once a step, and `buildRibbon` turns either kind into pairs of vertices
 * for each view.
 */
#include "engine/render/ribbons.h"

#include "engine/render/geometry.h"
#include "engine/render/view.h"

namespace adeda {
namespace {

constexpr float kPointSpacing = 0.25f;  // m
/// A longer step in one frame, in metres, is a jump to somewhere else, and starts the trail afresh.
constexpr float kLongestStep = 20;

std::vector<TrailRenderer*> runningTrails;

}  // namespace

ADEDA_COMPONENT(LineRenderer);
ADEDA_COMPONENT(TrailRenderer);

Bounds RibbonRenderer::boundsAround(std::span<const Vec3> points) const {
    if (points.size() < 2) return {};
    Bounds box;
    for (const Vec3& point : points) box.add(point);
    const float reach = std::max(startWidth, endWidth) / 2;
    return {box.min - reach, box.max + reach};
}

void RibbonRenderer::buildRibbon(std::span<const Vec3> points, const render::View& view,
                                 render::Geometry& geometry) const {
    float whole = 0;
    for (std::size_t i = 1; i < points.size(); ++i) whole += distance(points[i - 1], points[i]);
    // Fewer than two points, or points all in one place, have no length to divide by below.
    if (whole <= 0) return;

    float covered = 0;
    Vec3 side = view.right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& before = points[i == 0 ? 0 : i - 1];
        const Vec3& after = points[std::min(i + 1, points.size() - 1)];
        const Vec3 across = normalized(cross(after - before, liesFlat ? kUp : view.toViewer(points[i])));
        // Neighbours that coincide give no direction, so the ribbon keeps the side it had at the
        // point before.
        if (across != kZero) side = across;
        covered += distance(before, points[i]);
        // The share is by length, not by count: points at 0, 1 and 4 m get 0, 0.25 and 1.
        const float along = covered / whole;
        const Vec3 toEdge = side * (lerp(startWidth, endWidth, along) / 2);
        const Color32 color = lerp(startColor, endColor, along);
        geometry.vertices.emplace_back(points[i] - toEdge, kUp, color, Vec2{along, 0});
        geometry.vertices.emplace_back(points[i] + toEdge, kUp, color, Vec2{along, 1});
        if (i > 0) geometry.joinLastPairs();
    }
}

void LineRenderer::buildGeometry(const render::View& view, render::Geometry& geometry) const {
    buildRibbon(points, view, geometry);
}

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    runningTrails.push_back(this);
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    std::erase(runningTrails, this);
    // Otherwise a trail enabled again elsewhere could be joined to its old points.
    points_.clear();
    ages_.clear();
}

void TrailRenderer::buildGeometry(const render::View& view, render::Geometry& geometry) const {
    buildRibbon(points_, view, geometry);
}

void TrailRenderer::advanceAll(float seconds) {
    for (TrailRenderer* trail : runningTrails) trail->advance(seconds);
}

void TrailRenderer::advance(float seconds) {
    const Vec3 head = object().position();
    if (!points_.empty() && distance(points_.front(), head) > kLongestStep) {
        points_.clear();
        ages_.clear();
    }
    for (float& age : ages_) age += seconds;

    // The first point follows the object until it is far enough from the second to be left behind.
    if (points_.size() < 2 || distance(points_[0], points_[1]) >= kPointSpacing) {
        // The new point starts on the object, and the former first one stays where the last step
        // left it. An empty trail always gets a point here, which the lines below rely on.
        points_.insert(points_.begin(), head);
        ages_.insert(ages_.begin(), 0);
    }
    points_.front() = head;
    ages_.front() = 0;

    // The tail goes only once the point before it is too old as well. With `time` 1 and ages 0,
    // 0.6, 1.1 and 1.3, the last is dropped and 1.1 stays, as the far end of the piece that is
    // partly visible.
    while (points_.size() > 2 && ages_[ages_.size() - 2] >= time) {
        points_.pop_back();
        ages_.pop_back();
    }
    // The tail slides along its last piece, so that the length does not flicker.
    if (const std::size_t last = points_.size() - 1; last > 0 && ages_[last] > time) {
        // With ages 0.6 and 1.1 and `time` 1, the tail moves to 0.8 of the way from the point
        // before it.
        points_[last] =
            lerp(points_[last - 1], points_[last], inverseLerp(ages_[last - 1], ages_[last], time));
        // The age has to match the new place, or the next step would shorten the piece by too
        // much.
        ages_[last] = time;
    }
}

}  // namespace adeda
