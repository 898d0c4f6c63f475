// The city: the scene that the whole game is played in.
#include "content/cameras/game_camera.h"
#include "content/city/districts/districts.h"
#include "content/city/level_rules.h"
#include "content/city/roads/roads.h"
#include "content/city/stunts/stunt_park.h"
#include "content/city/terrain/terrain.h"
#include "content/effects/daylight.h"
#include "content/effects/effects.h"
#include "content/figures/city_zombies.h"
#include "content/garage/garage.h"
#include "content/managers/managers.h"
#include "content/missions/missions.h"
#include "content/missions/packages.h"
#include "content/navigation/city_navigation.h"
#include "content/races/races.h"
#include "content/recipe.h"
#include "content/services/billboards.h"
#include "content/world/world_objects.h"

namespace adeda::content {
namespace {

constexpr float kRespawnSpacing = 70;  // m
constexpr float kStartLift = 0.3f;     // m

// The drift start has no pose of its own in the plan. It goes to the street centre line nearest
// Stunt Gate, and since nearestStreetPose ignores the skyway, it stays on a lower road.
void addStarts(const CityPlan& plan) {
    scene::create("start_stunt", plan.start.position + kUp * kStartLift, plan.start.rotation());
    const Pose speedway = plan.nearestStreetPose(onMap(plan.junction("Stunt Gate").position));
    scene::create("start_drift", speedway.position + kUp * kStartLift, speedway.rotation());
}

/// A rescued vehicle keeps its heading, so the points are on dry ground and off the Skyway, with room to
/// turn.
void addRespawnPoints(const CityPlan& plan) {
    const Handle<SceneObject> group = scene::create("respawn points");
    for (const Street& street : plan.streets) {
        if (street.kind == StreetKind::skyway) continue;
        // Rounding up makes the spacing an upper limit: a 150 m street gets 3 points, 50 m apart.
        // The half step below centres them at 25, 75 and 125 m, which keeps them off both
        // junctions.
        const int count = int(std::ceil(street.centre.length() / kRespawnSpacing));
        for (int i = 0; i < count; ++i) {
            const Pose pose = street.centre.poseAt(street.centre.length() * (i + 0.5f) / count);
            if (plan.isLand(onMap(pose.position)))
                group->addChild("respawn", pose.position, pose.rotation())->setTag("Respawn");
        }
    }
}

// Every contributor adds to the same Scenery, so build has to come after the last of them. The sea
// is not part of that batch.
void addScenery(const CityPlan& plan) {
    Scenery scenery;
    addTerrain(plan, scenery);
    addPaving(plan, scenery);
    addQuay(plan, scenery);
    addRoads(plan, scenery);
    addStuntPark(scenery);
    dressDistricts(plan, scenery);
    addBillboards(plan, scenery);
    scenery.build("scenery");
    addSea();
}

}  // namespace

// The plan comes first because most steps read their positions from it. The level rules are
// checked once everything has been added and before the scene is saved, so a new step belongs
// above that check.
ADEDA_RECIPE(city) {
    const CityPlan& plan = cityPlan();
    addCityManagers();
    addDaylight();
    addSkidmarks();
    addScenery(plan);
    addStarts(plan);
    addRespawnPoints(plan);
    addCityZombies(plan);
    addWorldObjects(plan);
    addGameCamera();
    addGarage();
    addRaces(plan);
    addCityNavigation();
    addPackages(plan);
    addMissions(plan);
    checkLevelRules(plan);
    saveScene("scene_ZivAdeda");
}

}  // namespace adeda::content
