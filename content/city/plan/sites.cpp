// The ground that is kept for set pieces, parking, adverts and missions.
#include "content/city/lots.h"
#include "content/city/plan/layout.h"

namespace adeda::content {
namespace {

using enum SiteKind;

// Yaws are in degrees and grow from north through east, so a literal such as 225 in the table
// below faces halfway between kSouth and kWest.
constexpr float kNorth = 0;
constexpr float kEast = 90;
constexpr float kSouth = 180;
constexpr float kWest = 270;

constexpr Vec2 kCarPark{38, 18};
constexpr Vec2 kMissionPlace{18, 18};
constexpr Vec2 kBillboard{14, 4};
constexpr Vec2 kPortal{10, 6};
constexpr Vec2 kFlipper{8, 8};

// Twelve bays of 3 m take 36 m of a car park's 38 m width, which leaves 1 m at each end. A
// thirteenth would need 39 m and overrun the site.
constexpr float kBayWidth = 3;
constexpr int kBays = 12;  // along the back of a car park; two stay empty
constexpr Vec2 kHomePlot{20, 24};
constexpr float kGardenDepth = 10;

// The centre is given as x and z on the map and the height becomes y. That height is provisional:
// settleSites replaces it wherever no paved site lies under the centre.
Site site(const char* name, SiteKind kind, Vec2 centre, Vec2 size, float yaw = kNorth, float height = 0) {
    return {name, kind, {atHeight(centre, height), size, yaw}};
}

// clang-format off
std::vector<Site> allSites() {
    // A name is unique only within its kind: Founders Square is both a plaza and a mission place,
    // so look a site up by kind and name together. A portal's entry and exit share one name, as
    // with To the Apron, which has its entry at (1086, 140) and its exit at (1025, 700).
    return {
        site("Founders Square", plaza,     {600, 600},   {160, 52}),
        site("Stunt Pad",       stuntPad,  {1042, 286},  {152, 320}),
        site("Apron",           apron,     {1043, 775},  {122, 170}),
        site("Mine Field",      mineField, {1040, 985},  {110, 170}),
        site("Airliner",        plane,     {1060, 800},  {44, 44}, kSouth),
        site("Apron Slalom",    cones,     {1000, 770},  {12, 130}),
        site("Stunt Slalom",    cones,     {1108, 270},  {12, 180}),
        site("Heron Wallow",    mud,       {365, 1030},  {56, 36}, kNorth, 3),
        site("East Wallow",     mud,       {785, 1040},  {44, 32}, kNorth, 3),

        site("Pad Flipper",     flipper,     {1086, 200}, kFlipper),
        site("Return Flipper",  flipper,     {1066, 340}, kFlipper, kSouth),
        site("To the Apron",    portalEntry, {1086, 140}, kPortal, kSouth),
        site("To the Apron",    portalExit,  {1025, 700}, kPortal),
        site("To Stunt Park",   portalEntry, {1092, 850}, kPortal),
        site("To Stunt Park",   portalExit,  {1046, 134}, kPortal),

        site("Chapel Street",   carPark, {165, 259},  kCarPark, kSouth),
        site("Corner Shops",    carPark, {170, 577},  kCarPark),
        site("Grand Avenue",    carPark, {470, 623},  kCarPark, kSouth),
        site("Exchange",        carPark, {730, 577},  kCarPark),
        site("West Quay",       carPark, {445, 279},  kCarPark),
        site("Terminal",        carPark, {1058, 535}, kCarPark, kWest),

        site("Founders Square", missionPlace, {490, 560},  kMissionPlace, kEast),
        site("Exchange",        missionPlace, {710, 640},  kMissionPlace, kWest),
        site("Fish Market",     missionPlace, {285, 259},  kMissionPlace, kSouth),
        site("East Quay",       missionPlace, {714, 240},  kMissionPlace, kWest),
        site("Chapel Street",   missionPlace, {165, 221},  kMissionPlace),
        site("Corner Shops",    missionPlace, {165, 623},  kMissionPlace, kSouth),
        site("Terminal",        missionPlace, {1058, 605}, kMissionPlace, kWest),
        site("Park Avenue",     missionPlace, {404, 818},  kMissionPlace, 225),

        site("West Gate",       billboard, {278, 622},  kBillboard, 240),
        site("East Gate",       billboard, {925, 572},  kBillboard, 300),
        site("Dock Road",       billboard, {510, 137},  kBillboard, 235),
        site("Crossroads",      billboard, {1060, 570}, kBillboard, kWest),
        site("Marina",          billboard, {660, 486},  kBillboard, 55),
        site("Hangars",         billboard, {915, 905},  kBillboard, 215),

        site("West Wood",       grove, {292, 1035}, {60, 90}),
        site("Wallow Wood",     grove, {455, 1050}, {80, 70}),
        site("East Wood",       grove, {715, 1065}, {60, 56}),
        site("Gate Wood",       grove, {430, 905},  {90, 44}),
        site("Runway Wood",     grove, {790, 905},  {90, 44}),
    };
}
// clang-format on

void markBays(CityPlan& plan, const Footprint& park, int firstEmptyBay) {
    for (int bay = 0; bay < kBays; ++bay) {
        // reserveSites passes 1 to 6 for its six car parks, so the gaps are bays 1 and 6 in the
        // first and 6 and 11 in the last. A seventh park would get 7 and 12, and as there is no
        // bay 12, only one bay would stay empty.
        if (bay == firstEmptyBay || bay == firstEmptyBay + 5) continue;
        // Offsets count from the park's centre: bay 0 is at (0.5 - 6) * 3 = -16.5 m and bay 11 at
        // 16.5 m. With a depth of 18 m the row sits at 3.2 - 9 = -5.8 m, which is 3.2 m in from
        // the back edge.
        const Vec3 spot = park.at((bay + 0.5f - kBays / 2.0f) * kBayWidth, 3.2f - park.size.y / 2);
        plan.parkingSpots.push_back({spot, bay % 3 == 0 ? park.forward() : -park.forward()});
    }
}

}  // namespace

void reserveSites(CityPlan& plan) {
    // This replaces the whole list, so it has to run before reserveGardens, which appends to the
    // list and also reads the beach set here.
    plan.sites = allSites();
    plan.beach = {{33, 0, 640}, {60, 420}};
    int carParks = 0;
    for (const Site& park : plan.sitesOf(carPark)) markBays(plan, park.area, ++carParks);
}

void reserveGardens(CityPlan& plan) {
    const float houseDepth = kHomePlot.y - kGardenDepth;
    int number = 0;
    Lots lots(plan);
    // Both reservations come before the claim, so that no home plot is laid over the beach or the
    // mission place.
    lots.reserve(plan.beach);
    lots.reserve(plan.site(missionPlace, "Corner Shops").area.grown(10));
    for (const Footprint& plot :
         lots.claimFrontages(District::suburb, {.size = kHomePlot, .setback = 2, .gap = 2})) {
        const std::string name = "No. " + std::to_string(++number);
        // Depth on a 24 m plot runs from -12 to 12. The garden is centred at 14 / 2 = 7 and covers
        // 2 to 12; the house is centred at -5 and covers -12 to 2, so they meet without a gap.
        // Appending can move the list in memory, so hold no reference to a site across this loop.
        plan.sites.push_back(
            {name, garden, {plot.at(0, houseDepth / 2), {kHomePlot.x, kGardenDepth}, plot.yaw}});
        plan.sites.push_back(
            {name, house, {plot.at(0, -kGardenDepth / 2), {kHomePlot.x, houseDepth}, plot.yaw}});
    }
}

// Sites added after this call keep the height they were given, so the list should be complete by
// then.
void settleSites(CityPlan& plan) {
    for (Site& site : plan.sites) {
        const Vec2 centre = onMap(site.area.centre);
        const auto pavesIt = [&](const Site& other) {
            // The search includes the site itself, so a paved site finds its own centre covered
            // and keeps its height, as does anything centred on it.
            return other.isPaved() && other.area.distanceTo(centre) == 0;
        };
        if (std::ranges::none_of(plan.sites, pavesIt)) site.area.centre = plan.onGround(centre);
    }
}

}  // namespace adeda::content
