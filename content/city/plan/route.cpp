/*
 * Walks the finished streets from junction to junction and turns the walk into a closed lap.
 * Route::follow collects legs, each a street and a direction, line() samples them and rounds the
 * junctions between them, and course() moves the start and adds the width and side streets. It
 * reads the stations, heights and mouths that Network::finish sets, so that must have run before.
 */
#include <stdexcept>

#include "content/city/plan/network.h"

namespace adeda::content {
namespace {

constexpr float kPointSpacing = 3;  // m
constexpr int kTurnSegments = 24;

int indexOf(const CityPlan& plan, const Place& place) {
    return int(&plan.junction(place.name) - plan.junctions.data());
}

}  // namespace

Route::Route(const CityPlan& plan, const Place& start) : plan_(plan), junction_(indexOf(plan, start)) {}

Route& Route::follow(std::string_view name, const Place& end, bool forwards) {
    // Moves at least one street before comparing, so a ring can be followed from a place round to
    // itself.
    do {
        const auto next = std::ranges::find_if(plan_.streets, [&](const Street& street) {
            return street.name == name && (forwards ? street.from : street.to) == junction_;
        });
        // The count of legs ends the search on a ring that never passes the wanted place.
        if (next == plan_.streets.end() || legs_.size() > plan_.streets.size())
            throw std::invalid_argument(std::string(name) + " does not lead to " + end.name);
        legs_.push_back({int(next - plan_.streets.begin()), forwards});
        junction_ = forwards ? next->to : next->from;
    } while (junction_ != indexOf(plan_, end));
    return *this;
}

Pose Route::poseOn(const Leg& leg, float share) const {
    const Street& street = plan_.streets[leg.street];
    // Share 0 is where the leg is entered and 1 where it is left, so a leg driven backwards counts
    // from the street's last station.
    const Pose pose =
        street.centre.poseAt(lerp(street.firstStation, street.lastStation, leg.forwards ? share : 1 - share));
    return leg.forwards ? pose : pose.reversed();
}

Polyline Route::line() const {
    std::vector<Vec3> points;
    for (size_t i = 0; i < legs_.size(); ++i) {
        const int steps = int(plan_.streets[legs_[i].street].centre.length());
        // Both ends are left out, because the curves at the junctions supply them.
        for (int step = 1; step < steps; ++step)
            points.push_back(poseOn(legs_[i], float(step) / steps).position);
        // The last leg is joined to the first, which closes the lap.
        const Leg& next = legs_[(i + 1) % legs_.size()];
        std::ranges::copy(curveBetween(poseOn(legs_[i], 1), poseOn(next, 0), kTurnSegments),
                          std::back_inserter(points));
    }
    return Polyline(std::move(points), true).resampled(kPointSpacing);
}

Course Route::course(std::string name, District district, Vec2 startLine) const {
    const Polyline lap = line();
    Course course{std::move(name),
                  district,
                  lap.resampled(kPointSpacing, lap.nearest(startLine).station),
                  INFINITY,
                  {}};
    for (size_t i = 0; i < legs_.size(); ++i) {
        const Street& street = plan_.streets[legs_[i].street];
        course.width = std::min(course.width, street.width);
        const Junction& junction = plan_.junctions[legs_[i].forwards ? street.to : street.from];
        const float station = course.line.nearest(onMap(junction.position)).station;
        for (const Junction::Arm& arm : junction.arms) {
            // The arms the lap arrives and leaves by are no side streets.
            if (arm.street == legs_[i].street || arm.street == legs_[(i + 1) % legs_.size()].street) continue;
            course.sideStreets.push_back({arm.mouth, 2 * plan_.streets[arm.street].outerEdge(), station});
        }
    }
    return course;
}

}  // namespace adeda::content
