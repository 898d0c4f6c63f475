#include "tools/playtest/racing_line.h"

#include "engine/base/lists.h"
#include "races/race_handler.h"

namespace adeda {

namespace {

constexpr float kSpacing = 2;
constexpr int kRoundings = 4;
constexpr float kCurvatureReach = 12;

/// Cuts every corner of a closed outline.
std::vector<Vec3> rounded(const std::vector<Vec3>& loop) {
    std::vector<Vec3> result;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3& next = loop[(i + 1) % loop.size()];
        result.push_back(lerp(loop[i], next, 0.25f));
        result.push_back(lerp(loop[i], next, 0.75f));
    }
    return result;
}

}  // namespace

RacingLine::RacingLine(const RaceHandler& race) {
    std::vector<Vec3> loop;
    for (int id = 0; id < race.highestWaypointIndex(); ++id) {
        const auto point = race.getClosestWaypoint(kZero, id, 0, RaceWaypoint::WaypointLocation::loc_center);
        if (point) loop.push_back(point->object().position());
    }
    for (int pass = 0; pass < kRoundings; ++pass) loop = rounded(loop);

    float due = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3 next = loop[(i + 1) % loop.size()];
        const float leg = distance(loop[i], next);
        for (; due < leg; due += kSpacing) points_.push_back(lerp(loop[i], next, due / leg));
        due -= leg;
    }
}

float RacingLine::length() const {
    return kSpacing * static_cast<float>(points_.size());
}

Vec3 RacingLine::pointAt(float metres) const {
    const float along = repeat(metres, length()) / kSpacing;
    const int index = floorToInt(along);
    return lerp(points_[index % countOf(points_)], points_[(index + 1) % countOf(points_)], along - index);
}

Vec3 RacingLine::rightAt(float metres) const {
    return normalized(cross(kUp, pointAt(metres + kSpacing) - pointAt(metres - kSpacing)));
}

float RacingLine::curvatureAt(float metres) const {
    const float turn = signedAngle(rightAt(metres - kCurvatureReach), rightAt(metres + kCurvatureReach), kUp);
    return turn * kDegToRad / (2 * kCurvatureReach);
}

float RacingLine::placeOf(Vec3 position) const {
    const auto nearest = std::ranges::min_element(
        points_, {}, [&](const Vec3& point) { return lengthSquared(point - position); });
    const float place = kSpacing * static_cast<float>(nearest - points_.begin());
    return place + dot(position - *nearest, cross(rightAt(place), kUp));
}

float RacingLine::distanceAhead(float from, float to) const {
    return repeat(to - from + length() / 2, length()) - length() / 2;
}

}  // namespace adeda
