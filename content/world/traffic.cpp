// Where the traffic drives and parks.
#include "content/recipe.h"
#include "content/world/placements.h"
#include "content/world/traffic_vehicle.h"
#include "engine/base/lists.h"
#include "world/traffic/simple_traffic_point.h"
#include "world/traffic/simple_traffic_spawner.h"

namespace adeda::content {
namespace {

using Spawn = SimpleTrafficPoint::SpawnType;

constexpr float kPointSpacing = 10;  // m; a driver cuts the corner between two points
constexpr int kPointsPerCarOnLanes = 6;
constexpr int kPointsPerCarOnAvenues = 9;
constexpr int kCarsPerTaxi = 5;
constexpr float kAvenueLane = 5;  // m right of the centre line

// No car starts near the first crossing of free play, or every new player would begin with a crash.
constexpr float kOpeningRun = 100;  // m
constexpr float kOpeningClearance = 70;

/// The courses that are ordinary streets while no race is on. They only ever meet running the same way.
constexpr int kTwoWayCourses[] = {0, 2, 4, 6};
constexpr int kDockRoadCourse = 1;

class TrafficMap {
public:
    TrafficMap(Handle<SceneObject> spawner, const Pose& start)
        : spawner_(spawner), firstCrossing_(start.position + start.forward * kOpeningRun) {}

    void addParking(const std::vector<Pose>& spots) {
        for (int id = 0; id < countOf(spots); ++id) addPoint(0, id, spots[id]);
    }

    void addLoop(const Polyline& lane, int pointsPerCar, bool freePlayOnly) {
        const int points = roundToInt(lane.length() / kPointSpacing);
        ++loops_;
        for (int id = 0; id <= points; ++id) {  // the last is never visited, so it repeats the first
            const Handle<SimpleTrafficPoint> point =
                addPoint(loops_, id, lane.poseAt(lane.length() * id / points));
            const bool hasCar = id % pointsPerCar == 0 && id + pointsPerCar / 2 < points &&
                                distance(point->object().position(), firstCrossing_) > kOpeningClearance;
            point->spawnType = hasCar ? Spawn::ALWAYS_SPAWN : Spawn::NEVER_SPAWN;
            point->freePlayOnly = freePlayOnly;
            if (hasCar && ++movingCars_ % kCarsPerTaxi == 0) point->overrideSpawnType = kTaxiVariant;
        }
    }

    int loops() const { return loops_; }
    int movingCars() const { return movingCars_; }

private:
    Handle<SimpleTrafficPoint> addPoint(int group, int id, const Pose& pose) {
        const auto point =
            spawner_->addChild("traffic point", pose.position, pose.rotation())->add<SimpleTrafficPoint>();
        point->loopGroup = group;
        point->ID = id;
        return point;
    }

    Handle<SceneObject> spawner_;
    Vec3 firstCrossing_;
    int loops_ = 0;
    int movingCars_ = 0;
};

}  // namespace

void addTraffic(const CityPlan& plan) {
    const Handle<SimpleTrafficSpawner> spawner = scene::create("Traffic")->add<SimpleTrafficSpawner>();
    spawner->templateList = {templateNamed(kTrafficTemplate)};

    TrafficMap map(spawner->object(), plan.start);
    map.addParking(plan.parkingSpots);
    for (const TrafficLoop& loop : plan.trafficLoops) map.addLoop(loop.lane, kPointsPerCarOnLanes, false);
    requireRule(map.movingCars() >= 40, "Traffic", "at least 40 vehicles keep moving during a race");

    const auto addAvenue = [&](const Polyline& line) {
        map.addLoop(line.shifted(kAvenueLane), kPointsPerCarOnAvenues, true);
    };
    addAvenue(plan.courses[kDockRoadCourse].line);
    for (const int course : kTwoWayCourses) {
        addAvenue(plan.courses[course].line);
        addAvenue(plan.courses[course].line.reversed());
    }
    requireRule(map.loops() < spawner->maxGroups, "Traffic", "every loop has a group of its own");
}

}  // namespace adeda::content
