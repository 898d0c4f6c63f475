#pragma once

#include <climits>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace adeda {

class RaceHandler;

/// The middle of a race's road as a smooth loop, the way a driver who has learnt the course sees it. A place
/// on it is a distance in metres, which wraps.
class RacingLine {
public:
    RacingLine() = default;
    explicit RacingLine(const RaceHandler& race);

    bool empty() const { return points_.empty(); }
    float length() const;
    Vec3 pointAt(float metres) const;
    Vec3 rightAt(float metres) const;
    /// One over the radius; positive to the right.
    float curvatureAt(float metres) const;
    /// The place nearest to a position.
    float placeOf(Vec3 position) const;
    /// How far right of the line a position lies, given its place.
    float offsetOf(Vec3 position, float place) const {
        return dot(position - pointAt(place), rightAt(place));
    }
    /// Negative when `to` is behind.
    float distanceAhead(float from, float to) const;

private:
    std::vector<Vec3> points_;  ///< evenly spaced
    /// The points in each square of the ground, by column and row.
    std::unordered_map<std::int64_t, std::vector<int>> cells_;
    std::pair<int, int> lowestCell_{INT_MAX, INT_MAX};
    std::pair<int, int> highestCell_{INT_MIN, INT_MIN};
};

}  // namespace adeda
