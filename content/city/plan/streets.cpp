// Every street of the island, and the courses and traffic loops that run on them. Each district has a loop of
// its own to race on; four avenues leave downtown under the corners of the Skyway; traffic keeps to the
// lanes.
#include "content/city/plan/layout.h"
#include "content/city/plan/network.h"

namespace adeda::content {
namespace {

using enum StreetKind;

constexpr float kSkywayHeight = 8.5f;
constexpr float kBridgeHeight = 15;
// The floor is the Skyway's own height and z is the line drawSkyway uses for its two northern
// corners, so the straight between them runs through the bore from x = 525 to x = 675. Changing z
// here moves the road as well.
constexpr Tunnel kTunnel{.west = 525, .east = 675, .z = 862.5f, .floor = kSkywayHeight};
constexpr float kTrafficLane = 3.2f;  // m right of the centre line

// A place is a name, x and z, with a height where the ground is raised. Streets are joined by
// naming the same place, so moving one here moves every street that passes through it.
constexpr Place kWestGate{"West Gate", 320, 600};
constexpr Place kEastGate{"East Gate", 880, 600};

// The boulevard's places are symmetric about (600, 600): east and west lie 180 m out, north and
// south 135 m, and the four corners 145 m by 135 m.
constexpr Place kCrownWest{"Crown West", 420, 600};
constexpr Place kTheatreCorner{"Theatre Corner", 455, 735};
constexpr Place kCrownNorth{"Crown North", 600, 735};
constexpr Place kExchangeCorner{"Exchange Corner", 745, 735};
constexpr Place kCrownEast{"Crown East", 780, 600};
constexpr Place kCustomsCorner{"Customs Corner", 745, 465};
constexpr Place kMarina{"Marina", 600, 465};
constexpr Place kMarketCorner{"Market Corner", 455, 465};
// The ring also centres on (600, 600), 90 m out to east and west and 68 m to north and south. That
// leaves room inside for the Founders Square plaza, which spans x 520 to 680 and z 574 to 626.
constexpr Place kOldWest{"Old Town West", 510, 600};
constexpr Place kOldNorth{"Old Town North", 600, 668};
constexpr Place kOldEast{"Old Town East", 690, 600};
constexpr Place kOldSouth{"Old Town South", 600, 532};

// Fish Market, Tank Farm and both dock gates share z = 240 with Seaview East, Seaview West and
// Stunt Gate. Chapel Street, Net Lane, Tanker Lane and Daredevil Drive are straight because of it;
// change one z and the streets at that place go askew.
constexpr Place kFishMarket{"Fish Market", 325, 240};
constexpr Place kWestPier{"West Pier", 445, 115};
constexpr Place kEastPier{"East Pier", 755, 115};
constexpr Place kTankFarm{"Tank Farm", 865, 240};
constexpr Place kWestDockGate{"West Dock Gate", 385, 240};
constexpr Place kWestDockYard{"West Dock Yard", 445, 180};
constexpr Place kEastDockGate{"East Dock Gate", 805, 240};
constexpr Place kEastDockYard{"East Dock Yard", 755, 180};

constexpr Place kMapleEast{"Maple East", 235, 600};
constexpr Place kMapleNorth{"Maple North", 165, 880, 3};
constexpr Place kMapleWest{"Maple West", 85, 600};
constexpr Place kMapleSouth{"Maple South", 160, 440};
constexpr Place kBirchWest{"Birch West", 70, 775, 1};
constexpr Place kBirchEast{"Birch East", 260, 775, 1};
constexpr Place kSeaviewNorth{"Seaview North", 160, 372};
constexpr Place kSeaviewWest{"Seaview West", 85, 240};
constexpr Place kSeaviewEast{"Seaview East", 245, 240};

constexpr Place kParkGate{"Park Gate", 335, 955, 3};
constexpr Place kParkWest{"Park West", 235, 1030, 3};
constexpr Place kParkEast{"Park East", 865, 1030};

constexpr Place kCrossroads{"Crossroads", 1035, 565};
constexpr Place kTerminal{"Terminal", 1035, 650};
constexpr Place kHangars{"Hangars", 960, 880};
constexpr Place kAirfieldNorth{"Airfield North", 960, 1030};

constexpr Place kStuntGate{"Stunt Gate", 945, 240};
constexpr Place kStuntNorth{"Stunt North", 1035, 485};

// clang-format off
void drawSkyway(Network& city) {
    // Drawn clockwise from West Gate, and the routes below rely on that direction. It comes down
    // to 0 at z = 535 and z = 655, either side of West Gate at z = 600, to meet Grand Avenue on
    // the ground. The highest point is the 15 m bridge at (600, 340), on the south side.
    city.street("Skyway", skyway).from(kWestGate).via(320, 655).height(0)
        .bend(320, kTunnel.z, 130).height(kSkywayHeight)
        .bend(880, kTunnel.z, 130).height(kSkywayHeight).to(kEastGate).via(880, 535).height(0)
        .bend(880, 340, 130).height(kSkywayHeight)
        .via(600, 340).height(kBridgeHeight)
        .bend(320, 340, 130).height(kSkywayHeight).via(320, 535).height(0).to(kWestGate);
}

void drawDowntown(Network& city) {
    // Also clockwise, so going along it from Crown West to Crown East takes the northern half, and
    // from Customs Corner to Market Corner the southern side. Crosstown and the Dock Road course
    // depend on this.
    city.street("Crown Boulevard", avenue).from(kCrownWest)
        .bend(420, 700, 70).to(kTheatreCorner).bend(502, 782, 52).bend(558, 735, 60).to(kCrownNorth)
        .bend(642, 735, 60).bend(698, 782, 52).to(kExchangeCorner).bend(780, 700, 70).to(kCrownEast)
        .bend(780, 500, 70).to(kCustomsCorner).bend(698, 418, 52).bend(642, 465, 60).to(kMarina)
        .bend(558, 465, 60).bend(502, 418, 52).to(kMarketCorner).bend(420, 500, 70).to(kCrownWest);
    city.street("Old Town Ring", lane).from(kOldWest)
        .bend(510, 668, 32).to(kOldNorth).bend(690, 668, 32).to(kOldEast)
        .bend(690, 532, 32).to(kOldSouth).bend(510, 532, 32).to(kOldWest);
    city.street("Hill Street", lane).from(kOldNorth).to(kCrownNorth);
    city.street("Marina Street", lane).from(kOldSouth).to(kMarina);
    // Grand Avenue is two streets because it stops at the Old Town Ring on either side; the ring
    // carries it round the plaza. This half is straight at z = 600 from x = 85 to x = 510.
    city.street("Grand Avenue West", avenue).from(kMapleWest).to(kMapleEast).to(kWestGate).to(kCrownWest).to(kOldWest);
    city.street("Grand Avenue East", avenue).from(kOldEast).to(kCrownEast).to(kEastGate)
        .bend(935, 600, 60).bend(985, 565, 60).to(kCrossroads);
    // The point at height 0 keeps the avenue on the ground near the Skyway's rounded north-west
    // corner, which passes overhead at 8.5 m. Only after it does the road climb to the 3 m of Park
    // Gate.
    city.street("Park Avenue", avenue).from(kTheatreCorner).via(360, 830).height(0).bend(335, 855, 70).to(kParkGate);
    city.street("Airport Road", avenue).from(kExchangeCorner).bend(890, 880, 70).to(kHangars);
}

void drawHarbour(Network& city) {
    // Not a closed ring: it leaves Crown Boulevard at Market Corner, goes round by the piers and
    // comes back at Customs Corner. Its course needs the boulevard's southern side to close the
    // lap.
    city.street("Dock Road", avenue).from(kMarketCorner)
        .bend(325, 335, 90).to(kFishMarket).bend(325, 115, 70).to(kWestPier).to(kEastPier)
        .bend(865, 115, 70).to(kTankFarm).bend(865, 345, 90).to(kCustomsCorner);
    city.street("West Quay", lane).from(kWestDockGate)
        .bend(385, 298, 25).bend(505, 298, 25).bend(505, 180, 25).to(kWestDockYard).bend(385, 180, 25).to(kWestDockGate);
    // Both quays are drawn clockwise. trafficOn follows West Quay along its drawing and East Quay
    // against it, so turning either round here would also reverse its traffic.
    city.street("East Quay", lane).from(kEastDockYard)
        .bend(695, 180, 25).bend(695, 298, 25).bend(805, 298, 25).to(kEastDockGate).bend(805, 180, 25).to(kEastDockYard);
    city.street("Net Lane", lane).from(kSeaviewEast).to(kFishMarket).to(kWestDockGate);
    city.street("Rope Walk", lane).from(kWestPier).to(kWestDockYard);
    city.street("Anchor Lane", lane).from(kEastPier).to(kEastDockYard);
    city.street("Tanker Lane", lane).from(kEastDockGate).to(kTankFarm);
    city.street("Daredevil Drive", avenue).from(kTankFarm).to(kStuntGate);
}

void drawSuburb(Network& city) {
    // Clockwise from Maple West, rising to 1 m at the two Birch places and 3 m at Maple North.
    // Birch Walk starts and ends on those Birch places, so it cuts the loop in two.
    city.street("Maple Crescent", avenue).from(kMapleWest)
        .bend(85, 680, 150).bend(70, 735, 150).to(kBirchWest).bend(70, 880, 65).to(kMapleNorth)
        .bend(260, 880, 65).to(kBirchEast).bend(260, 735, 110).bend(235, 680, 110).to(kMapleEast)
        .bend(235, 440, 52).to(kMapleSouth).bend(85, 440, 52).to(kMapleWest);
    city.street("Birch Walk", lane).from(kBirchWest).bend(120, 775, 50).bend(165, 745, 40).bend(210, 775, 50).to(kBirchEast);
    city.street("Orchard Lane", lane).from(kMapleSouth).to(kSeaviewNorth);
    city.street("Seaview Circle", lane).from(kSeaviewNorth)
        .bend(245, 372, 40).to(kSeaviewEast).bend(245, 110, 45).bend(120, 125, 45).bend(85, 190, 60).to(kSeaviewWest)
        .bend(85, 372, 40).to(kSeaviewNorth);
    city.street("Chapel Street", lane).from(kSeaviewWest).to(kSeaviewEast);
    city.street("Cliff Road", parkway).from(kMapleNorth).bend(165, 925, 40).bend(140, 975, 40).bend(160, 1030, 35).to(kParkWest);
}

void drawPark(Network& city) {
    // The hills are in the heights: from 3 m at Park Gate the road climbs to 14 m at (595, 1095),
    // drops to 0.5 m around Park East, then goes over 11 m on the way back. The last point, at 3
    // m, brings it level with the gate 55 m before the loop closes.
    city.street("Heron Drive", parkway).from(kParkGate)
        .bend(235, 955, 50).to(kParkWest).bend(235, 1105, 52).height(3)
        .bend(350, 1105, 120).height(5).bend(470, 1135, 110).height(10).bend(595, 1095, 110).height(14)
        .bend(715, 1132, 110).height(8).bend(865, 1115, 62).height(0.5f).to(kParkEast)
        .bend(865, 955, 52).height(0.5f).bend(735, 955, 110).height(6).bend(650, 1010, 90).height(11)
        .bend(545, 1010, 90).height(11).bend(460, 955, 110).height(6).via(390, 955).height(3).to(kParkGate);
    city.street("Heron Link", parkway).from(kParkEast).to(kAirfieldNorth);
}

void drawAirfield(Network& city) {
    // Runway goes from Terminal to Airfield North and Taxiway from there back to Terminal. Drawn
    // head to tail like this, they make one lap when each is followed along its own direction.
    city.street("Runway", runway).from(kTerminal).bend(1122, 650, 52).bend(1122, 1120, 52).bend(960, 1120, 56).to(kAirfieldNorth);
    city.street("Taxiway", parkway).from(kAirfieldNorth).to(kHangars)
        .bend(960, 815, 80).bend(928, 755, 80).bend(928, 650, 55).to(kTerminal);
    city.street("Terminal Road", avenue).from(kStuntNorth).to(kCrossroads).to(kTerminal);
}

void drawStuntPark(Network& city) {
    city.street("Speedway", circuit).from(kStuntGate)
        .bend(945, 340, 120).bend(925, 410, 100).bend(935, 485, 46).to(kStuntNorth)
        .bend(1138, 485, 55).bend(1138, 120, 90).bend(1085, 72, 60).bend(945, 72, 55).to(kStuntGate);
}

// A route starts at a place and follows streets, by name, up to the next place given. Each one
// here ends where it started, so it is a full lap; naming the start as the end, as on Crown
// Boulevard, goes once round a closed street. The names must match those in the draw functions
// exactly. The point passed to course lies on the route.
std::vector<Course> coursesOn(const Network& city) {
    return {
        city.route(kCrownWest).along("Crown Boulevard", kCrownWest)
            .course("Crown Boulevard", District::downtown, {420, 575}),
        city.route(kMarketCorner).along("Dock Road", kCustomsCorner).along("Crown Boulevard", kMarketCorner)
            .course("Dock Road", District::harbour, {490, 115}),
        city.route(kMapleWest).along("Maple Crescent", kMapleWest)
            .course("Maple Crescent", District::suburb, {85, 560}),
        city.route(kTerminal).along("Runway", kAirfieldNorth).along("Taxiway", kTerminal)
            .course("Runway", District::airfield, {1122, 800}),
        city.route(kParkGate).along("Heron Drive", kParkGate)
            .course("Heron Drive", District::park, {335, 955}),
        city.route(kStuntGate).along("Speedway", kStuntGate)
            .course("Speedway", District::stuntPark, {1138, 340}),
        city.route(kWestGate).along("Skyway", kWestGate)
            .course("Skyway", District::downtown, {320, 605}),
        city.route(kWestGate).along("Grand Avenue West", kCrownWest).along("Crown Boulevard", kCrownEast)
            .along("Grand Avenue East", kEastGate).along("Skyway", kWestGate)
            .course("Crosstown", District::downtown, {320, 568}),
    };
}

std::vector<TrafficLoop> trafficOn(const Network& city) {
    const auto loop = [](const char* name, const Route& route) {
        // The shift is to the right of travel, so two loops in opposite directions on one ring get
        // a lane each: clockwise traffic runs 3.2 m inside the centre line and anticlockwise
        // traffic 3.2 m outside it.
        return TrafficLoop{name, route.line().shifted(kTrafficLane)};
    };
    return {
        loop("Old Town clockwise", city.route(kOldWest).along("Old Town Ring", kOldWest)),
        loop("Old Town anticlockwise", city.route(kOldWest).against("Old Town Ring", kOldWest)),
        loop("Seaview clockwise", city.route(kSeaviewNorth).along("Seaview Circle", kSeaviewNorth)),
        loop("Seaview anticlockwise", city.route(kSeaviewNorth).against("Seaview Circle", kSeaviewNorth)),
        loop("West Quay", city.route(kWestDockGate).along("West Quay", kWestDockGate)),
        loop("East Quay", city.route(kEastDockYard).against("East Quay", kEastDockYard)),
    };
}
// clang-format on

}  // namespace

void layOutStreets(CityPlan& plan) {
    Network city(plan);
    for (const auto draw :
         {drawSkyway, drawDowntown, drawHarbour, drawSuburb, drawPark, drawAirfield, drawStuntPark})
        draw(city);
    // All streets must be drawn by now, and the network finished, because the courses and traffic
    // loops below are looked up in it by street name.
    city.finish();

    plan.tunnel = kTunnel;
    plan.courses = coursesOn(city);
    plan.trafficLoops = trafficOn(city);
    // On Grand Avenue West, between Maple West and Maple East and facing east. The avenue's centre
    // line is z = 600, so z = 596 is 4 m to the right of it.
    plan.start = {{135, 0, 596}, kRight};
}

}  // namespace adeda::content
