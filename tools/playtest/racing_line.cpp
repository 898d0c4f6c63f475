/*
 * Turns a race's waypoints into evenly spaced points on a closed loop and answers questions about
 * places along it. The constructor gathers, rounds and resamples the waypoints, then files the
 * points in a grid of ground cells, which placeOf searches outwards. Direction and curvature are
 * built on pointAt, which wraps the distance and interpolates; it needs a line that has points,
 * whereas placeOf gives 0 for an empty one.
 */
#include "tools/playtest/racing_line.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/lists.h"
#include "races/race_handler.h"

namespace adeda {

namespace {

constexpr float kSpacing = 2;
constexpr int kRoundings = 4;
constexpr float kCurvatureReach = 12;
constexpr float kCell = 32;  // m across a cell of the grid that finds the nearest point

std::pair<int, int> cellOf(Vec3 position) {
    return {floorToInt(position.x / kCell), floorToInt(position.z / kCell)};
}

// The unsigned cast keeps a negative row from spreading its sign bits over the column, so (1, -1)
// and (2, -1) get different keys.
std::int64_t keyOf(int x, int z) {
    return static_cast<std::int64_t>(x) << 32 | static_cast<std::uint32_t>(z);
}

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
    // Each pass doubles the points, so ten waypoints become 160.
    for (int pass = 0; pass < kRoundings; ++pass) loop = rounded(loop);

    float due = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3 next = loop[(i + 1) % loop.size()];
        const float leg = distance(loop[i], next);
        // `due` is how far into this leg the next point falls, and what is left over carries on:
        // with two legs of 3 m, points fall at 0 and 2 m of the first and at 1 m of the second. A
        // leg of no length adds no point, so `due / leg` never divides by zero.
        for (; due < leg; due += kSpacing) points_.push_back(lerp(loop[i], next, due / leg));
        due -= leg;
    }
    for (int i = 0; i < countOf(points_); ++i) {
        const auto [x, z] = cellOf(points_[i]);
        cells_[keyOf(x, z)].push_back(i);
        lowestCell_ = {std::min(lowestCell_.first, x), std::min(lowestCell_.second, z)};
        highestCell_ = {std::max(highestCell_.first, x), std::max(highestCell_.second, z)};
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
    // The two samples are 24 m apart, so a quarter turn between them gives 1.571 / 24 = 0.065, a
    // radius of about 15 m.
    const float turn = signedAngle(rightAt(metres - kCurvatureReach), rightAt(metres + kCurvatureReach), kUp);
    return turn * kDegToRad / (2 * kCurvatureReach);
}

float RacingLine::placeOf(Vec3 position) const {
    if (points_.empty()) return 0;
    // Ring after ring of cells round the position's own, until no point further out could be nearer.
    const auto [x, z] = cellOf(position);
    const int lastRing = std::max(
        {x - lowestCell_.first, highestCell_.first - x, z - lowestCell_.second, highestCell_.second - z, 0});
    int nearest = -1;
    float nearestSquared = 0;
    for (int ring = 0; ring <= lastRing; ++ring) {
        for (int column = x - ring; column <= x + ring; ++column) {
            // Inner columns visit just the first and last row of the ring, as the rows between
            // belong to smaller rings.
            const int step = std::abs(column - x) == ring ? 1 : 2 * ring;
            for (int row = z - ring; row <= z + ring; row += std::max(step, 1)) {
                const auto cell = cells_.find(keyOf(column, row));
                if (cell == cells_.end()) continue;
                for (const int i : cell->second) {
                    const float squared = lengthSquared(points_[i] - position);
                    if (nearest < 0 || squared < nearestSquared ||
                        (squared == nearestSquared && i < nearest)) {
                        nearest = i;
                        nearestSquared = squared;
                    }
                }
            }
        }
        // Cells of the next ring are at least `ring` whole cells away. A point 40 m off does not
        // end the search at ring 1, which vouches for 32 m, but does at ring 2, which vouches for
        // 64.
        if (nearest >= 0 && nearestSquared <= square(static_cast<float>(ring) * kCell)) break;
    }
    const float place = kSpacing * static_cast<float>(nearest);
    // Slides from the nearest point along the line's level direction, so places between points
    // come out too. The result is not wrapped: just before point 0 it is negative.
    return place + dot(position - points_[nearest], cross(rightAt(place), kUp));
}

float RacingLine::distanceAhead(float from, float to) const {
    // On a loop of 1000 m, from 990 to 10 gives repeat(-480, 1000) - 500 = 20, the shorter way
    // round.
    return repeat(to - from + length() / 2, length()) - length() / 2;
}

}  // namespace adeda
