#pragma once

#include <functional>
#include <vector>

#include "content/city/city_plan.h"
#include "content/races/race_table.h"

namespace adeda::content {

/// A course as one race runs it: which way round, from where, and what lies along it. Every position on it is
/// a station, in metres from the start line.
class Track {
public:
    /// A stretch that turns one way.
    struct Bend {
        float entry = 0;
        float exit = 0;
        float side = 0;    ///< +1 for a right turn, -1 for a left one
        float radius = 0;  ///< at its tightest
    };

    /// The grid reaches this far behind the start line.
    static constexpr float kGridLength = 34;
    /// A ramp's lip is its station. The road is straight for this far before and after it.
    static constexpr float kRampRunUp = 30;
    static constexpr float kRampLanding = 70;

    Track(const CityPlan& plan, int raceNumber);

    const CityPlan& plan;
    const int number;
    const RaceEntry& entry;
    const Course& course;
    const Polyline line;

    std::vector<float> gates;  ///< of waypoint ids 0 to H - 1
    std::vector<Bend> bends;
    std::vector<float> ramps;

    Pose at(float station) const { return line.poseAt(station); }
    /// From the centre line to the kerb.
    float halfWidthAt(float station) const;
    /// The skyway has barriers of its own, and no room beside them.
    bool isOnSkyway(float station) const;
    bool isInTunnel(float station) const;
    bool isNearSideStreet(float station, float metres) const;
    bool isNearRamp(float station) const;
    /// The shorter way round.
    float gap(float a, float b) const;
    /// Up to `count` stations that suit, spread round the lap.
    std::vector<float> spread(int count, float firstShare, const std::function<bool(float)>& suits) const;

private:
    const Street* streetAt(float station) const;
    void placeGates();
    void findBends();
    void placeRamps();
};

/// Stations from `from` to `to`, both included, at most `spacing` apart.
std::vector<float> stations(float from, float to, float spacing);
/// The greatest curvature, either way, between two stations.
float sharpest(const Polyline& line, float from, float to);
/// From the lowest point to the highest between two stations.
float rise(const Polyline& line, float from, float to);

}  // namespace adeda::content
