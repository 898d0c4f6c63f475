// Seaview: painted homes behind their gardens, a chapel, a water tower, and the beach along Maple Crescent.
#include "content/city/districts/districts.h"
#include "content/city/scenery/facades.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr std::array kWallColors = {kButter, kPowder, kPeach, kMint, palette::kWhite, kLilac, kSage, kCream};
constexpr std::array kRoofColors = {kBrick, kSlate, kTerracotta, kTeal, kCrimson, kNavy};
constexpr std::array kBeachColors = {kCoral, kYellow, kSky, kMint, kPink};
// Round trees are listed twice, so they come up for half of the picks.
constexpr std::array kGardenTrees = {Tree::round, Tree::round, Tree::blossom, Tree::poplar};

/// Its ridge runs along Z, and it overhangs the walls.
Shape pitchedRoof(Vec2 size, float rise, Color tiles, Color wall) {
    constexpr float kEaves = 0.6f;
    // Only the two upright triangles of the gable are kept. The slopes are made again below, since
    // they must reach past the walls.
    const Shape ends = gable(size.x, rise, size.y).standing().where([](Vec3, Vec3 normal) {
        return std::abs(normal.z) > 0.9f;
    });
    // The eaves carry on down at the pitch of the roof: 12 m wide with a rise of 6 m, they end 0.6
    // m below the wall tops.
    const float drop = kEaves * rise / (size.x / 2);
    const float depth = size.y / 2 + kEaves;
    Shape slope;
    slope.addFace({{0, rise, -depth},
                   {0, rise, depth},
                   {size.x / 2 + kEaves, -drop, depth},
                   {size.x / 2 + kEaves, -drop, -depth}},
                  tiles);
    // One slope is mirrored to make the other. Both are single sheets, so they need two sides to
    // be seen from under the eaves.
    return ends.painted(wall) + slope.paired().doubleSided();
}

// A home is a house with a garage against one side, chosen at random. Everything after the house's
// own footprint is given in the house's axes, not the plot's.
void addHome(Dresser& d, const Footprint& plot) {
    const Color wall = d.random.pick(kWallColors);
    const Color tiles = d.random.pick(kRoofColors);
    const float side = d.random.chance(0.5f) ? 1 : -1;
    // The house moves away from the garage to keep the pair roughly centred. With a garage on the
    // right and a 12 m house, the house spans -8.2 to 3.8 on the plot and the garage 3.8 to 8.
    const Footprint house{plot.at(-side * 2.2f, 0), {d.random.range(10.5f, 12.5f), 9}, plot.yaw};
    const float height = kStoreyHeight * (d.random.chance(0.55f) ? 2 : 1);
    addBlock(
        d.scenery, house,
        {.facade = Facade::clapboard, .size = house.size, .height = height, .cornice = false, .tint = wall});
    // The second roof has its ridge along the front. Width and depth are swapped because the
    // quarter turn swaps them back; without that a 12 by 9 m house would get a roof lying across
    // it.
    const Shape roof = d.random.chance(0.45f)
                           ? pitchedRoof(house.size, 3.8f, tiles, wall)
                           : pitchedRoof({house.size.y, house.size.x}, 3.2f, tiles, wall).turned(0, 90, 0);
    d.scenery.add(Look::plain, placedOn(house, roof.at(0, height, 0)));

    const float garageX = side * (house.size.x / 2 + 2.1f);
    // The walls start 1 m underground and stop at 3 m, where the roof slab begins. Their front is
    // at z = 3, so the door at 3.04 sits just clear of it.
    Shape extras = standingBox(4.2f, 4, 7).at(garageX, -1, -0.5f).painted(wall) +
                   standingBox(4.8f, 0.3f, 7.6f).at(garageX, 3, -0.5f).painted(tiles);
    extras += quad(3.2f, 2.3f).turned(0, 180, 0).at(garageX, 1.15f, 3.04f).painted(kSilver);
    // The chimney starts at the wall tops, hidden inside the roof. Its 4.2 m clears the higher of
    // the two ridges, 3.8 m, by 0.4 m.
    extras += standingBox(1, 4.2f, 1).at(-side * 2.6f, height, -1.5f).painted(kBrick);
    for (const float x : {-3.5f, 3.5f})
        extras +=
            (x < 0 ? floweringBush(0.9f, d.random.pick(kBeachColors), d.random) : bush(0.9f, kLeaf, d.random))
                .at(x * 1.4f, 0, 5.4f);
    d.scenery.add(Look::detail, placedOn(house, extras));
    d.scenery.addSolid({house.at(garageX, -0.5f), {4.2f, 7}, house.yaw}, 3.3f);
}

