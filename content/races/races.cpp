/*
 * Builds the races and their scenery into the scene from the city plan. A Track is worked out for
 * each row of the table, and the waypoints, gates, grid, camera shots and trackside are then
 * placed by reading poses off it. What belongs to a single race or set, such as levelBits, starts
 * switched off. levelBits has to exist before gates and trackside are hung on it, and the rule
 * check comes last because it looks at the finished race. A reversed race gets no scenery set of
 * its own.
 */
#include "content/races/races.h"

#include <fmt/core.h>

#include "content/races/furniture.h"
#include "content/races/race_rules.h"
#include "content/races/trackside.h"
#include "core/layers.h"
#include "engine/base/lists.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "races/course/markers.h"
#include "races/course/race_selector.h"
#include "races/course/race_selector_manager.h"
#include "races/course/race_waypoint_trigger.h"
#include "races/race_handler.h"
#include "races/race_manager.h"

namespace adeda::content {

namespace {

// Metres between neighbouring lanes. The grid uses it too, as the distance of its two columns from
// the centre line.
constexpr float kLaneSpacing = 4;
// Waypoints lie a little beyond their triggers. A driver who had to reach the very point would swerve at it
// over the last metres.
constexpr float kWaypointLead = 6;
// Far wider than the road, so that a car on the grass still makes progress.
constexpr Vec3 kTriggerSize{52, 22, 1};
// The box is 22 m high and its centre sits at 22 / 2 - 4 = 7 m, so it spans from 4 m under the
// road to 18 m over it, and a car in the air still passes through.
constexpr float kTriggerDepthBelowRoad = 4;

RaceHandler::BONUSTYPE bonusType(Bonus bonus) {
    using enum RaceHandler::BONUSTYPE;
    // The order must follow the enumerators of Bonus. A value without an entry makes at() throw
    // instead of reading past the end.
    constexpr std::array kTypes{NOCRASH, AIRTIMEx5, DRIFTx5, NOSBOOSTx5, TAKEDOWNSx2};
    return kTypes.at(static_cast<std::size_t>(bonus));
}

void addLanes(RaceHandler& race, Handle<SceneObject> parent, int id, const Pose& pose) {
    using enum RaceWaypoint::WaypointLocation;
    for (const auto lane : {loc_left, loc_center, loc_right}) {
        // Counts on the left, centre and right locations having the values 0, 1 and 2, which give
        // offsets of -4, 0 and 4 m.
        const Vec3 position = pose.beside((static_cast<float>(lane) - 1) * kLaneSpacing);
        const auto point = parent->addChild(fmt::format("wp_{}_", id), position)->add<RaceWaypoint>();
        // The three lane points share one index, the same as that of the gate 6 m before them.
        point->m_Index = id;
        point->m_Location = lane;
        point->myParent = race;
    }
}

void addGate(Handle<SceneObject> parent, int id, const Pose& pose) {
    // The number in the name and myIndex both come from id and have to agree.
    const std::string name = fmt::format("{}{}", RaceWaypointTrigger::kNamePrefix, id);
    const auto gate = parent->addChild(name, pose.position, fromEuler(0, pose.yaw(), 0));
    gate->setLayer(layers::kTriggers);
    const auto box = gate->add<BoxCollider>();
    box->setTrigger(true);
    box->setSize(kTriggerSize);
    box->setCentre({0, kTriggerSize.y / 2 - kTriggerDepthBelowRoad, 0});
    const auto trigger = gate->add<RaceWaypointTrigger>();
    trigger->myIndex = id;
    trigger->myName = name;
}

void addCourse(RaceHandler& race, const Track& track) {
    const auto waypoints = race.object().addChild("waypoints");
    waypoints->add<RaceWaypointManager>();
    // Gates hang on levelBits and so are switched on and off with it, while the waypoints hang on
    // the race itself.
    const auto gates = race.levelBits->addChild("gates");
    // Runs one past the last gate to close the lap. With 40 gates, id 40 wraps to gate 0, so the
    // start line carries two gates and two sets of waypoints, with ids 0 and 40.
    for (int id = 0; id <= countOf(track.gates); ++id) {
        const float station = track.gates[id % countOf(track.gates)];
        addLanes(race, waypoints, id, track.at(station + kWaypointLead));
        addGate(gates, id, track.at(station));
    }
}

// Staggered, with the player at the back: the higher the slot, the faster it leaves the grid.
void addGrid(RaceHandler& race, const Track& track) {
    // Static, so that the mesh is built once and shared by the grids of all races.
    static const Ref<Mesh> paint = furniture::gridBox().mesh("grid_box");
    const auto zone = race.object().addChild("sub_triggers");
    zone->setActive(false);
    for (int slot = 0; slot < RaceManager::MAX_COMPETITORS; ++slot) {
        // Slot 0 stands 30 m behind the line, slot 1 at 25.4 m, and so on forwards. A larger
        // MAX_COMPETITORS moves the front of the grid towards the line.
        const Pose row = track.at(-Track::kGridLength + 4 + 4.6f * slot);
        const Vec3 position = row.beside(slot % 2 ? -kLaneSpacing : kLaneSpacing);
        const Quat heading = fromEuler(0, row.yaw(), 0);
        // The order of this list is the slot order. The points hang on the race, not on the zone,
        // which is inactive.
        race.startPositions.push_back(
            race.object().addChild(fmt::format("start_{}", slot), position, heading));
        addMesh(zone, "grid_box", paint, materials::matte(), position, heading)
            ->get<MeshRenderer>()
            ->castShadows = false;
    }
}

void addShots(RaceHandler& race, const Track& track) {
    // From behind the grid: the camera glides from here to the player, and from ahead would pass through the
    // car.
    const Vec3 eye = track.at(-48).beside(4) + kUp * 6.0f;
    race.introPostarget =
        race.object().addChild("intro_shot", eye, lookRotation(track.at(-10).position + kUp * 3.0f - eye));
    // The preview camera starts 10 m above its target. From here it flies in under the gantry.
    const Pose approach = track.at(-45);
    // With the target 5.5 m under the road, the camera starts 4.5 m above it.
    race.previewPosTarget =
        race.object().addChild("preview_shot", approach.position - kUp * 5.5f, approach.rotation());
}

void addRace(const Track& track, Handle<SceneObject> parent) {
    RaceHandler& race = *parent->addChild(fmt::format("race_{}", track.entry.key))->add<RaceHandler>();
    race.raceNumber = track.number;
    race.myName = track.entry.key;
    race.raceTitle = track.entry.title;
    race.raceDescription = track.entry.description;
    race.myBonusType = bonusType(track.entry.bonus);
    race.levelBits = race.object().addChild("levelBits");
    race.levelBits->setActive(false);

    addCourse(race, track);
    addGrid(race, track);
    addShots(race, track);
    addTrackside(track, race.levelBits);
    checkRaceRules(race, track);
}

void addSet(const Track& track, RaceSelectorManager& manager) {
    const auto set = manager.object().addChild(fmt::format("set_{}", track.number));
    set->setActive(false);
    const auto selector = set->add<RaceSelector>();
    selector->keepOnlySet(track.number);
    manager.UpdateStatList(selector);
    addScenerySet(track, set);
}

}  // namespace

void addRaces(const CityPlan& plan) {
    const auto races = scene::create("Races");
    RaceSelectorManager& scenery = *scene::create("RaceScenery")->add<RaceSelectorManager>();
    scenery.dynStuff = scenery.object().addChild("dynStuff");
    addSkyScenery(scenery.dynStuff);

    for (int number = 0; number < countOf(kRaces); ++number) {
        // The track lives for one turn of the loop, so nothing in the scene may keep a reference
        // to it.
        const Track track(plan, number);
        addRace(track, races);
        // Races n and n + 8 share a course, so the set is laid out once, along the forward race's
        // line and from its start.
        if (number < kCourseCount) addSet(track, scenery);
    }
}

}  // namespace adeda::content
