// Downtown: pastel town houses round Founders Square, a wall of towers along Crown Boulevard, and the Needle
// in the middle of it all, which every avenue points at.
#include "content/city/districts/districts.h"
#include "content/city/scenery/facades.h"

namespace adeda::content {
namespace {

using namespace palette;

// The order matters, as addHouse walks this list in steps of three.
constexpr std::array kHouseFacades = {Facade::brick,  Facade::peach, Facade::powder, Facade::sandstone,
                                      Facade::butter, Facade::lilac, Facade::sage,   Facade::terracotta};
constexpr Facade kTowerFacades[] = {Facade::blueGlass, Facade::decoGold, Facade::tealGlass,
                                    Facade::whiteOffice};
constexpr const char* kRoofSigns[] = {"ADEDA BANK", "HOTEL ZIV",  "FIZZ", "RADIO 88",
                                      "MOTO OIL",   "THE HERALD", "ZOOM"};
constexpr std::array kSignColors = {kRed, kNavy, kOrange, kPurple, kTeal};

Shape waterTank() {
    const Shape legs = standingBox(2, 1.6f, 2).painted(kCharcoal);
    return legs + cylinder(1.7f, 2.8f, 7).standing().at(0, 1.6f, 0).painted(kWood) +
           cone(1.9f, 1.1f, 7).standing().at(0, 4.4f, 0).painted(kSlate);
}

// The points run round the block in one direction, two to a corner, and have to stay in that
// order. The cut must be less than half the shorter side, or the points of neighbouring corners
// would cross over.
Shape chamferedPlan(const Block& block, float cut) {
    const Vec2 half = block.size / 2.0f;
    return block.shape({{-half.x + cut, -half.y},
                        {-half.x, -half.y + cut},
                        {-half.x, half.y - cut},
                        {-half.x + cut, half.y},
                        {half.x - cut, half.y},
                        {half.x, half.y - cut},
                        {half.x, -half.y + cut},
                        {half.x - cut, -half.y}});
}

// Builds downtown in a single pass. It inherits from Dresser to use the plan, lots and scenery by
// name. Those are references and so shared with the caller, while the random generator is a copy,
// and its draws do not advance the caller's. Since every draw comes from that one generator, an
// extra draw anywhere changes all that is built after it.
class Downtown : Dresser {
public:
    explicit Downtown(Dresser& dresser)
        : Dresser(dresser), square_(plan.site(SiteKind::plaza, "Founders Square").area) {}

    // The order settles who gets the ground. The clock tower's lot is fixed and must still be
    // free, and the waterfront has to be reserved before anyone builds on it. Lanes get houses
    // before towers are claimed; on the avenues towers choose first and houses fill the gaps.
    // Infill towers and then parks take what remains.
    void dress() {
        addSquare();
        addClockTower(place("clock tower", {620, 693}, {10, 10}));
        keepWaterfrontOpen();
        for (const Street& street : plan.streets)
            if (street.kind == StreetKind::lane) addHousesAlong(street);
        for (const Footprint& lot :
             lots.claimFrontages(District::downtown, {.size = {28, 26}, .setback = 3, .gap = 4}))
            addTower(lot);
        for (const Street& street : plan.streets)
            if (street.kind == StreetKind::avenue) addHousesAlong(street);
        for (const Footprint& lot : lots.claimInfill(District::downtown, {24, 24}, 4)) addTower(lot);
        addPocketParks();
    }

private:
    void addSquare() {
        addNeedle();
        for (const float side : {-1.0f, 1.0f}) {
            addFountain(square_.at(side * 48, 0));
            // This gives 11 trees a side, from -70 to 70, with a bench halfway to the next. The
            // last tree has no next one, hence the test. The trees are added directly and not
            // through plant, so they have no solid trunk.
            for (float x = -70; x <= 70; x += 14) {
                const Vec3 place = square_.at(x, side * 22);
                scenery.add(Look::detail, treeModel(Tree::blossom, random).whole.at(place));
                if (x < 70)
                    scenery.add(Look::detail,
                                bench().turned(0, side > 0 ? 180 : 0, 0).at(place + kRight * 7.0f));
            }
        }
    }

