/*
 * Hands out rectangles of ground for buildings so that no two overlap. Each way of claiming tests
 * a wanted rectangle against the lots already taken and against the plan, then sets its height and
 * adds it to the shared list. Earlier claims win, so the order of calls decides who gets the
 * ground.
 */
#include "content/city/lots.h"

namespace adeda::content {
namespace {

constexpr float kSearchStep = 2;   // m along a street
constexpr float kInfillStep = 6;   // m
constexpr float kMostRise = 1.2f;  // m within a building lot

}  // namespace

bool Lots::isFree(const Footprint& area) const {
    return std::ranges::none_of(claimed_, [&](const Footprint& taken) { return taken.overlaps(area); }) &&
           plan_.isClear(area);
}

bool Lots::isFree(Vec2 point, float radius) const {
    const auto isTouched = [&](const Footprint& taken) {
        // Half of width plus depth is never less than half the diagonal, so this quick test
        // rejects only lots that are truly out of reach.
        const float reach = radius + (taken.size.x + taken.size.y) / 2;
        return distance(onMap(taken.centre), point) < reach && taken.distanceTo(point) <= radius;
    };
    return std::ranges::none_of(claimed_, isTouched) && plan_.isClear(point, radius);
}

std::optional<Footprint> Lots::claim(Vec2 centre, Vec2 size, float yaw) {
    // The height can start at 0, as overlap ignores it and `settled` replaces it.
    const Footprint wanted{atHeight(centre, 0), size, yaw};
    if (!isFree(wanted)) return std::nullopt;
    return claimed_.emplace_back(settled(wanted));
}

std::vector<Footprint> Lots::claimFrontages(District district, const Row& row) {
    std::vector<Footprint> found;
    for (const Street& street : plan_.streets) {
        if (street.kind == StreetKind::skyway) continue;
        std::ranges::copy(claimFrontages(street, district, row), std::back_inserter(found));
    }
    return found;
}

std::vector<Footprint> Lots::claimFrontages(const Street& street, District district, const Row& row) {
    std::vector<Footprint> found;
    // Puts the front edge at the setback: with an outer edge of 8 m, a setback of 2 m and a depth
    // of 10 m, the centre is 15 m out.
    const float offset = street.outerEdge() + row.setback + row.size.y / 2;
    for (const float side : {-1.0f, 1.0f}) {
        for (float station = 0; station < street.centre.length(); station += kSearchStep) {
            const Pose pose = street.centre.poseAt(station);
            // Turns the front to the street: beside a street heading north, a lot on the right
            // gets yaw -90 and faces west.
            const Footprint wanted{pose.beside(side * offset), row.size, pose.yaw() - side * 90};
            if (const auto lot = claimLevel(wanted, district, row.gap)) found.push_back(*lot);
        }
    }
    return found;
}

std::vector<Footprint> Lots::claimInfill(District district, Vec2 size, float gap) {
    std::vector<Footprint> found;
    const float innerRadius = std::min(size.x, size.y) / 2;
    for (float z = 0; z < kIslandSize; z += kInfillStep) {
        for (float x = 0; x < kIslandSize; x += kInfillStep) {
            // A cheap first test. The circle fits inside the lot with its gap whichever way it is
            // turned, so a failure here rules the place out before the nearest street is looked
            // up.
            if (plan_.districtAt({x, z}) != district || !isFree({x, z}, innerRadius + gap)) continue;
            const Pose street = plan_.nearestStreetPose({x, z});
            const float side = sign(dot(Vec3{x, 0, z} - street.position, street.right()));
            if (const auto lot = claimLevel({{x, 0, z}, size, street.yaw() - side * 90}, district, gap))
                found.push_back(*lot);
        }
    }
    return found;
}

float Lots::riseWithin(const Footprint& area) const {
    float highest = plan_.onGround(onMap(area.centre)).y;
    for (const Vec3& corner : area.corners())
        highest = std::max(highest, plan_.groundHeight(corner.x, corner.z));
    return highest - settled(area).centre.y;
}

std::optional<Footprint> Lots::claimLevel(const Footprint& wanted, District district, float gap) {
    // The slope is judged at the centre and the four corners only.
    if (plan_.districtAt(onMap(wanted.centre)) != district || riseWithin(wanted) > kMostRise)
        return std::nullopt;
    // The gap is kept from other lots only; the plan is asked about the lot itself.
    const Footprint withGap = wanted.grown(gap);
    if (std::ranges::any_of(claimed_, [&](const Footprint& taken) { return taken.overlaps(withGap); }))
        return std::nullopt;
    if (!plan_.isClear(wanted)) return std::nullopt;
    return claimed_.emplace_back(settled(wanted));
}

// Takes the lowest of the centre and corners, so a building never hangs over the downhill side;
// uphill, the ground may cover its foot.
Footprint Lots::settled(Footprint area) const {
    area.centre = plan_.onGround(onMap(area.centre));
    for (const Vec3& corner : area.corners())
        area.centre.y = std::min(area.centre.y, plan_.groundHeight(corner.x, corner.z));
    return area;
}

}  // namespace adeda::content
