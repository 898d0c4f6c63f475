// The harbour: cranes and ships along the quays, sheds and container stacks behind them, yachts in the basin.
#include "content/city/districts/districts.h"
#include "content/city/scenery/facades.h"
#include "content/city/terrain/terrain.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr std::array kCargoColors = {kRed, kBlue, kOrange, kTeal, kYellow, kGreen, kCream, kCrimson};
constexpr std::array kShedFacades = {Facade::redShed, Facade::blueShed, Facade::silverShed};
constexpr const char* kShedNames[] = {"ZIV SHIPPING", "COLD STORE", "FRESH FISH",
                                      "ROPE & SAIL",  "BANANAS",    "PIER 7"};
// Length, height and depth of one container. Stacks, crane loads, the spacing on freighters and
// the solids in the yards derive from it, so a change here moves them together.
constexpr Vec3 kContainer{12, 2.7f, 2.9f};

/// Containers side by side and one on another, their long sides along X.
Shape containerStack(int rows, int mostTiers, Random& random, Shape* ribs = nullptr) {
    Shape stack;
    for (int row = 0; row < rows; ++row) {
        // The lower bound is held at 1, so even mostTiers = 1 never yields an empty row.
        const int tiers = random.range(std::max(1, mostTiers - 1), mostTiers + 1);
        for (int tier = 0; tier < tiers; ++tier) {
            const Color color = random.pick(kCargoColors);
            // Rows are centred on z = 0 with a pitch of 2.9 + 0.1 = 3, so three rows lie at -3, 0
            // and 3. The small shift along X keeps the ends from lining up.
            const Vec3 place{random.range(-0.25f, 0.25f), tier * kContainer.y,
                             (row - (rows - 1) / 2.0f) * (kContainer.z + 0.1f)};
            // A top that carries another container is hidden, so only the last tier keeps its
            // upper face.
            const auto isSeen = [&](Vec3, Vec3 normal) { return normal.y < 0.5f || tier + 1 == tiers; };
            stack += standingBox(kContainer.x, kContainer.y, kContainer.z)
                         .where(isSeen)
                         .graded(darker(color, 0.18f), color)
                         .at(place);
            // Grooves go only on the outward sides of the first and last rows, since the other
            // sides face a neighbour. They draw nothing from random, so asking for ribs leaves the
            // stack itself unchanged.
            if (!ribs || (row != 0 && row + 1 != rows)) continue;
            // The strips stand 0.03 clear of the container's side, so that the two surfaces don't
            // coincide. They are modelled on the -Z side, and the last row's are turned half round
            // to face +Z.
            const Shape grooves = quad(0.3f, kContainer.y - 0.5f)
                                      .row(7, {1.6f, 0, 0})
                                      .at(0, kContainer.y / 2, -kContainer.z / 2 - 0.03f);
            *ribs += grooves.turned(0, row == 0 ? 0 : 180, 0).painted(darker(color, 0.32f)).at(place);
        }
    }
    return stack;
}

/// Its boom reaches out along +Z.
Shape gantryCrane(Color color) {
    constexpr float kBoom = 30;
    // Mirrored in X and Z, this makes four legs at (±7, ±6). addCrane puts its solids at the same
    // four points, so the two must change together.
    const Shape leg = box(1.2f, kBoom, 1.2f).standing().at(7, 0, 6);
    Shape frame = leg.paired().paired(Axis::z) + box(15, 1.4f, 1.2f).at(0, 13, 6).paired(Axis::z) +
                  box(15, 1.4f, 1.2f).at(0, kBoom, 6).paired(Axis::z);
    // The upper beams lean in from both sides and meet at (0, 45, 3), the peak from which the
    // stays below hang the boom.
    frame +=
        (beam({7, 13, -6}, {7, kBoom, 6}, 0.7f, 0.7f) + beam({7, kBoom, 6}, {0, kBoom + 15, 3}, 0.8f, 0.8f))
            .paired();
    // Centred on z = 10 and 54 long, the boom runs from z = -17 behind the legs to z = 37 in
    // front.
    frame += box(3, 2, 54).at(0, kBoom + 1.5f, 10);
    Shape crane =
        frame.painted(color).shaded(0.15f) + box(6, 4, 9).at(0, kBoom + 4.5f, -11).painted(palette::kWhite);
    for (const float reach : {-16.0f, 20.0f, 35.0f})
        crane += rod({0, kBoom + 15, 3}, {0, kBoom + 2.5f, reach}, 0.2f, 3).painted(kCharcoal);
    // The ropes end at y = 18, just inside the load, whose top is at 16.8 + 1.35 = 18.15.
    crane += rod({1, kBoom, 22}, {4, 18, 22}, 0.12f, 3).paired().painted(kCharcoal);
    return crane + box(kContainer.x, kContainer.y, kContainer.z).at(0, 16.8f, 22).painted(kTeal);
}