    /// It stands on three legs, with room to drive between them.
    void addNeedle() {
        constexpr float kDeck = 112;
        // Each leg leans in from 17 m out to 3 m out. Its foot is 1 m below ground, so the slanted
        // end never shows. The shaft starts at 36 m and the legs end at 46 m, so they overlap and
        // hold together.
        const Shape leg = beam({0, -1, 17}, {0, 46, 3}, 3, 3.4f).ringed(3).turned(0, 90, 0);
        // Coral rings and dark feet give the legs a scale from the square below.
        Shape needle = (leg + frustum(4.6f, 3, kDeck - 36, 8).standing().at(0, 36, 0))
                           .painted(palette::kWhite)
                           .banded(Axis::y, -1, 1.4f, kCharcoal)
                           .banded(Axis::y, 12, 13.6f, kCoral)
                           .banded(Axis::y, 26, 27.6f, kCoral);
        const Shape pod = lathe({{3, -9},
                                 {15, -1},
                                 {17, 0},
                                 {17, 1},
                                 {15.5f, 1},
                                 {16.5f, 5},
                                 {18, 5},
                                 {18, 6},
                                 {5, 10},
                                 {1.2f, 14},
                                 {0.2f, 44}},
                                16);
        // The bands use the pod's own heights, so they must be painted before it is lifted to the
        // deck. The glass stops 0.01 m short of the ledges at 1 and 5 m, which keep their coral.
        needle += pod.painted(kCoral)
                      .banded(Axis::y, -10, -1, palette::kWhite)
                      .banded(Axis::y, 1.01f, 4.99f, kDarkGlass)
                      .banded(Axis::y, 14, 45, kSilver)
                      .at(0, kDeck, 0);
        needle += torus(7, 1, 12, 4).at(0, 46, 0).painted(kCoral);
        scenery.add(Look::plain, needle.at(square_.centre));
        // Only the legs are solid, which leaves the way between them open. Shaft and pod are far
        // overhead.
        scenery.addSolid(leg.at(square_.centre));
    }

    void addFountain(Vec3 place) {
        // The water, with a radius of 5.5 m, reaches slightly into the rim, whose inner radius is
        // 5.4 m, so no gap shows round its edge.
        Shape fountain = lathe({{6, 0}, {6, 0.9f}, {5.4f, 0.9f}, {5.4f, 0.6f}}, 12).painted(kCream) +
                         disc(5.5f, 12).at(0, 0.65f, 0).painted(kSky);
        fountain += lathe({{0.9f, 0.6f}, {0.5f, 2.4f}, {2.6f, 3.1f}, {0, 3.1f}}, 8).painted(kCream);
        fountain += lathe({{0.15f, 3.1f}, {0.3f, 5.4f}, {1.1f, 5.2f}, {0, 6.2f}}, 6)
                        .painted(lit(lighter(kSky, 0.6f)));
        scenery.add(Look::detail, fountain.at(place));
        scenery.addSolidColumn(place, 6, 0.9f);
    }

    void addClockTower(const Footprint& lot) {
        constexpr float kShaft = 34;
        addBlock(scenery, lot, {.facade = Facade::brick, .size = {10, 10}, .height = kShaft});
        Shape face = polygon(circle({}, 3.6f, 14)).painted(lit(kLampWhite));
        // Both hands start 0.1 m behind the pivot, one pointing up and one to the right, so the
        // clock reads three. They lie 0.08 m in front of the face.
        face += (quad(0.35f, 3).at(0, 1.4f, -0.08f) + quad(2.2f, 0.45f).at(1, 0, -0.08f)).painted(kInk);
        // The box's walls are 5.5 m from its middle. At 5.6 m the face is just clear of the wall,
        // and ringed repeats it on all four sides.
        Shape top = box(11, 9, 11).standing().painted(kCream) + face.at(0, 4.5f, -5.6f).ringed(4);
        top += pyramid(12.5f, 14, 12.5f).standing().at(0, 9, 0).painted(kTeal);
        scenery.add(Look::plain, placedOn(lot, top.at(0, kShaft, 0)));
    }

    /// Crown Boulevard looks out over the basin to the bridge.
    void keepWaterfrontOpen() {
        // The basin has to be the last entry of harbourWater, and the list must not be empty.
        const Rect& basin = plan.harbourWater.back();
        const Footprint promenade{{basin.centre().x, 0, basin.y + basin.height + 10}, {basin.width + 70, 60}};
        for (float x = -52; x <= 52; x += 13) {
            const Vec2 place = onMap(promenade.at(x, 2));
            if (!lots.isFree(place, 2)) continue;
            plant(place, Tree::palm);
            scenery.add(Look::detail,
                        parasol(random.pick(kSignColors)).at(plan.onGround(place + Vec2{6.5f, -5})));
        }
        // This comes after the palms, which ask for free ground themselves and would all be
        // refused inside a reserved strip.
        lots.reserve(promenade);
    }

