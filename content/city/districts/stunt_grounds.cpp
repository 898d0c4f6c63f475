// Round the stunt park: a desert showground of red rocks and cacti, with stands, floodlights and flags.
#include "content/city/districts/districts.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr std::array kTeamColors = {kRed, kYellow, kBlue, kGreen, kOrange, kPink, kPurple};

// Builds six steps in the lot's own axes, where +Z is the front. Every box starts 1 m below the
// lot's ground, so its top lands exactly on the height at which that row's fans stand.
void addGrandstand(Dresser& d, Vec2 centre, float yaw, Color color) {
    constexpr int kRows = 6;
    constexpr float kRowDepth = 1.6f;
    const Footprint lot = d.place("grandstand", centre, {40, kRows * kRowDepth}, yaw);
    Shape stand, crowd;
    for (int row = 0; row < kRows; ++row) {
        // Row 0 is the front step and later rows go back and up: with a depth of 9.6 m, row 0 lies
        // at z = 4 with its top at 2 m, and row 5 at z = -4 with its top at 7.5 m.
        const float z = lot.size.y / 2 - (row + 0.5f) * kRowDepth;
        const float height = 2 + row * 1.1f;
        stand +=
            standingBox(lot.size.x, height + 1, kRowDepth).at(0, -1, z).painted(row % 2 ? kCream : kConcrete);
        // Places start 1 m in from the end and are 1.25 m apart, which gives 32 to a row; about
        // three in ten stay empty.
        for (float x = 1 - lot.size.x / 2; x < lot.size.x / 2; x += 1.25f) {
            if (d.random.chance(0.3f)) continue;
            const Shape fan = quad(0.75f, 0.9f).at(0, 0.45f, 0).painted(d.random.pick(kTeamColors)) +
                              quad(0.42f, 0.45f)
                                  .at(0, 1.15f, 0)
                                  .painted(d.random.pick(std::array{kSkinLight, kSkinTan, kSkinDark}));
            crowd += fan.turned(0, 180, 0).at(x, height, z);
        }
    }
    stand += box(0.4f, 12, 0.4f)
                 .standing()
                 .row(3, {lot.size.x / 2 - 0.3f, 0, 0})
                 .at(0, 0, 0.3f - lot.size.y / 2)
                 .painted(kSteel);
    // Eight panels of 5 m, centred from -17.5 to 17.5, cover the 40 m length edge to edge.
    // Changing the lot's width means changing this count too.
    for (int panel = 0; panel < 8; ++panel)
        stand += box(5, 0.3f, 12)
                     .turned(-9, 0, 0)
                     .at((panel - 3.5f) * 5, 12.7f, 0.5f)
                     .painted(panel % 2 ? palette::kWhite : color);
    d.scenery.add(Look::plain, placedOn(lot, stand));
    d.scenery.add(Look::detail, placedOn(lot, crowd));
    d.scenery.addSolid(lot, 6);
}

// Built facing +Z, with the lamps 5 cm in front of their box so that the two surfaces don't fight.
// The head is tilted before it is lifted to 28 m, so it tips about its own middle and not about
// the foot of the mast.
void addFloodlight(Dresser& d, Vec2 point, float yaw) {
    const Shape lamps = box(6, 3.4f, 0.5f).painted(kCharcoal) + quad(1.4f, 1.2f)
                                                                    .turned(0, 180, 0)
                                                                    .row(3, {1.8f, 0, 0})
                                                                    .row(2, {0, 1.5f, 0})
                                                                    .at(0, 0, 0.3f)
                                                                    .painted(lit(kLampWhite));
    const Shape mast =
        frustum(0.6f, 0.3f, 27, 5).standing().painted(kSilver) + lamps.turned(20, 0, 0).at(0, 28, 0);
    d.scenery.add(Look::plain, mast.turned(0, yaw, 0).at(d.plan.onGround(point)));
}