// The nave fills z = -16 to 8 and the steeple z = 8 to 14, so they meet without overlapping. Yaw
// 180 turns the steeple end south.
void addChapel(Dresser& d) {
    const Footprint lot = d.place("chapel", {165, 304}, {16, 34}, 180);
    const Shape windows = polygon({{-0.7f, 0}, {0.7f, 0}, {0.7f, 3}, {0, 4}, {-0.7f, 3}}).painted(kGlass);
    Shape chapel = standingBox(12, 8, 24).at(0, 0, -4).painted(kCream).shaded(0.15f) +
                   pitchedRoof({12, 24}, 6, kBrick, kCream).at(0, 8, -4);
    chapel += windows.row(4, {5, 0, 0}).turned(0, 90, 0).at(-6.04f, 2.4f, -4).paired();
    Shape steeple =
        standingBox(6, 20, 6).painted(kCream) + pyramid(7, 15, 7).standing().at(0, 20, 0).painted(kTeal);
    // The same pointed outline serves for the four openings high in the steeple and, widened and
    // turned to the front, for the door.
    steeple += windows.at(0, 14, -3.04f).painted(kCharcoal).ringed(4) +
               windows.scaled(1.6f, 1, 1).turned(0, 180, 0).at(0, 0, 3.04f).painted(kCrimson);
    d.scenery.add(Look::plain, placedOn(lot, chapel + steeple.at(0, 0, 11)));
    // Two solids follow the plan of the building. The nave's stops at 12 m, between its eaves at 8
    // m and its ridge at 14 m.
    d.scenery.addSolid({lot.at(0, -4), {12, 24}, lot.yaw}, 12);
    d.scenery.addSolid({lot.at(0, 11), {6, 6}, lot.yaw}, 24);
}

void addWaterTower(Dresser& d) {
    const Footprint lot = d.place("water tower", {163, 680}, {14, 14});
    Shape tower = beam({4.5f, -1, 4.5f}, {3, 23, 3}, 0.6f, 0.6f).ringed(4).painted(kSteel) +
                  cylinder(0.8f, 23, 6).standing().painted(kSilver);
    // The tank's underside slopes up from 21 m at the axis, so the legs and the pipe, which end at
    // 23 m, finish inside it. The coral band starts a hair above 31 m to leave the walls blue.
    tower += lathe({{0, 21}, {7, 24}, {7, 31}, {7.5f, 31}, {0, 34.5f}}, 12)
                 .painted(kSky)
                 .banded(Axis::y, 31.01f, 35, kCoral);
    tower += lettering("SEAVIEW", 1.5f).at(0, 27.5f, -7.1f).ringed(4).painted(kNavy);
    d.scenery.add(Look::plain, tower.at(lot.centre));
    // Only the middle pipe is made solid, so the space between the legs stays open.
    d.scenery.addSolidColumn(lot.centre, 0.8f, 23);
}

void addCornerShops(Dresser& d) {
    const Footprint forecourt = d.plan.site(SiteKind::missionPlace, "Corner Shops").area;
    float x = -12;
    for (const Facade facade : {Facade::sandstone, Facade::peach, Facade::terracotta}) {
        // Lots are 11.9 m wide on a 12 m step; the 10 cm between them keeps rounding from making
        // neighbours overlap.
        const Footprint lot =
            d.place("corner shop", onMap(forecourt.at(x, -15.5f)), {11.9f, 11}, forecourt.yaw);
        // With x at -12, 0 and 12 the last two terms add 0, 0.4 and 0.8 m, so the three roofs step
        // up along the row.
        addBlock(d.scenery, lot,
                 {.facade = facade,
                  .size = lot.size,
                  .height = kGroundFloorHeight + kCorniceHeight + x / 30 + 0.4f});
        x += 12;
    }
}

void addBeach(Dresser& d) {
    // Each step walks east from x = 0 until the ground is no lower than -1.1 m. The walk has no
    // other end, so the plan must have such ground on every one of these lines.
    for (float z = 450; z < 840; z += 13) {
        // The last of the dry sand.
        Vec2 shore{0, z};
        while (d.plan.groundHeight(shore.x, z) < -1.1f) shore.x += 1;
        if (!d.lots.isFree(shore + Vec2{2, 0}, 2)) continue;
        const Color color = d.random.pick(kBeachColors);
        d.scenery.add(Look::detail, parasol(color).at(d.plan.onGround(shore)));
        // Steps of 13 m make every third z divisible by 3: 450, 489, 528 and so on. A hut also
        // needs its lot to be free; failing that, the parasol stands alone.
        const auto lot = int(z) % 3 == 0 ? d.lots.claim(shore + Vec2{11, 4}, {3.5f, 4}, 90) : std::nullopt;
        if (!lot) continue;
        const Shape hut = standingBox(3.2f, 2.8f, 3.6f).painted(color) +
                          quad(1.1f, 2).turned(0, 180, 0).at(0, 1.3f, 1.83f).painted(palette::kWhite);
        d.scenery.add(
            Look::detail,
            placedOn(*lot, hut + pitchedRoof({3.2f, 3.6f}, 1.2f, palette::kWhite, color).at(0, 2.8f, 0)));
        d.scenery.addSolid(*lot, 3);
    }
}

}  // namespace

void dressSuburb(Dresser& d) {
    for (const Site& site : d.plan.sitesOf(SiteKind::house)) addHome(d, site.area);
    addChapel(d);
    addWaterTower(d);
    addCornerShops(d);
    addBeach(d);
    d.line("Maple Crescent", 20, 3, [&](const Pose& spot) {
        d.plant(onMap(spot.position),
                d.plan.beach.distanceTo(onMap(spot.position)) < 10 ? Tree::palm : Tree::round);
    });
    d.scatter(District::suburb, 900, 4, [&](Vec2 point) {
        // Low ground counts as sand even outside the beach itself, so palms also grow there.
        const bool isOnSand = d.plan.onGround(point).y < -0.2f || d.plan.beach.distanceTo(point) == 0;
        d.plant(point, isOnSand ? Tree::palm : d.random.pick(kGardenTrees));
    });
}

}  // namespace adeda::content