    void addHousesAlong(const Street& street) {
        // Wide houses go first. The second pass puts narrower ones where 14 m no longer fits: a
        // gap of 12 m still takes a 10.5 m front. The tiny gap between lots makes the houses a
        // near-continuous terrace.
        for (const float frontage : {14.0f, 10.5f})
            for (const Footprint& lot : lots.claimFrontages(
                     street, District::downtown, {.size = {frontage, 14}, .setback = 0.8f, .gap = 0.05f}))
                addHouse(lot);
    }

    void addHouse(const Footprint& lot) {
        // Steps of three through eight facades visit them all before any repeats: 0, 3, 6, 1, 4,
        // 7, 2, 5. Neighbours built one after the other therefore differ.
        const Facade facade = kHouseFacades[houses_++ * 3 % std::size(kHouseFacades)];
        const float height = kGroundFloorHeight + 2 * kStoreyHeight * random.range(1, 3) + kCorniceHeight +
                             random.range(-0.6f, 0.6f);
        addBlock(scenery, lot, {.facade = facade, .size = lot.size, .height = height});

        const FacadeStyle& style = styleOf(facade);
        const float rise = random.range(2.5f, 4.2f);
        // The second taper decides the roof's form: 0.1 closes it almost to a ridge, 0.55 leaves a
        // broad flat top.
        const Shape roof = standingBox(lot.size.x, rise, lot.size.y)
                               .tapered(0.7f, random.chance(0.5f) ? 0.55f : 0.1f)
                               .painted(style.roof);
        scenery.add(Look::plain, placedOn(lot, roof.at(0, height, 0)));

        // The chimney is 1.2 m taller than the roof's rise, so it always shows above it.
        Shape trim = standingBox(1.1f, rise + 1.2f, 1.1f).at(lot.size.x * 0.25f, height, -2).painted(kBrick);
        trim += box(lot.size.x, 0.35f, 0.6f).at(0, height - 0.17f, lot.size.y / 2 + 0.3f).painted(style.trim);
        trim += wedge(lot.size.x * 0.9f, 0.6f, 1.3f)
                    .turned(0, 180, 0)
                    .at(0, 3.1f, lot.size.y / 2 + 0.65f)
                    .painted(style.accent);
        scenery.add(Look::detail, placedOn(lot, trim));
    }

    /// Towers step back as they rise, and are tallest in a ring round the old town.
    void addTower(const Footprint& lot) {
        const float fromSquare = distance(onMap(lot.centre), onMap(square_.centre));
        // At 210 m from the square, halfway between 130 and 290, the base height is 61 m, and the
        // random factor makes it 36.6 to 73.2 m.
        const float height = lerp(88, 34, inverseLerp(130, 290, fromSquare)) * random.range(0.6f, 1.2f);
        // The chance is drawn before the height is tested, so a tall tower uses up the same draw
        // as a low one.
        const Facade facade = random.chance(0.22f) && height < 50
                                  ? random.pick(kHouseFacades)
                                  : kTowerFacades[towers_ % std::size(kTowerFacades)];
        const int tiers = height > 55 ? 3 : 2;

        Block tier{.facade = facade, .size = lot.size, .height = random.chance(0.5f) ? 16 : height * 0.55f};
        addBlock(scenery, lot, tier);
        float top = tier.height;
        const bool isChamfered = random.chance(0.4f);
        for (int upper = 1; upper < tiers; ++upper) {
            // The last tier takes all the height that is left and a middle one 70% of it. With 80
            // m in three tiers on a 16 m base, the middle is 0.7 * 64 = 44.8 m and the top 19.2 m.
            // The minimum of 8 m can carry a tower above its drawn height.
            const float share = upper + 1 == tiers ? 1 : 0.7f;
            // The new tier is worked out in full from the old one before it replaces it, so size
            // shrinks by 0.78 each time: 28 m, 21.8 m, 17 m.
            tier = {.facade = facade,
                    .size = tier.size * 0.78f,
                    .height = std::max(8.0f, (height - top) * share),
                    .groundFloor = false};
            scenery.add(
                Look::building,
                placedOn(
                    lot,
                    (isChamfered ? chamferedPlan(tier, tier.size.x * 0.2f) : tier.shape()).at(0, top, 0)));
            top += tier.height;
            // The top already includes this tier. Each solid stands on the ground and reaches up
            // to it, a slimmer and taller box inside the one before. Chamfered tiers get a square
            // one too.
            scenery.addSolid({lot.centre, tier.size, lot.yaw}, top);
        }
        // The crown is sized to the last tier and chosen by towers_, so the counter may be raised
        // only afterwards.
        scenery.add(Look::plain, placedOn(lot, crownFor(tier).at(0, top, 0)));
        const Shape canopy =
            box(9, 0.4f, 2.6f).at(0, 4.2f, lot.size.y / 2 + 1.3f).painted(styleOf(facade).accent);
        const Shape shrubs = bush(1.1f, kLeaf, random).at(7, 0, lot.size.y / 2 + 1.2f).paired();
        scenery.add(Look::detail, placedOn(lot, canopy + shrubs));
        ++towers_;
    }

