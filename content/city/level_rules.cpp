/*
 * Looks through the finished scene for what the game depends on and reports each broken rule with
 * the object or place at fault. Fixtures come first, then the water and respawn points, the track
 * triggers, the traffic loops, and last the flippers, portals and signs. The checks read the scene
 * and the plan and share nothing else. Searches include inactive objects, so switching something
 * off does not exempt it.
 */
#include "content/city/level_rules.h"

#include <map>

#include "content/recipe.h"
#include "core/pool_manager.h"
#include "engine/base/text.h"
#include "engine/physics/colliders.h"
#include "tools/roadbuilder/mc_road.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "world/pads/c_flipper.h"
#include "world/pads/c_portal.h"
#include "world/scenery/billboard_trigger.h"
#include "world/traffic/simple_traffic_point.h"

namespace adeda::content {
namespace {

constexpr const char* kScene = "the city";
constexpr float kFallOutHeight = -44;
constexpr float kSeaMargin = 300;       // m round the island
constexpr float kFarthestRescue = 150;  // m from any dry land
constexpr float kClearOfOtherCars = 5;  // m from a road's edge

template <class T>
std::vector<Handle<T>> all() {
    return scene::findComponents<T>(Inactive::Include);
}

std::vector<Handle<SceneObject>> allTagged(std::string_view tag) {
    std::vector<Handle<SceneObject>> objects = scene::allObjects(Inactive::Include);
    std::erase_if(objects, [&](Handle<SceneObject> object) { return !object->hasTag(tag); });
    return objects;
}

void checkFixtures() {
    // Exactly one: a missing manager fails just as a second one does.
    requireRule(all<PoolManager>().size() == 1, kScene, "the pool manager sits in the city");
    requireRule(all<CamSmoothFollow>().size() == 1, kScene, "there is one game camera");
    for (const auto camera : all<CamSmoothFollow>())
        requireRule(!camera->object().parent(), camera->name(), "the game camera has no parent");
    // The rule is false for whatever the loop finds, so it passes only when there is nothing to
    // find.
    for (const auto road : all<MeshCore::MCRoad>())
        requireRule(false, road->name(), "no road builder is left in the scene, as the game cannot load one");
    for (const char* start : {"start_stunt", "start_drift"}) {
        const auto isStart = [&](Handle<SceneObject> root) { return root->name() == start; };
        // Only top-level objects are counted, so a start placed under a parent does not satisfy
        // this.
        requireRule(std::ranges::count_if(scene::roots(Inactive::Include), isStart) == 1, start,
                    "free play has its start");
    }
}

void checkRescue(const CityPlan& plan) {
    // Bounds are an upright box, so holding two opposite corners means holding everything between
    // them. The low corner is 300 m outside the island at a height of -45, the high one 300 m
    // beyond the far side, 1 m under sea level.
    const auto catchesEverything = [](Handle<SceneObject> water) {
        const Handle<Collider> volume = water->get<Collider>();
        return volume && volume->isTrigger() &&
               volume->bounds().contains({-kSeaMargin, kFallOutHeight - 1, -kSeaMargin}) &&
               volume->bounds().contains({kIslandSize + kSeaMargin, kSeaLevel - 1, kIslandSize + kSeaMargin});
    };
    // One volume has to do it all; several that cover the area between them would not pass.
    requireRule(std::ranges::any_of(allTagged("Water"), catchesEverything), kScene,
                "a \"Water\" volume lies around and under the whole island");

    const auto points = allTagged("Respawn");
    // The distance is negative on the road itself, so a point exactly on the edge fails.
    for (const auto point : points)
        requireRule(plan.distanceToRoads(onMap(point->position())) < 0, point->path(),
                    "a \"Respawn\" point is on a road");
    constexpr float kStep = 50;
    // Samples the island every 50 m, both edges included where the size allows. Places in the sea
    // are skipped, and with no respawn points at all the first place on land fails.
    for (Vec2 place; place.y <= kIslandSize; place.y += kStep) {
        for (place.x = 0; place.x <= kIslandSize; place.x += kStep) {
            const auto isNear = [&](Handle<SceneObject> point) {
                return distance(onMap(point->position()), place) < kFarthestRescue;
            };
            requireRule(!plan.isLand(place) || std::ranges::any_of(points, isNear),
                        "the ground at " + text::number(place.x) + ", " + text::number(place.y),
                        "\"Respawn\" points cover the island");
        }
    }
}

void checkTrackTriggers() {
    struct Kind {
        // The tags must match the scene's letter for letter. Where the flag is set, the object's
        // name is itself the value, so it has to parse as a number: "40" would pass and "ramp"
        // would not.
        const char* tag;
        bool isNamedByNumber;
    };
    constexpr Kind kKinds[] = {{"AirCorrectTrigger", false}, {"FlyTriggerForward", true},
                               {"MinVeloTrigger", false},    {"NegateVeloTrigger", true},
                               {"CannonTrigger", true},      {"RedirectTrigger", false},
                               {"GravityTrigger", false},    {"LoopTrigger", false}};
    for (const Kind& kind : kKinds) {
        const auto triggers = allTagged(kind.tag);
        requireRule(!triggers.empty(), kind.tag, "every kind of track trigger is placed");
        for (const auto trigger : triggers)
            requireRule(!kind.isNamedByNumber || text::parseFloat(trigger->name()), trigger->path(),
                        "its name is its force or speed");
    }
}

void checkTrafficLoops() {
    std::map<int, std::map<int, Vec3>> groups;
    for (const auto point : all<SimpleTrafficPoint>()) {
        // `emplace` refuses a number already taken, so a duplicate is reported here with its own
        // path and can't upset the count below.
        const bool isNew = groups[point->loopGroup].emplace(point->ID, point->object().position()).second;
        requireRule(isNew, point->object().path(), "no two traffic points of a group share a number");
    }
    for (const auto& [group, points] : groups) {
        const std::string name = "traffic group " + std::to_string(group);
        // The map is sorted and its numbers are unique, so starting at 0 and ending at size - 1
        // leaves no room for a gap. Numbers 0, 1, 3 fail, as 3 + 1 is not 3. A group exists only
        // once it has a point, so both ends can be read.
        requireRule(points.begin()->first == 0 && size_t(points.rbegin()->first) + 1 == points.size(), name,
                    "its points are numbered from 0 without gaps");
        // Group 0 may stay open. In every other group the first and last points must lie within 10
        // cm of each other, so a loop of four distinct places needs five points.
        requireRule(group == 0 || distance(points.begin()->second, points.rbegin()->second) < 0.1f, name,
                    "the last point of a loop repeats the first");
    }
}

/// They act on the player whoever drives into them.
void checkLauncher(const CityPlan& plan, const CObject& launcher) {
    requireRule(launcher.isZombie, launcher.object().path(),
                "flippers and portals are dynamic, or they never re-arm");
    // Measured from the object's own position, not its outline, so a wide one can reach nearer to
    // the road than 5 m.
    requireRule(plan.distanceToRoads(onMap(launcher.object().position())) > kClearOfOtherCars,
                launcher.object().path(), "flippers and portals are off the roads that other vehicles use");
}

}  // namespace

void checkLevelRules(const CityPlan& plan) {
    checkFixtures();
    checkRescue(plan);
    checkTrackTriggers();
    checkTrafficLoops();
    for (const auto flipper : all<CFlipper>()) checkLauncher(plan, *flipper);
    for (const auto portal : all<CPortal>()) checkLauncher(plan, *portal);
    // Signs share the distance rule with the launchers but not the need to be dynamic.
    for (const auto sign : all<BillboardTrigger>()) {
        requireRule(plan.distanceToRoads(onMap(sign->object().position())) > kClearOfOtherCars,
                    sign->object().path(), "breakable signs are off the roads that other vehicles use");
    }
}

}  // namespace adeda::content
