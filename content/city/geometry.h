// The geometry that the city's plan is written in. X is east and Z is north; a Vec2 is (x, z).
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace adeda::content {

inline Vec2 onMap(Vec3 position) {
    return {position.x, position.z};
}
inline Vec3 atHeight(Vec2 point, float y) {
    return {point.x, y, point.y};
}

/// A place and the way it faces.
struct Pose {
    Vec3 position;
    Vec3 forward = kForward;  ///< unit length; it climbs with the road

    /// Level, whatever the slope.
    Vec3 right() const { return normalized(cross(kUp, forward)); }
    /// Degrees clockwise from north.
    float yaw() const { return std::atan2(forward.x, forward.z) * kRadToDeg; }
    Quat rotation() const { return lookRotation(forward); }
    Vec3 beside(float metresRight) const { return position + right() * metresRight; }
    Pose reversed() const { return {position, -forward}; }
};

/// A line of short straight pieces. A station is a distance along it, measured on the map.
class Polyline {
public:
    struct Nearest {
        float station = 0;
        float distance = INFINITY;  ///< on the map
    };

    Polyline() = default;
    /// A closed line does not repeat its first point.
    Polyline(std::vector<Vec3> points, bool closed);

    const std::vector<Vec3>& points() const { return points_; }
    float stationOf(size_t point) const { return stations_[point]; }
    bool closed() const { return closed_; }
    float length() const { return stations_.empty() ? 0 : stations_.back(); }
    const Bounds& bounds() const { return bounds_; }

    /// Stations wrap on a closed line and stop at the ends of an open one.
    Vec3 pointAt(float station) const;
    Pose poseAt(float station) const;
    /// One over the radius of the bend; positive to the right.
    float curvatureAt(float station) const;
    Nearest nearest(Vec2 point) const;

    /// The same line with its points evenly spaced, at most `spacing` apart, from `firstStation` on.
    Polyline resampled(float spacing, float firstStation = 0) const;
    Polyline shifted(float metresRight) const;
    /// A closed line keeps its first point.
    Polyline reversed() const;

private:
    std::vector<Vec3> points_;
    std::vector<float> stations_;  ///< of each point, and of the first one again when closed
    Bounds bounds_;
    bool closed_ = false;
};

/// The length of handle that makes a cubic curve between two poses follow a circle.
float handleReach(const Pose& from, const Pose& to);
/// `segments` + 1 points of a curve that leaves `from` and reaches `to` the way each faces, as round as it
/// can be.
std::vector<Vec3> curveBetween(const Pose& from, const Pose& to, int segments);

/// A rectangle of ground. Its own Z axis is its front: for a building lot, the side towards the street.
struct Footprint {
    Vec3 centre;    ///< on the ground
    Vec2 size;      ///< across the front, and from back to front
    float yaw = 0;  ///< degrees clockwise from north

    Vec3 forward() const { return {std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad)}; }
    Vec3 right() const { return cross(kUp, forward()); }
    Quat rotation() const { return fromEuler(0, yaw, 0); }
    /// The world position of a point given from the centre, in the rectangle's own axes.
    Vec3 at(float x, float z) const { return centre + right() * x + forward() * z; }
    /// Clockwise seen from above, from the back left.
    std::array<Vec3, 4> corners() const;
    Footprint grown(float margin) const { return {centre, size + 2 * margin, yaw}; }
    /// Zero inside.
    float distanceTo(Vec2 point) const;
    bool overlaps(const Footprint& other) const;
};

}  // namespace adeda::content