    Shape crownFor(const Block& tier) {
        const Vec2 size = tier.size;
        const FacadeStyle& style = styleOf(tier.facade);
        const Shape machinery = standingBox(size.x * 0.45f, 3.2f, size.y * 0.4f).painted(kSilver);
        // Crowns repeat every seven towers and glass facades every four, so the same pair comes
        // back only after 28. A remainder of 6 has no case and falls through to the plain rooftop
        // at the end.
        switch (towers_ % 7) {
            case 0: return pyramid(size.x * 0.75f, size.x * 0.8f, size.y * 0.75f).standing().painted(kTeal);
            case 1:
                return machinery + cone(0.5f, 20, 4)
                                       .standing()
                                       .at(0, 3.2f, 0)
                                       .painted(palette::kWhite)
                                       .banded(Axis::y, 12, 17, kRed);
            case 2: return wedge(size.x * 0.7f, 8, size.y * 0.7f).standing().painted(style.accent);
            case 3: return machinery + waterTank().at(size.x * 0.28f, 0, size.y * 0.3f);
            case 4:
                // The sign counter moves only here, so the names are used in turn however many
                // other crowns lie between.
                return machinery + signboard(kRoofSigns[signs_++ % std::size(kRoofSigns)], 2.2f,
                                             random.pick(kSignColors), lit(kCream))
                                       .at(0, 1.9f, size.y * 0.4f);
            case 5: return dome(size.x * 0.3f, 8).painted(kGold);
        }
        return machinery + standingBox(2, 1.4f, 2).row(3, {3, 0, 0}).at(0, 0, size.y * 0.33f).painted(kGrey);
    }

    /// Whatever ground is left over gets lawns and trees.
    void addPocketParks() {
        // Large lawns are claimed first, and 6 m beds then fit into the scraps.
        for (const float side : {15.0f, 6.0f}) {
            for (const Footprint& lot : lots.claimInfill(District::downtown, Vec2(side), side > 10 ? 1 : 3)) {
                // A bed is level and only 0.12 m high, so on sloping ground one side would sink in
                // or float. The lot stays claimed but empty.
                if (lots.riseWithin(lot) > 0.05f) continue;
                const Shape bed = standingBox(side - 1, 0.12f, side - 1)
                                      .tapered(1 - 0.8f / side, 1 - 0.8f / side)
                                      .painted(kCream);
                // Only faces that look straight up turn to grass. The taper slants the sides, so
                // they stay cream and read as a kerb.
                scenery.add(Look::marking,
                            placedOn(lot, bed.paintedWhere([](Vec3, Vec3 normal) { return normal.y > 0.99f; },
                                                           kGrass)));
                plant(onMap(lot.centre), random.chance(0.25f) ? Tree::blossom : Tree::round);
            }
        }
    }

    // The base class is set up before this member, so the constructor can already use plan to find
    // the square.
    const Footprint square_;
    // These counters make facades, crowns and signs take turns, where random picks could put equal
    // ones side by side.
    size_t houses_ = 0;
    size_t towers_ = 0;
    size_t signs_ = 0;
};

}  // namespace

void dressDowntown(Dresser& dresser) {
    Downtown(dresser).dress();
}

}  // namespace adeda::content