// The arch takes its place and heading from the street nearest to the given point, so it follows
// the road if the plan moves it.
void addEntranceArch(Dresser& d) {
    const Pose road = d.plan.nearestStreetPose({905, 240});
    Shape arch;
    // The bands run blue, yellow, red from the inside out. Clipping keeps the upper half of each
    // upright ring and a short foot below ground; the squash to three quarters follows, so the 19
    // m ring rises to about 14 m.
    for (int band = 0; band < 3; ++band)
        arch += torus(19 + 1.5f * band, 0.85f, 24, 4)
                    .turned(90, 0, 0)
                    .clipped(Axis::y, -1, 30)
                    .scaled(1, 0.75f, 1)
                    .painted(kTeamColors[2 - band]);
    arch += signboard("STUNT PARK", 2, kNavy, lit(kYellow)).at(0, 17.5f, 0.9f).ringed(2);
    d.scenery.add(Look::plain, arch.turned(0, road.yaw(), 0).at(road.position));
}

// The profile starts 3 m underground to hide the foot on uneven land, narrows to a waist, then
// widens again under a flat top that closes on the axis.
Shape mesa(float radius, float height, Random& random) {
    const Shape butte = lathe({{radius, -3},
                               {radius * 0.72f, height * 0.3f},
                               {radius * 0.62f, height * 0.8f},
                               {radius * 0.68f, height},
                               {0, height}},
                              7);
    // The bands go on after the base colour, which would otherwise cover them. On a 20 m butte
    // they lie at 8.4 to 11.2 m and at 14 to 16 m.
    return butte.jittered(radius * 0.1f, random.next())
        .painted(kTerracotta)
        .banded(Axis::y, height * 0.42f, height * 0.56f, kPeach)
        .banded(Axis::y, height * 0.7f, height * 0.8f, kBrick);
}

Shape cactus(Random& random) {
    const Shape arm = tube({{0, 0, 0}, {1, 0.2f, 0}, {1.1f, 1.6f, 0}}, 0.3f, 4);
    const Shape plant = frustum(0.48f, 0.36f, 4.6f, 5).standing().at(0, -0.3f, 0) + arm.at(0, 1.6f, 0) +
                        arm.mirrored().at(0, 2.2f, 0);
    return plant.graded(kPine, kLeaf).turned(0, random.range(0.0f, 180.0f), 0);
}

}  // namespace

void dressStuntPark(Dresser& d) {
    addEntranceArch(d);
    // Yaw 270 turns the fronts west, so the 40 m length runs north to south; centres 45 m apart
    // leave 5 m between stands.
    for (const float z : {290.0f, 335.0f, 380.0f}) addGrandstand(d, {1161, z}, 270, kTeamColors[int(z) % 3]);
    addGrandstand(d, {1020, 104}, 0, kRed);
    addGrandstand(d, {919, 170}, 90, kBlue);
    const Footprint pad = d.plan.site(SiteKind::stuntPad, "Stunt Pad").area;
    // Growing the pad by 2 m puts the masts just outside its corners, each turned to face the
    // middle.
    for (const Vec3& corner : pad.grown(2).corners())
        addFloodlight(d, onMap(corner), Pose{corner, normalized(pad.centre - corner)}.yaw());

    d.line("Speedway", 22, 3, [&](const Pose& spot) {
        d.scenery.add(Look::detail, flag(d.random.pick(kTeamColors), 8).at(spot.position));
    });
    for (const float radius : {15.0f, 8.0f}) {
        d.scatter(District::stuntPark, 130, radius + 4, [&](Vec2 point) {
            const Shape butte =
                mesa(radius, radius * d.random.range(1.3f, 2.2f), d.random).at(d.plan.onGround(point));
            d.scenery.add(Look::plain, butte);
            // The solid is made from the finished shape, already jittered and moved into place, so
            // what a car hits matches what is drawn.
            d.scenery.addSolid(butte);
        });
    }
    d.scatter(District::stuntPark, 260, 3, [&](Vec2 point) {
        d.scenery.add(Look::detail,
                      (d.random.chance(0.6f) ? cactus(d.random) : rock(0.8f, kTerracotta, d.random))
                          .at(d.plan.onGround(point)));
    });
}

}  // namespace adeda::content