/// Its bow points along +X, and y = 0 is its waterline.
Shape hull(float length, float beamWidth, float freeboard, Color color) {
    // Gives the outline at one height, always as seven points in the same order so that the loft
    // can join them corner to corner. A flare below 1 narrows the sides and draws the bow back:
    // with length 150 and beam 22, a flare of 0.78 puts the bow at 70.16 instead of 75.
    const auto deck = [&](float y, float flare) {
        const float stern = -length / 2;
        const float side = beamWidth / 2 * flare;
        const float bow = length / 2 - (1 - flare) * beamWidth;
        return Path{{stern, y, -side * 0.8f},
                    {stern, y, side * 0.8f},
                    {stern * 0.8f, y, side},
                    {bow - beamWidth, y, side},
                    {bow, y, 0},
                    {bow - beamWidth, y, -side},
                    {stern * 0.8f, y, -side}};
    };
    // The shell starts half a unit under the waterline, so no gap shows at the water. The crimson
    // band covers the lowest 22% of the freeboard, up to 1.76 for a freighter.
    const Shape shell = loft({deck(-0.5f, 0.78f), deck(freeboard, 1)})
                            .painted(color)
                            .banded(Axis::y, -1, freeboard * 0.22f, kCrimson);
    return shell.paintedWhere([](Vec3, Vec3 normal) { return normal.y > 0.9f; }, kSandstone);
}

Shape freighter(float length, Color color, Random& random) {
    constexpr float kDeck = 8;
    Shape ship = hull(length, 22, kDeck, color);
    const float stern = -length / 2;
    Shape house = standingBox(12, 15, 17).painted(palette::kWhite) +
                  standingBox(8, 3, 23).at(1, 15, 0).painted(palette::kWhite);
    // These heights count from the deck, so the windows are banded before the house is lifted
    // aboard. The funnel joins afterwards, or the bands from 16 to 17.2 would run across it too.
    house = house.banded(Axis::y, 16, 17.2f, kDarkGlass)
                .banded(Axis::y, 11.5f, 12.3f, kGlass)
                .banded(Axis::y, 8, 8.8f, kGlass);
    house +=
        frustum(2.6f, 2.2f, 8, 8).standing().at(-4, 15, 0).painted(kRed).banded(Axis::y, 21.5f, 24, kInk);
    ship += house.at(stern + 14, kDeck, 0);
    // Stacks begin clear of the house and stop short of the tapering bow. At length 150, x runs
    // from -45 in steps of 13 to 46, which makes eight stacks.
    for (float x = stern + 30; x < length / 2 - 24; x += kContainer.x + 1)
        ship += containerStack(6, 3, random).at(x, kDeck, 0);
    return ship;
}

Shape yacht(Color sail) {
    Shape boat =
        hull(10, 3.2f, 1.1f, palette::kWhite) + standingBox(3, 0.8f, 1.8f).at(-0.8f, 1.1f, 0).painted(kCream);
    Shape sails;
    sails.addFace({{0.5f, 2.4f, 0}, {0.5f, 13, 0}, {-4.2f, 2.4f, 0.7f}}, palette::kWhite);
    sails.addFace({{0.9f, 2, 0.3f}, {4.8f, 1.3f, 0}, {0.7f, 11.5f, 0}}, sail);
    return boat + sails.doubleSided() + rod({0.6f, 1, 0}, {0.6f, 13.4f, 0}, 0.1f, 3).painted(kSilver);
}

