/*
 * Gives the district dressers their shared tools and runs them one after another. Every dresser
 * works on the same plan, lots and scenery, so ground claimed by one is taken for those after it,
 * and the order of the list decides who gets a contested spot. The random numbers are not shared:
 * each dresser has its own seed, so a change in one district leaves the others' draws alone.
 */
#include "content/city/districts/districts.h"

#include "content/recipe.h"

namespace adeda::content {
namespace {

constexpr float kRunOffWidth = 5;  // m beside a road in which nothing small is solid

}  // namespace

Footprint Dresser::place(const std::string& name, Vec2 centre, Vec2 size, float yaw) {
    const std::optional<Footprint> lot = lots.claim(centre, size, yaw);
    requireRule(lot.has_value(), name, "stands on dry ground, clear of roads, sites and other buildings");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): requireRule throws without one
    return *lot;
}

void Dresser::scatter(District district, int attempts, float radius, const std::function<void(Vec2)>& put) {
    while (attempts > 0) {
        const Vec2 point{random.range(0.0f, kIslandSize), random.range(0.0f, kIslandSize)};
        // A point outside the district costs no attempt, so the loop ends only if the district
        // covers part of the island.
        if (plan.districtAt(point) != district) continue;
        --attempts;
        if (!lots.isFree(point, radius)) continue;
        // A square with sides of 1.4 radii just fits inside the disc: its corners are 0.99 radii
        // from the centre.
        lots.reserve({atHeight(point, 0), Vec2(radius * 1.4f)});
        put(point);
    }
}

void Dresser::line(std::string_view name, float spacing, float setback,
                   const std::function<void(const Pose&)>& put) {
    for (const Street& street : plan.streets) {
        if (street.name != name) continue;
        for (float station = street.firstStation; station < street.lastStation; station += spacing) {
            const Pose pose = street.centre.poseAt(station);
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 point = onMap(pose.beside(side * (street.outerEdge() + setback)));
                if (!lots.isFree(point, std::min(setback / 2, 1.0f))) continue;
                lots.reserve({atHeight(point, 0), Vec2(1)});
                // The side's sign is reversed, so the pose looks back at the street from either
                // pavement.
                put({plan.onGround(point), -side * pose.right()});
            }
        }
    }
}

void Dresser::plant(Vec2 point, Tree kind) {
    const Vec3 foot = plan.onGround(point);
    const TreeModel tree = treeModel(kind, random);
    scenery.add(Look::detail, tree.whole.at(foot));
    if (plan.districtAt(point) != District::downtown) scenery.add(Look::plain, tree.core.at(foot));
    if (plan.distanceToRoads(point) > kRunOffWidth) scenery.addSolidColumn(foot, 0.35f, 4);
}

void dressDistricts(const CityPlan& plan, Scenery& scenery) {
    Lots lots(plan);
    // Seeds follow the position in the list, so reordering it changes how each moved district
    // looks.
    std::uint64_t seed = 0;
    for (const auto dress : {dressDowntown, dressHarbour, dressSuburb, dressPark, dressAirfield,
                             dressStuntPark, furnishStreets}) {
        Dresser dresser{plan, lots, scenery, Random(++seed)};
        dress(dresser);
    }
}

}  // namespace adeda::content
