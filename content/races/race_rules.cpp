/*
 * Checks a built race and its track against the rules they have to keep, and hands each result to
 * requireRule with the name or path it concerns. The race as a whole comes first, then its
 * waypoints, triggers, grid and the road itself. The highest waypoint id links two of these steps:
 * it is worked out from the waypoints and then sets the range that the triggers must fill. Race
 * and track are only read.
 */
#include "content/races/race_rules.h"

#include <map>
#include <set>

#include "content/races/track.h"
#include "content/recipe.h"
#include "engine/base/lists.h"
#include "engine/physics/colliders.h"
#include "races/course/race_waypoint_trigger.h"
#include "races/race_handler.h"
#include "races/race_manager.h"

namespace adeda::content {

namespace {

constexpr int kFewestIds = 20;
constexpr float kJumpHeight = 8;
constexpr int kFewestRamps = 2;  // three laps then give the five jumps, with one to spare

/// Returns the highest id.
int checkWaypoints(const RaceHandler& race) {
    std::map<int, std::map<RaceWaypoint::WaypointLocation, Vec3>> lanesById;
    for (const auto point : race.object().getAllInChildren<RaceWaypoint>(Inactive::Skip)) {
        requireRule(point->myParent.get() == &race, point->object().path(), "a waypoint names its own race");
        lanesById[point->m_Index][point->m_Location] = point->object().position();
    }
    // Right only if the ids run from 0 without a gap, which the loop below proves. With ids 0, 1
    // and 3 this gives 2, and looking up 2 there makes an empty entry that fails the rule.
    const int highest = countOf(lanesById) - 1;
    requireRule(highest >= kFewestIds, race.name(),
                "a lap has at least 20 waypoint ids, active from the load");
    for (int id = 0; id <= highest; ++id) {
        requireRule(lanesById[id].size() == 3, race.name(), "every id from 0 to the highest has three lanes");
    }
    // Compares the lanes and their exact positions. The last id closes the lap, so a highest id of
    // 20 means 20 distinct places.
    requireRule(lanesById[0] == lanesById[highest], race.name(), "the highest id lies on top of id 0");
    return highest;
}

void checkTriggers(const RaceHandler& race, const Track& track, int highestId) {
    std::set<int> ids;
    // The triggers sit under levelBits, which is off at this point, so a search that skipped
    // inactive objects would miss them.
    for (const auto trigger : race.object().getAllInChildren<RaceWaypointTrigger>(Inactive::Include)) {
        const SceneObject& object = trigger->object();
        const auto box = object.get<BoxCollider>();
        requireRule(object.isWithin(*race.levelBits), object.path(),
                    "a race's triggers live under its levelBits");
        requireRule(object.name().starts_with(RaceWaypointTrigger::kNamePrefix) && box && box->isTrigger(),
                    object.path(), "a waypoint trigger is a trigger box named x_race_...");
        const float station = track.line.nearest(onMap(object.position())).station;
        // The width is compared with the road at the trigger's own station, since it can vary
        // along the track.
        requireRule(box->size().x > 2 * track.halfWidthAt(station) && box->localBounds().max.y > kJumpHeight,
                    object.path(), "a waypoint trigger spans the road and the height of a jump");
        ids.insert(trigger->myIndex);
    }
    // The set drops repeats, so triggers may share an id. For a highest id of 20 it must hold 21
    // ids, the largest of them 20. The count is tested first, which keeps rbegin() off an empty
    // set.
    requireRule(countOf(ids) == highestId + 1 && *ids.rbegin() == highestId, race.name(),
                "every id has a trigger");
}

void checkGrid(const RaceHandler& race, const Track& track) {
    requireRule(countOf(race.startPositions) == RaceManager::MAX_COMPETITORS, race.name(),
                "a grid has six places");
    const Pose start = track.at(0);
    for (const Handle<SceneObject> place : race.startPositions) {
        const Vec3 offset = place->position() - start.position;
        // Measured along the start's forward direction: a place 5 behind gives -5 and passes,
        // while one 3 behind or any ahead fails.
        requireRule(dot(offset, start.forward) < -4, place->path(), "the grid stands before trigger 0");
        requireRule(std::abs(offset.y) < 0.3f, place->path(), "the grid is flat");
    }
}

void checkRoadIsClear(const RaceHandler& race, const Track& track) {
    // The height counts as well as the distance on the map, so a road that crosses 3 or more above
    // or below the course is not on it.
    const auto isOnCourse = [&](Vec3 point) {
        const Polyline::Nearest nearest = track.line.nearest(onMap(point));
        return nearest.distance < track.course.width / 2 &&
               std::abs(track.at(nearest.station).position.y - point.y) < 3;
    };
    for (const Pose& spot : track.plan.parkingSpots) {
        requireRule(!isOnCourse(spot.position), race.name(), "nothing is parked on a course");
    }
    for (const TrafficLoop& loop : track.plan.trafficLoops) {
        requireRule(std::ranges::none_of(loop.lane.resampled(10).points(), isOnCourse), loop.name,
                    "traffic keeps off the course of " + race.name());
    }
}

}  // namespace

void checkRaceRules(const RaceHandler& race, const Track& track) {
    // Has to come before checkTriggers, which dereferences levelBits.
    requireRule(race.levelBits && !race.levelBits->activeSelf(), race.name(),
                "levelBits is off until the race is on");
    requireRule(race.introPostarget && race.previewPosTarget, race.name(),
                "a race has an intro and a preview shot");
    requireRule(track.line.length() >= 800 && track.line.length() <= 2000, race.name(),
                "a lap is 0.8 to 2 km long");
    // Other bonuses pass with any number of ramps, even none.
    requireRule(track.entry.bonus != Bonus::airtime || countOf(track.ramps) >= kFewestRamps, race.name(),
                "an airtime race has room for two ramps");
    checkTriggers(race, track, checkWaypoints(race));
    checkGrid(race, track);
    checkRoadIsClear(race, track);
}

}  // namespace adeda::content