void addCrane(Dresser& d, Vec2 centre, float yaw, Color color) {
    const Footprint lot = d.place("crane", centre, {16, 14}, yaw);
    d.scenery.add(Look::plain, placedOn(lot, gantryCrane(color)));
    // Only the legs are solid, so the ground between them stays open. The points go through lot.at
    // to follow the crane's yaw.
    for (const float x : {-7.0f, 7.0f})
        for (const float z : {-6.0f, 6.0f}) d.scenery.addSolid({lot.at(x, z), Vec2(1.2f), yaw}, 30);
}

void addShipping(Dresser& d) {
    constexpr float kBerth = 51;  // z
    // Yaw 180 points the booms towards -Z: the load hangs at z = 78 - 22 = 56, over a ship centred
    // on 51 and 22 wide.
    for (const float x : {385.0f, 425.0f, 465.0f}) addCrane(d, {x, 78}, 180, kRed);
    for (const float x : {745.0f, 790.0f}) addCrane(d, {x, 78}, 180, kYellow);
    addCrane(d, {529, 240}, 90, kBlue);
    addCrane(d, {671, 205}, 270, kOrange);

    d.scenery.add(Look::plain, freighter(150, kNavy, d.random).at(425, kSeaLevel, kBerth));
    d.scenery.add(Look::plain, freighter(112, kPine, d.random).turned(0, 180, 0).at(770, kSeaLevel, kBerth));
    // Scaling comes before the move, so y = 0 stays the waterline and lands on sea level.
    d.scenery.add(Look::plain,
                  freighter(95, kRust, d.random).scaled(0.75f).turned(0, 90, 0).at(554, kSeaLevel, 235));
    for (int i = 0; i < 9; ++i) {
        // The first six lie in a row from x = 562 to 637. The other three lie at z = 160, 212 and
        // 264 with a random x.
        const Vec3 mooring = i < 6 ? Vec3{562 + 15.0f * i, kSeaLevel, 397}
                                   : Vec3{d.random.range(595.0f, 640.0f), kSeaLevel, 160 + 52.0f * (i - 6)};
        d.scenery.add(
            Look::plain,
            yacht(d.random.pick(kCargoColors)).turned(0, d.random.range(70.0f, 110.0f), 0).at(mooring));
    }
}

void addBollards(Dresser& d) {
    constexpr float kSpacing = 15;
    const Shape bollard = lathe({{0.25f, 0}, {0.22f, 0.5f}, {0.42f, 0.7f}, {0, 0.8f}}, 5).painted(kCharcoal);
    // The first and last stretches of the quay get no bollards. Adding to i instead of subtracting
    // from the unsigned size keeps the test right for a very short quay.
    for (size_t i = 1; i + 2 < d.plan.quay.size(); ++i) {
        const Vec2 from = d.plan.quay[i];
        const Vec2 to = d.plan.quay[i + 1];
        const int count = roundToInt(distance(from, to) / kSpacing);
        for (int k = 0; k < count; ++k) {
            // Half a space is left at either end, so no bollard falls on a corner. A stretch of 50
            // gets three, at 8.3, 25 and 41.7; one that rounds to zero skips the loop, and with it
            // the division.
            const Vec2 point = lerp(from, to, (k + 0.5f) / count);
            if (d.plan.distanceToRoads(point) > 2)
                d.scenery.add(Look::detail, bollard.at(atHeight(point, -kGroundDrop)));
        }
    }
}

void addTankFarm(Dresser& d) {
    constexpr float kRadius = 10;
    constexpr float kHeight = 14;
    const Shape tank = lathe({{kRadius, 0}, {kRadius, kHeight}, {0, kHeight + 2.5f}}, 14)
                           .painted(palette::kWhite)
                           .banded(Axis::y, 9, 11, kOrange)
                           .shaded(0.2f);
    for (const Vec2& centre : {Vec2{744, 222}, Vec2{772, 222}, Vec2{744, 260}, Vec2{772, 260}}) {
        const Footprint lot = d.place("oil tank", centre, Vec2(2 * kRadius + 2));
        d.scenery.add(Look::plain, tank.at(lot.centre));
        d.scenery.addSolidColumn(lot.centre, kRadius, kHeight);
    }
    const Footprint lot = d.place("chimney", {832, 292}, {8, 8});
    d.scenery.add(Look::plain, frustum(3.6f, 2, 58, 10)
                                   .standing()
                                   .painted(palette::kWhite)
                                   .banded(Axis::y, 34, 42, kRed)
                                   .banded(Axis::y, 50, 59, kRed)
                                   .at(lot.centre));
    d.scenery.addSolidColumn(lot.centre, 3.6f, 58);
}

