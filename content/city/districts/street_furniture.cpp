// What tells a driver where they are: signals and street names at junctions, and signs over the Skyway.
#include "content/city/districts/districts.h"
#include "engine/base/text.h"

namespace adeda::content {
namespace {

using namespace palette;

/// Its arm reaches along -X, over the lanes of those who come towards its back.
Shape trafficSignal(const std::string& crossStreet, bool isGreen) {
    constexpr float kHeight = 6.8f;
    Shape signal =
        (standingBox(0.24f, kHeight + 0.4f, 0.24f) + box(8, 0.16f, 0.16f).at(-4, kHeight, 0)).painted(kSlate);
    Shape head = box(0.65f, 1.7f, 0.4f).painted(kInk);
    // The lamps sit on the -Z side, 0.03 in front of the housing. Red or green is lit according to
    // isGreen, and amber stays dark.
    head += polygon(circle({0, 0.52f}, 0.22f, 6))
                .at(0, 0, -0.23f)
                .painted(isGreen ? darker(kRed, 0.6f) : lit(kLampRed));
    head += polygon(circle({0, 0}, 0.22f, 6)).at(0, 0, -0.23f).painted(darker(kLampAmber, 0.6f));
    head += polygon(circle({0, -0.52f}, 0.22f, 6))
                .at(0, 0, -0.23f)
                .painted(isGreen ? lit(kLime) : darker(kGreen, 0.6f));
    signal += head.at(-7.6f, kHeight, -0.2f);
    // Without a name there is no board. Otherwise it is turned to face -Z like the lamps, and set
    // just in front of the arm.
    if (!crossStreet.empty())
        signal += signboard(text::upper(crossStreet), 0.38f, kPine, kCream)
                      .turned(0, 180, 0)
                      .at(-3.6f, kHeight, -0.14f);
    return signal;
}

void addSignals(Dresser& d, const Junction& junction) {
    const auto isAvenue = [&](const Junction::Arm& arm) {
        return d.plan.streets[arm.street].kind == StreetKind::avenue;
    };
    // Signals need at least two avenue arms and a place downtown; any other junction is left as it
    // is.
    if (std::ranges::count_if(junction.arms, isAvenue) < 2 ||
        d.plan.districtAt(onMap(junction.position)) != District::downtown)
        return;
    for (size_t i = 0; i < junction.arms.size(); ++i) {
        if (!isAvenue(junction.arms[i])) continue;
        const Street& street = d.plan.streets[junction.arms[i].street];
        // Finds the first arm whose street has another name, to show on the board. Where all arms
        // share one name there is none, and the empty text passed on leaves the board out.
        const auto crossing = std::ranges::find_if(junction.arms, [&](const Junction::Arm& arm) {
            return d.plan.streets[arm.street].name != street.name;
        });
        const Pose arrival = junction.arms[i].mouth.reversed();
        // The light is fixed by the arm's index: even arms show green and odd ones red. Arms that
        // are skipped still count.
        const Shape signal = trafficSignal(
            crossing == junction.arms.end() ? "" : d.plan.streets[crossing->street].name, i % 2 == 0);
        d.scenery.add(Look::detail,
                      signal.turned(arrival.rotation()).at(arrival.beside(street.outerEdge() - 0.3f)));
    }
}

/// A gantry over the Skyway, with what lies ahead going clockwise on one face and the other way on the other.
void addGantry(Dresser& d, Vec2 near, const char* clockwise, const char* anticlockwise) {
    constexpr float kHeight = 9;
    const Street& skyway = d.plan.skywayNear(near);
    // The given point need only be near the road: the gantry stands at the closest station on the
    // centre line.
    const Pose road = skyway.centre.poseAt(skyway.centre.nearest(near).station);
    // The posts are 0.4 wide, so a quarter beyond the edge leaves 0.05 between them and the road.
    const float half = skyway.outerEdge() + 0.25f;
    Shape gantry = (standingBox(0.4f, kHeight + 0.6f, 0.4f).at(half, 0, 0).paired() +
                    box(2 * half, 0.3f, 0.3f).row(2, {0, 0.9f, 0}).at(0, kHeight, 0))
                       .painted(kSteel);
    const auto signFor = [](const char* text) {
        return signboard(text, 1.1f, kPine, lit(kCream)).at(-5.5f, kHeight, 0.3f);
    };
    // The half turn carries the clockwise sign to the opposite face and the other half of the
    // road, so each sign is on the same side for those who read it.
    gantry += signFor(anticlockwise) + signFor(clockwise).turned(0, 180, 0);
    d.scenery.add(Look::detail, gantry.turned(0, road.yaw(), 0).at(road.position));
}

}  // namespace

void furnishStreets(Dresser& d) {
    for (const Junction& junction : d.plan.junctions) addSignals(d, junction);
    // Clockwise comes first. In this order each gantry's clockwise name returns as the next one's
    // anticlockwise name: TUNNEL, AIRFIELD, then HARBOUR. Only between the last and the first do
    // they differ, with DOWNTOWN and SEAVIEW.
    addGantry(d, {320, 735}, "TUNNEL", "SEAVIEW");
    addGantry(d, {880, 735}, "AIRFIELD", "TUNNEL");
    addGantry(d, {880, 465}, "HARBOUR", "AIRFIELD");
    addGantry(d, {320, 465}, "DOWNTOWN", "HARBOUR");
}

}  // namespace adeda::content
