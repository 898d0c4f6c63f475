// Heron Park: wooded hills with the observatory on top, a big wheel, wind turbines, and the lighthouse on its
// point.
#include "content/city/districts/districts.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr std::array kCabinColors = {kRed, kYellow, kTeal, kPink, kBlue, kLime};
constexpr std::array kFlowerColors = {kPink, kYellow, kLilac, kCoral};

void addObservatory(Dresser& d) {
    const Footprint lot = d.place("observatory", {600, 890}, {24, 24});
    // The profile starts 2 below the ground, so the drum leaves no gap on sloping ground. It ends
    // open at radius 9, which the dome of radius 9.3 covers.
    Shape observatory =
        lathe({{11, -2}, {11, 5}, {9.5f, 5}, {9.5f, 12}, {10.2f, 12}, {10.2f, 13}, {9, 13}}, 14)
            .painted(kCream)
            .banded(Axis::y, 8, 10, kBrick);
    // The band is a strip 3 wide across the crown, along Z. The telescope leans towards -Z in the
    // middle of it, and both are turned by 25 degrees together so that they stay aligned.
    const Shape cupola = dome(9.3f, 14).painted(palette::kWhite).banded(Axis::x, -1.5f, 1.5f, kNavy);
    observatory += (cupola + taperedRod({0, 3, 0}, {0, 12, -9}, 1, 1.4f, 8).painted(kGold))
                       .turned(0, 25, 0)
                       .at(0, 13, 0);
    d.scenery.add(Look::plain, observatory.at(lot.centre));
    d.scenery.addSolidColumn(lot.centre, 11, 18);
}

void addLighthouse(Dresser& d) {
    const Footprint lot = d.place("lighthouse", {92, 1075}, {14, 14});
    // The tower is sunk by 1 before it is banded, so the band heights count from the ground.
    Shape tower = frustum(5, 3, 30, 12)
                      .standing()
                      .at(0, -1, 0)
                      .painted(palette::kWhite)
                      .banded(Axis::y, 6, 12, kRed)
                      .banded(Axis::y, 18, 24, kRed);
    // The parts stack on the tower's top at 29: the gallery reaches 29.9, the lamp room 33.5, and
    // the roof sits on that.
    tower += cylinder(4.4f, 1, 12).at(0, 29.4f, 0).painted(kCharcoal) +
             cylinder(2.4f, 3.6f, 8).at(0, 31.7f, 0).painted(lit(kButter));
    tower += cone(3.2f, 3, 8).standing().at(0, 33.5f, 0).painted(kRed);
    d.scenery.add(Look::plain, tower.at(lot.centre));
    d.scenery.addSolidColumn(lot.centre, 4.8f, 34);
}

void addBigWheel(Dresser& d) {
    constexpr float kRadius = 22;
    // Leaves 6 between the rim and the ground. A cabin hangs 3.4 below its point on the rim, so
    // the lowest one clears the ground by 2.6.
    constexpr float kHub = kRadius + 6;
    constexpr int kCabins = 12;
    const Footprint lot = d.place("big wheel", {597, 1052}, {50, 16});
    // Two rim segments for each cabin put a corner of the rim at every spoke.
    const Shape rim = torus(kRadius, 0.35f, 2 * kCabins, 3).turned(90, 0, 0) +
                      rod(kZero, {0, kRadius, 0}, 0.2f, 3).ringed(kCabins, Axis::z);
    Shape wheel = rim.at(0, kHub, 1.6f).paired(Axis::z).painted(palette::kWhite);
    wheel += (beam({11, -2, 6}, {0, kHub, 2.6f}, 1, 1).paired().paired(Axis::z) +
              rod({0, kHub, -3.4f}, {0, kHub, 3.4f}, 1.6f, 8))
                 .painted(kCoral);
    for (int i = 0; i < kCabins; ++i) {
        const Shape cabin = lathe({{0, -3.4f}, {1.5f, -3.2f}, {1.6f, -0.8f}, {0, 0}}, 6)
                                .painted(kCabinColors[i % kCabinColors.size()]);
        // Only the point on the rim is rotated, not the cabin, so each cabin hangs upright. Steps
        // of 30 degrees match the spokes, and z = 0 lies between the two rims.
        wheel += cabin.banded(Axis::y, -2, -1, kDarkGlass)
                     .at(fromEuler(0, 0, 360.0f * i / kCabins) * kUp * kRadius + kUp * kHub);
    }
    d.scenery.add(Look::plain, placedOn(lot, wheel));
    // The legs slant from (11, -2, 6) towards the hub and pass x = 10, z = 5.7 a little above the
    // ground, so that is where their solids stand.
    for (const float x : {-10.0f, 10.0f})
        for (const float z : {-5.7f, 5.7f}) d.scenery.addSolid({lot.at(x, z), Vec2(1.5f)}, 4);
}