void addShed(Dresser& d, const Footprint& lot, size_t number) {
    constexpr float kRoofRise = 3;
    const Facade facade = kShedFacades[number % kShedFacades.size()];
    const float height = d.random.range(8.5f, 11.0f);
    addBlock(d.scenery, lot, {.facade = facade, .size = lot.size, .height = height, .cornice = false});
    const FacadeStyle& style = styleOf(facade);
    // Each span is about 14 wide: a width of 42 gives three and 28 gives two. A narrower lot still
    // gets one, which also keeps the divisions below valid.
    const int spans = std::max(1, int(lot.size.x / 14));
    const Shape span = gable(lot.size.x / spans, kRoofRise, lot.size.y).standing().painted(style.roof);
    const auto isGableEnd = [](Vec3, Vec3 normal) { return std::abs(normal.z) > 0.9f; };
    d.scenery.add(Look::plain, placedOn(lot, span.paintedWhere(isGableEnd, style.wall)
                                                 .row(spans, {lot.size.x / spans, 0, 0})
                                                 .at(0, height, 0)));
    // Every second shed has a name. Sheds 0, 2 and 4 take names 0, 1 and 2, and shed 12 starts the
    // list again.
    if (number % 2 == 0) {
        const Shape sign = signboard(kShedNames[number / 2 % std::size(kShedNames)], 1.3f, kCream, kNavy);
        d.scenery.add(Look::detail, placedOn(lot, sign.at(0, height - 0.4f, lot.size.y / 2 + 0.2f)));
    }
}

void addYards(Dresser& d) {
    for (const Footprint& lot : d.lots.claimInfill(District::harbour, {13, 12}, 5)) {
        Shape ribs;
        const int tiers = d.random.range(1, 4);
        d.scenery.add(Look::plain, placedOn(lot, containerStack(3, tiers, d.random, &ribs)));
        d.scenery.add(Look::detail, placedOn(lot, ribs));
        // One box at the nominal height stands for all three rows, although each row draws its own
        // number of tiers.
        d.scenery.addSolid({lot.centre, {kContainer.x, 3 * kContainer.z}, lot.yaw}, tiers * kContainer.y);
    }
    d.scatter(District::harbour, 160, 6, [&](Vec2 point) {
        const Shape crates = standingBox(2, 1.6f, 2).row(2, {2.2f, 0, 0}) +
                             standingBox(1.6f, 1.3f, 1.6f).turned(0, 20, 0).at(0.5f, 1.6f, 0);
        // The footprint matches the lower pair of crates, 2.2 + 2 = 4.2 wide, and the solid ends
        // at their top.
        const Footprint lot{d.plan.onGround(point), {4.2f, 2}, d.random.range(0.0f, 180.0f)};
        d.scenery.add(Look::detail, placedOn(lot, crates.painted(kWood).mottled(0.08f)));
        d.scenery.addSolid(lot, 1.6f);
    });
}

}  // namespace

void dressHarbour(Dresser& d) {
    addShipping(d);
    addBollards(d);
    addTankFarm(d);
    // The quays stay open to drive along, and to see the ships from Dock Road.
    d.lots.reserve({{600, 0, 76}, {600, 18}});
    // Keeps lots out of x 525 to 675 and z 65 to 415, where the basin's ships, yachts and two
    // cranes are. Reservations must come before the claims below.
    d.lots.reserve({{600, 0, 240}, {150, 350}});
    d.lots.reserve({{425, 0, 92}, {130, 16}});
    // Counts on through both sizes, so facades and names keep rotating. The large sheds claim
    // first, while long frontages are still free, and the yards take what is left.
    size_t sheds = 0;
    for (const Vec2& size : {Vec2{42, 22}, Vec2{28, 18}})
        for (const Footprint& lot :
             d.lots.claimFrontages(District::harbour, {.size = size, .setback = 4, .gap = 14}))
            addShed(d, lot, sheds++);
    addYards(d);
}

}  // namespace adeda::content
