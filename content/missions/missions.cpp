// The missions: two chases, ridden on a motorbike, and two deliveries.
#include "content/missions/missions.h"

#include "content/missions/drivable.h"
#include "content/missions/mission_props.h"
#include "content/recipe.h"
#include "missions/mission_handler.h"

namespace adeda::content {
namespace {

// Yaw in degrees, clockwise from above. North is towards a growing second map coordinate: the
// diamond mission's player at (420, 560) faces north, with the rivals ahead at 590 and 582.
constexpr float kNorth = 0;
constexpr float kEast = 90;
constexpr float kSouth = 180;
constexpr float kWest = 270;
constexpr float kStartLift = 0.3f;  // m

// A place to start from on the map; its height comes later from the drivable ground.
struct Start {
    Vec2 point;
    float yaw;
};

/// A package waits at `pickup`, and each team has a place to take it to.
struct Round {
    Vec2 pickup, ourDropOff, theirDropOff;
};

// All that sets one mission apart from another. Fill in either escapeRoute or rounds: a brief
// without rounds becomes a chase, and one with rounds a delivery. Both ours and giversPlace are
// required, as the intro shot reads the first start and the giver stands at the centre of the
// named site.
struct Brief {
    const char* name;  ///< the result is stored under it
    const char* title;
    const char* text;
    const char* giversPlace;
    std::vector<Start> ours;  ///< the player first
    std::vector<Start> theirs;
    std::vector<Vec2> escapeRoute = {};  ///< of a chase; a loop
    std::vector<Round> rounds = {};      ///< of a delivery
    bool startsWithAlarm = false;
};

// clang-format off
std::vector<Brief> briefs() {
    // The position in this list becomes the mission's number, so inserting or moving an entry
    // renumbers those after it. The name stays the key for the result.
    return {
        {.name = "diamonds", .title = "Diamond Dash",
         .text = "Two riders just hit the diamond store. Ram them with your motorbike until they give up!",
         .giversPlace = "Founders Square",
         .ours = {{{420, 560}, kNorth}},
         .theirs = {{{416, 590}, kNorth}, {{424, 582}, kNorth}},
         .escapeRoute = {{422, 660}, {465, 745}, {600, 735}, {735, 745}, {780, 600}, {735, 455}, {600, 465}, {465, 455}, {420, 570}},
         .startsWithAlarm = true},

        {.name = "fish_market", .title = "The One That Got Away",
         .text = "A rider has made off with the fish market's takings. Run him down on your motorbike!",
         .giversPlace = "Fish Market",
         .ours = {{{325, 275}, kSouth}},
         .theirs = {{{325, 245}, kSouth}},
         .escapeRoute = {{330, 165}, {445, 115}, {755, 115}, {862, 180}, {865, 290}, {770, 440}, {600, 465}, {430, 440}, {325, 290}}},

        {.name = "corner_shops", .title = "Special Delivery",
         .text = "Get two packages across the suburb before the police seize them. Your partner will help!",
         .giversPlace = "Corner Shops",
         .ours = {{{125, 596}, kEast}, {{115, 604}, kEast}},
         .theirs = {{{440, 604}, kWest}},
         .rounds = {{.pickup = {265, 600}, .ourDropOff = {260, 790}, .theirDropOff = {470, 600}},
                    {.pickup = {235, 540}, .ourDropOff = {85, 560},  .theirDropOff = {420, 540}}}},

        {.name = "terminal", .title = "Air Freight",
         .text = "Three packages have just landed, and two patrols are on their way. Beat them to the cargo!",
         .giversPlace = "Terminal",
         .ours = {{{1039, 560}, kNorth}, {{1031, 550}, kNorth}},
         .theirs = {{{1126, 745}, kSouth}, {{930, 770}, kSouth}},
         .rounds = {{.pickup = {1035, 650}, .ourDropOff = {960, 880},  .theirDropOff = {930, 597}},
                    {.pickup = {928, 720},  .ourDropOff = {1035, 500}, .theirDropOff = {840, 830}},
                    {.pickup = {1122, 740}, .ourDropOff = {960, 1030}, .theirDropOff = {1122, 1040}}},
         .startsWithAlarm = true},
    };
}
// clang-format on

Handle<SceneObject> addPlace(const CityPlan& plan, MissionHandler& mission, const std::string& name,
                             Vec2 point) {
    const Handle<SceneObject> place = mission.object().addChild(name);
    // The child exists before its ground is looked up, so that its path can name both the mission
    // and the place if the bake stops here.
    place->setPosition(drivableGround(plan, point, place->path()));
    return place;
}

// Keeps the order of the briefs, so the player's start remains at the front of the friendly list.
MissionHandler::Places addStarts(const CityPlan& plan, MissionHandler& mission,
                                 const std::vector<Start>& starts) {
    MissionHandler::Places places;
    for (const Start& start : starts) {
        places.push_back(addPlace(plan, mission, "start", start.point));
        // The place is already on the ground; this raises it by kStartLift and turns it, so that a
        // vehicle put there doesn't begin with its wheels in the surface.
        places.back()->setPose(places.back()->position() + kUp * kStartLift, fromEuler(0, start.yaw, 0));
    }
    return places;
}

/// From behind the player's shoulder, with the way ahead in view.
Handle<SceneObject> addIntroShot(MissionHandler& mission) {
    const SceneObject& start = *mission.starts_friendly.front();
    const Handle<SceneObject> shot = mission.object().addChild("intro shot");
    // For a start at (420, 560) facing north, the camera stands at (423, 551), 3.5 m above the
    // start, and looks at (420, 580). The offsets follow the start's own axes, so the shot turns
    // with its yaw.
    shot->setPosition(start.position() - start.forward() * 9.0f + start.right() * 3.0f + kUp * 3.5f);
    shot->lookAt(start.position() + start.forward() * 20.0f);
    return shot;
}

// Turns one brief into a mission object with its places and props. The order matters: the mode is
// set before addTargets reads it, and the starts are added before addIntroShot takes the first of
// them.
void addMission(const CityPlan& plan, const Brief& brief, int number) {
    // The name in the brief has to match a site of kind missionPlace in the city plan, and the
    // mission object itself is put at the centre of that site.
    const Footprint& place = plan.site(SiteKind::missionPlace, brief.giversPlace).area;
    MissionHandler& mission =
        *scene::create(std::string("mission ") + brief.name, place.centre)->add<MissionHandler>();
    mission.myName = brief.name;
    mission.missionNumber = number;
    mission.missionTitle = brief.title;
    mission.missionText = brief.text;
    mission.playBell = brief.startsWithAlarm;
    // The mode isn't stated in the brief but follows from the lack of rounds.
    mission.chaseMode = brief.rounds.empty();

    mission.starts_friendly = addStarts(plan, mission, brief.ours);
    mission.starts_other = addStarts(plan, mission, brief.theirs);
    // A chase keeps its route in pickup_locations, the same list that holds the packages of a
    // delivery. What an entry means therefore depends on chaseMode.
    for (const Vec2& point : brief.escapeRoute)
        mission.pickup_locations.push_back(addPlace(plan, mission, "route point", point));
    // Each round adds one entry to all three lists, so the same index gives a pickup and the two
    // drop-offs that belong to it. Skipping one of them would shift the later rounds against each
    // other.
    for (const Round& round : brief.rounds) {
        mission.pickup_locations.push_back(addPlace(plan, mission, "pickup", round.pickup));
        mission.dropoffs_friendly.push_back(addPlace(plan, mission, "our drop-off", round.ourDropOff));
        mission.dropoffs_others.push_back(addPlace(plan, mission, "their drop-off", round.theirDropOff));
    }
    mission.camPosTarget = addIntroShot(mission);
    mission.introFixedCamera = !mission.chaseMode;  // a chase opens on its quarry
    addGiver(mission, {place.centre, place.forward()});
    addTargets(mission);
}

}  // namespace

void addMissions(const CityPlan& plan) {
    int number = 0;
    // Numbers count up from 0 in the order of the list, so the four briefs become missions 0 to 3.
    for (const Brief& brief : briefs()) addMission(plan, brief, number++);
}

}  // namespace adeda::content