void addTurbines(Dresser& d) {
    constexpr float kHub = 46;
    for (const Vec2& centre : {Vec2{300, 1140}, Vec2{380, 1150}, Vec2{595, 1135}, Vec2{800, 1158}}) {
        const Footprint lot = d.place("wind turbine", centre, {4, 4}, 215);
        // Three blades look the same after a third of a turn, so a random angle up to 120 degrees
        // covers every position.
        const Shape blades = box(1.9f, 21, 0.3f)
                                 .standing()
                                 .tapered(0.25f, 1)
                                 .ringed(3, Axis::z)
                                 .turned(0, 0, d.random.range(0.0f, 120.0f));
        // The rotor sits at 3.3, just ahead of the housing, whose front is at 3.
        const Shape head = box(2.2f, 2.2f, 6) + blades.at(0, 0, 3.3f);
        d.scenery.add(Look::plain, placedOn(lot, (frustum(1.6f, 0.8f, kHub + 2, 8).standing().at(0, -2, 0) +
                                                  head.at(0, kHub, 0))
                                                     .painted(palette::kWhite)));
        d.scenery.addSolidColumn(lot.centre, 1.6f, kHub);
    }
}

void addParkGate(Dresser& d) {
    constexpr float kSpan = 36;
    // Only the yaw of this pose is used below, so the gate stays upright even where the road
    // slopes.
    const Pose road = d.plan.nearestStreetPose({335, 905});
    Shape gate = standingBox(1.4f, 12, 1.4f).at(kSpan / 2, -2, 0).paired().painted(kBark) +
                 box(kSpan + 4, 0.9f, 0.9f).at(0, 9.4f, 0).painted(kWood);
    // The second copy is half a turn round, so the name can be read from both directions.
    gate += signboard("HERON PARK", 1.7f, kPine, kCream).at(0, 9.4f, 0.6f).ringed(2);
    d.scenery.add(Look::plain, gate.turned(0, road.yaw(), 0).at(road.position));
}

}  // namespace

void dressPark(Dresser& d) {
    addObservatory(d);
    addLighthouse(d);
    addBigWheel(d);
    addTurbines(d);
    addParkGate(d);
    // Nothing grows on the tunnel's rock faces.
    for (const float x : {d.plan.tunnel.west, d.plan.tunnel.east})
        d.lots.reserve({{x, 0, d.plan.tunnel.z}, {6, 80}});

    d.line("Heron Drive", 17, 2.5f, [&](const Pose& spot) {
        const Shape shrub = floweringBush(d.random.range(0.9f, 1.4f), d.random.pick(kFlowerColors), d.random);
        d.scenery.add(Look::detail, shrub.at(spot.position));
    });
    d.scatter(District::park, 110, 7, [&](Vec2 point) {
        const float radius = d.random.range(1.5f, 3.8f);
        d.scenery.add(Look::detail, rock(radius, kRock, d.random).at(d.plan.onGround(point)));
        // The solid is a fifth smaller than the rock, whose sides lean inwards and are uneven, so
        // it doesn't stand out beyond what is seen.
        d.scenery.addSolidColumn(d.plan.onGround(point), radius * 0.8f, radius * 0.8f);
    });
    d.scatter(District::park, 1250, 4, [&](Vec2 point) {
        const float height = d.plan.onGround(point).y;
        // Low ground stays bare: such a point is dropped and not replaced.
        if (height < -0.3f) return;
        // Pines take over with height: a quarter of the trees at 0, half at 5 and all from 15 up.
        // Of the others, 12% are in blossom.
        const bool isPine = d.random.chance(0.25f + height / 20);
        d.plant(point, isPine ? Tree::pine : d.random.chance(0.12f) ? Tree::blossom : Tree::round);
    });
}

}  // namespace adeda::content
