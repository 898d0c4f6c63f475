/*
 * Answers questions about the finished city: ground height, district, distance to roads, free
 * space, and sites and junctions by name. cityPlan builds the one shared plan on first use, and
 * the queries read it without changing it. Distances to roads count from the outer edge, so a
 * negative one means that the point is on a road.
 */
#include "content/city/city_plan.h"

#include <stdexcept>

#include "content/city/plan/layout.h"

namespace adeda::content {
namespace {

constexpr float kFarFromRoads = 200;   // m; greater distances are not told apart
constexpr float kCuttingReach = 52.5;  // m each side of the tunnel, where cut and uncut ground agree again
constexpr float kProbeSpacing = 6;     // m between the points tried in a footprint

float distanceToBounds(const Bounds& bounds, Vec2 point) {
    return distance(point, glm::clamp(point, onMap(bounds.min), onMap(bounds.max)));
}

/// The corners of a junction bulge beyond its streets.
float distanceToCorners(const CityPlan& plan, const Junction& junction, Vec2 point) {
    float nearest = kFarFromRoads;
    if (distance(point, onMap(junction.position)) > kFarFromRoads / 2) return nearest;
    for (size_t i = 0; i < junction.kerbs.size(); ++i) {
        // kerbs and arms run in parallel: entry i of both belongs to the same street.
        const float sidewalk = plan.streets[junction.arms[i].street].sidewalk;
        for (const Vec3& kerb : junction.kerbs[i]) {
            const Vec2 spoke = onMap(kerb - junction.position);
            const Vec2 offset = point - onMap(junction.position);
            // This finds the nearest point on the line from the junction's centre to the kerb. For
            // a spoke of (10, 0) and an offset of (4, 3) the share is 0.4 and the distance 3.
            const float share = clamp01(dot(offset, spoke) / dot(spoke, spoke));
            nearest = std::min(nearest, distance(offset, spoke * share) - sidewalk - 0.5f);
        }
    }
    return nearest;
}

}  // namespace

float HeightField::heightAt(Vec2 point) const {
    // Stopping just short of the last grid line keeps column + 1 and row + 1 within the grid.
    // Points off the map take the height at its edge.
    const Vec2 cell = glm::clamp((point - kOrigin) / kCell, 0.0f, kSide - 1.001f);
    const int column = int(cell.x);
    const int row = int(cell.y);
    const float east = cell.x - column;
    const float north = cell.y - row;
    const float southWest = at(column, row);
    const float northEast = at(column + 1, row + 1);
    // A cell is two flat triangles that meet on the diagonal from south-west to north-east. With
    // heights 0, 2 and 3 at south-west, south-east and north-east, the point 0.5 east and 0.25
    // north gets 0 + 2 * 0.5 + 1 * 0.25 = 1.25.
    const float corner = east > north ? at(column + 1, row) : at(column, row + 1);
    return southWest + (corner - southWest) * std::max(east, north) +
           (northEast - corner) * std::min(east, north);
}

bool Site::isPaved() const {
    using enum SiteKind;
    return kind == carPark || kind == missionPlace || kind == apron || kind == stuntPad || kind == plaza;
}

float CityPlan::groundHeight(float x, float z) const {
    return (isAboveTunnel({x, z}) ? uncutGround : ground).heightAt({x, z});
}

bool CityPlan::isAboveTunnel(Vec2 point) const {
    return point.x > tunnel.west && point.x < tunnel.east && std::abs(point.y - tunnel.z) < kCuttingReach;
}

// The order of the tests decides where the regions overlap: (200, 950) is park because y is tested
// first, while (200, 850) is suburb.
District CityPlan::districtAt(Vec2 point) const {
    if (point.x > 900) return point.y > 540 ? District::airfield : District::stuntPark;
    if (point.y > 915) return District::park;
    if (point.x < 300) return District::suburb;
    if (point.y > 810) return District::park;
    return point.y > 395 ? District::downtown : District::harbour;
}

float CityPlan::distanceToRoads(Vec2 point) const {
    float nearest = kFarFromRoads;
    for (const Street& street : streets) {
        if (street.kind == StreetKind::skyway && isAboveTunnel(point)) continue;
        // The bounds are never further off than the line inside them, so a street that fails here
        // cannot be nearer and the costlier search is skipped.
        if (distanceToBounds(street.centre.bounds(), point) - street.outerEdge() > nearest) continue;
        nearest = std::min(nearest, street.centre.nearest(point).distance - street.outerEdge());
    }
    for (const Junction& junction : junctions)
        nearest = std::min(nearest, distanceToCorners(*this, junction, point));
    return nearest;
}

// distanceToRoads stops at kFarFromRoads, so no point counts as clear for a radius of 200 or more.
bool CityPlan::isClear(Vec2 point, float radius) const {
    for (const Vec2& side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        if (!isLand(point + side * radius)) return false;
    const auto isTouched = [&](const Site& site) { return site.area.distanceTo(point) <= radius; };
    return std::ranges::none_of(sites, isTouched) && distanceToRoads(point) > radius;
}

bool CityPlan::isClear(const Footprint& area) const {
    if (std::ranges::any_of(sites, [&](const Site& site) { return site.area.overlaps(area); })) return false;
    // Probes include both edges and lie at most kProbeSpacing apart: a side of 20 m gives 4 steps,
    // hence five probes 5 m apart. At least one step keeps the division below from being by zero.
    const glm::ivec2 steps = glm::max(glm::ceil(area.size / kProbeSpacing), 1.0f);
    for (int across = 0; across <= steps.x; ++across) {
        for (int deep = 0; deep <= steps.y; ++deep) {
            const Vec2 local = (Vec2(across, deep) / Vec2(steps) - 0.5f) * area.size;
            const Vec2 probe = onMap(area.at(local.x, local.y));
            if (!isLand(probe) || distanceToRoads(probe) < 0) return false;
        }
    }
    return true;
}

Pose CityPlan::nearestStreetPose(Vec2 point) const {
    Pose pose;
    float nearest = INFINITY;
    for (const Street& street : streets) {
        if (street.kind == StreetKind::skyway || distanceToBounds(street.centre.bounds(), point) > nearest)
            continue;
        const Polyline::Nearest found = street.centre.nearest(point);
        if (found.distance >= nearest) continue;
        nearest = found.distance;
        pose = street.centre.poseAt(found.station);
    }
    return pose;
}

const Street& CityPlan::skywayNear(Vec2 point) const {
    // Other streets rank as infinitely far, so the plan must hold a skyway for the answer to be
    // one.
    return *std::ranges::min_element(streets, {}, [&](const Street& street) {
        return street.kind == StreetKind::skyway ? street.centre.nearest(point).distance : INFINITY;
    });
}

std::vector<Site> CityPlan::sitesOf(SiteKind kind) const {
    std::vector<Site> found;
    for (const Site& site : sites)
        if (site.kind == kind) found.push_back(site);
    return found;
}

const Site& CityPlan::site(SiteKind kind, std::string_view name) const {
    for (const Site& site : sites)
        if (site.kind == kind && site.name == name) return site;
    throw std::out_of_range("The city has no such site: " + std::string(name));
}

const Junction& CityPlan::junction(std::string_view name) const {
    for (const Junction& junction : junctions)
        if (junction.name == name) return junction;
    throw std::out_of_range("The city has no such junction: " + std::string(name));
}

const CityPlan& cityPlan() {
    // Each step works on what the earlier ones left in the draft, so their order matters. They
    // must use the draft and not call cityPlan, which would enter this initialisation again.
    static const CityPlan plan = [] {
        CityPlan draft;
        layOutStreets(draft);
        reserveSites(draft);
        shapeGround(draft);
        reserveGardens(draft);
        settleSites(draft);
        return draft;
    }();
    return plan;
}

std::string_view nameOf(District district) {
    // The names are indexed by the value of the enum, so their order must follow District.
    constexpr std::string_view kNames[] = {"Downtown",   "Harbour",  "Seaview",
                                           "Heron Park", "Airfield", "Stunt Park"};
    return kNames[int(district)];
}

}  // namespace adeda::content
