/*
 * Measures and reshapes lines and rectangles on the map. A line keeps a running distance, its
 * station, for each point, and lookups search those stations to find the piece they fall on;
 * headings, bends and the reshaped copies are built on that lookup. Stations and rectangle tests
 * ignore height, while the points keep theirs. The reshaping methods return new lines and leave
 * the original as it was.
 */
#include "content/city/geometry.h"

namespace adeda::content {
namespace {

constexpr float kTangentReach = 1.5f;  // m each way
constexpr float kCurvatureReach = 6;   // m each way

/// Half the rectangle's extent along a direction.
float reachAlong(const Footprint& area, Vec3 axis) {
    // The axis must have unit length. A 10 by 4 m area at yaw 0 reaches (0.6 * 10 + 0.8 * 4) / 2 =
    // 4.6 m along (0.6, 0, 0.8).
    return (std::abs(dot(area.right(), axis)) * area.size.x +
            std::abs(dot(area.forward(), axis)) * area.size.y) /
           2;
}

}  // namespace

Polyline::Polyline(std::vector<Vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {
    if (points_.empty()) return;
    stations_.push_back(0);
    // A closed line gets one station more than it has points, for the piece back to the start: a
    // 10 m square has 0, 10, 20, 30 and 40.
    for (size_t i = 1; i < points_.size() + (closed ? 1 : 0); ++i)
        stations_.push_back(stations_.back() +
                            distance(onMap(points_[i - 1]), onMap(points_[i % points_.size()])));
    for (const Vec3& point : points_) bounds_.add(point);
}

Vec3 Polyline::pointAt(float station) const {
    if (points_.size() < 2) return points_.empty() ? kZero : points_.front();
    station = closed_ ? repeat(station, length()) : clamp(station, 0, length());
    // Leaving the first and last stations out of the search keeps `next` between 1 and the last
    // index, even at the very end of the line. On that square, station 35 gives 4, which wraps to
    // point 0.
    const size_t next =
        std::upper_bound(stations_.begin() + 1, stations_.end() - 1, station) - stations_.begin();
    return lerp(points_[next - 1], points_[next % points_.size()],
                inverseLerp(stations_[next - 1], stations_[next], station));
}

Pose Polyline::poseAt(float station) const {
    // Without this, a station well past an end would have both samples below stop at the same
    // point and leave no direction.
    if (!closed_) station = clamp(station, 0, length());
    return {pointAt(station),
            normalized(pointAt(station + kTangentReach) - pointAt(station - kTangentReach))};
}

float Polyline::curvatureAt(float station) const {
    // The signed difference copes with headings on either side of 180 degrees. A turn of 12
    // degrees over the 12 m gives about 0.0175, a radius of 57 m.
    const float turn =
        deltaAngle(poseAt(station - kCurvatureReach).yaw(), poseAt(station + kCurvatureReach).yaw());
    return turn * kDegToRad / (2 * kCurvatureReach);
}

Polyline::Nearest Polyline::nearest(Vec2 point) const {
    Nearest best;
    for (size_t i = 0; i + 1 < stations_.size(); ++i) {
        const Vec2 start = onMap(points_[i]);
        const Vec2 piece = onMap(points_[(i + 1) % points_.size()]) - start;
        // The floor on the divisor lets a piece of no length count as its start point instead of
        // dividing by zero.
        const float share = clamp01(dot(point - start, piece) / std::max(dot(piece, piece), 1e-6f));
        const float gap = distance(point, start + piece * share);
        if (gap < best.distance) best = {lerp(stations_[i], stations_[i + 1], share), gap};
    }
    return best;
}

Polyline Polyline::resampled(float spacing, float firstStation) const {
    const float span = closed_ ? length() : length() - firstStation;
    // Rounding up keeps the spacing within the limit: 100 m at 30 m makes four pieces of 25 m. A
    // closed line then has four points and an open one five, as it needs both ends.
    const int pieces = std::max(1, int(std::ceil(span / spacing)));
    const int count = pieces + (closed_ ? 0 : 1);
    std::vector<Vec3> even;
    even.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) even.push_back(pointAt(firstStation + span * i / pieces));
    return {std::move(even), closed_};
}

Polyline Polyline::shifted(float metresRight) const {
    std::vector<Vec3> moved;
    for (size_t i = 0; i < points_.size(); ++i) moved.push_back(poseAt(stations_[i]).beside(metresRight));
    return {std::move(moved), closed_};
}

Polyline Polyline::reversed() const {
    std::vector<Vec3> backwards = points_;
    // Closed, A B C D becomes A D C B.
    if (!backwards.empty()) std::reverse(backwards.begin() + (closed_ ? 1 : 0), backwards.end());
    return {std::move(backwards), closed_};
}

float handleReach(const Pose& from, const Pose& to) {
    const float turn = angleBetween(from.forward, to.forward) * kDegToRad;
    // Going straight on, the handle is a third of the distance. For a quarter turn of 10 m radius
    // the distance is 14.14 m and the handle 5.52 m.
    return distance(from.position, to.position) / (3 * square(std::cos(turn / 4)));
}

std::vector<Vec3> curveBetween(const Pose& from, const Pose& to, int segments) {
    const float reach = handleReach(from, to);
    const Vec3 first = from.position + from.forward * reach;
    const Vec3 second = to.position - to.forward * reach;
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments;
        const float u = 1 - t;
        points.push_back(from.position * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) +
                         to.position * (t * t * t));
    }
    return points;
}

std::array<Vec3, 4> Footprint::corners() const {
    const Vec2 half = size / 2.0f;
    return {at(-half.x, -half.y), at(-half.x, half.y), at(half.x, half.y), at(half.x, -half.y)};
}

float Footprint::distanceTo(Vec2 point) const {
    const Vec2 offset = point - onMap(centre);
    const Vec2 ahead = onMap(forward());
    // The point in the rectangle's own axes, right then forward. For a 10 by 4 m area, (8, 5) lies
    // 3 m beyond both edges, so the result is 4.24 m.
    const Vec2 local{offset.x * ahead.y - offset.y * ahead.x, dot(offset, ahead)};
    return glm::length(glm::max(glm::abs(local) - size / 2.0f, Vec2{}));
}

bool Footprint::overlaps(const Footprint& other) const {
    const Vec3 offset = flattened(other.centre - centre);
    if (glm::length(offset) > (glm::length(size) + glm::length(other.size)) / 2) return false;
    // Two rectangles are apart if a gap shows along any of their four edge directions. Edges that
    // just touch count as apart.
    for (const Vec3& axis : {right(), forward(), other.right(), other.forward()})
        if (std::abs(dot(offset, axis)) >= reachAlong(*this, axis) + reachAlong(other, axis)) return false;
    return true;
}

}  // namespace adeda::content
