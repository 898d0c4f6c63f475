// The shape of the ground: what nature left, and what the road builders and dredgers did to it.
#include "content/city/plan/layout.h"

namespace adeda::content {
namespace {

constexpr int kSide = HeightField::kSide;
constexpr float kBeachWidth = 22;  // m from the last dry grass to the water's edge
constexpr float kShelfWidth = 35;  // m from there to the sea floor
constexpr float kLevelVerge = 9;  // m of level ground beside a road: more than a cell, so no slope crosses it
constexpr float kEmbankment = 30;  // m in which the ground returns to its own height
constexpr float kCuttingSlope = 0.9f;
constexpr float kUnderSkyway = 0.4f;  // m

struct Hill {
    Vec2 centre;
    Vec2 radius;
    float height;
};

constexpr Hill kHills[] = {
    {{600, 885}, {215, 135}, 33},   // Observatory Hill, with the tunnel
    {{595, 1070}, {300, 150}, 13},  // the ridge that Heron Drive climbs
    {{300, 1030}, {190, 150}, 4},  {{480, 1065}, {70, 50}, 4},
    {{720, 1050}, {60, 45}, 4},    {{115, 1060}, {95, 110}, 15},  // Lighthouse Point
    {{165, 860}, {130, 110}, 3},
};

/// The water's edge, clockwise from the south-west, before it is rounded.
constexpr Vec2 kCoast[] = {
    {95, 55},     {25, 170},    {38, 300},   {18, 420},   {35, 560},   {12, 720},   {15, 880},   {60, 965},
    {25, 1070},   {95, 1160},   {215, 1165}, {340, 1170}, {470, 1200}, {600, 1165}, {730, 1195}, {900, 1180},
    {1060, 1195}, {1195, 1180}, {1185, 980}, {1192, 780}, {1180, 575}, {1202, 440}, {1196, 200}, {1185, 40},
    {1050, 8},    {900, 15},    {600, 10},   {290, 20},   {200, 45},
};

Polyline roundedCoast() {
    std::vector<Vec3> points;
    for (const Vec2& point : kCoast) points.push_back(atHeight(point, 0));
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec3> cut;
        for (size_t i = 0; i < points.size(); ++i)
            for (const float share : {0.25f, 0.75f})
                cut.push_back(lerp(points[i], points[(i + 1) % points.size()], share));
        points = std::move(cut);
    }
    return {std::move(points), true};
}

float naturalHeight(const Polyline& coast, Vec2 point) {
    float height = -kGroundDrop;
    for (const Hill& hill : kHills) {
        const Vec2 offset = (point - hill.centre) / hill.radius;
        height += hill.height * square(std::max(0.0f, 1 - dot(offset, offset)));
    }
    const Polyline::Nearest shore = coast.nearest(point);
    const Pose edge = coast.poseAt(shore.station);
    if (dot(point - onMap(edge.position), onMap(edge.right())) < 0)
        return lerp(kSeaLevel, kSeaFloor, shore.distance / kShelfWidth);
    return lerp(kSeaLevel, height, std::sin(clamp01(shore.distance / kBeachWidth) * kPi / 2));
}

template <class Visit>
void forEachPoint(Vec2 low, Vec2 high, Visit visit) {
    const auto indexOf = [](Vec2 point) {
        return glm::ivec2(
            glm::clamp((point - HeightField::kOrigin) / HeightField::kCell, 0.0f, kSide - 1.0f));
    };
    for (int row = indexOf(low).y; row <= indexOf(high).y; ++row)
        for (int column = indexOf(low).x; column <= indexOf(high).x; ++column)
            visit(column, row, HeightField::pointOf(column, row));
}

/// Visits the grid points near a street with their distance from its edge and the road's height there.
template <class Visit>
void forEachPointNear(const Street& street, Visit visit) {
    const float reach = street.outerEdge() + kLevelVerge + kEmbankment + HeightField::kCell;
    const Bounds& bounds = street.centre.bounds();
    forEachPoint(onMap(bounds.min) - reach, onMap(bounds.max) + reach, [&](int column, int row, Vec2 point) {
        const Polyline::Nearest nearest = street.centre.nearest(point);
        visit(column, row, nearest.distance - street.outerEdge(), street.centre.pointAt(nearest.station).y);
    });
}

/// Draws the ground towards wanted heights: entirely where the pull is near, not at all an embankment away.
class Grader {
public:
    explicit Grader(const HeightField& natural) : sums_(natural) {
        std::ranges::fill(weights_.heights, 1.0f);
    }

    void pull(int column, int row, float metresAway, float height) {
        const float share = smoothStep(1, 0, (metresAway - kLevelVerge) / kEmbankment);
        const float weight = share / (1.0001f - share);
        sums_.at(column, row) += weight * height;
        weights_.at(column, row) += weight;
    }

    HeightField result() const {
        HeightField graded;
        std::ranges::transform(sums_.heights, weights_.heights, graded.heights.begin(), std::divides{});
        return graded;
    }

private:
    HeightField sums_;
    HeightField weights_;
};

HeightField graded(const CityPlan& plan, const HeightField& natural) {
    Grader grader(natural);
    for (const Street& street : plan.streets) {
        if (street.kind == StreetKind::skyway) continue;
        forEachPointNear(street, [&](int column, int row, float away, float road) {
            // Towards the sea the ground falls away sooner, which leaves room for a beach.
            const bool isShore = natural.at(column, row) < -2 * kGroundDrop;
            grader.pull(column, row, isShore && away > 0 ? away * 2 : away, road - kGroundDrop);
        });
    }
    for (const Site& site : plan.sites) {
        if (!site.isPaved() && site.kind != SiteKind::mud && site.kind != SiteKind::mineField) continue;
        const Vec2 centre = onMap(site.area.centre);
        const float reach = length(site.area.size) / 2 + kLevelVerge + kEmbankment;
        forEachPoint(centre - reach, centre + reach, [&](int column, int row, Vec2 point) {
            grader.pull(column, row, site.area.distanceTo(point), site.area.centre.y - kGroundDrop);
        });
    }
    return grader.result();
}

/// The grid points on a basin's outline stay at street level, under the quay wall.
void dredge(HeightField& ground, const Rect& water) {
    const Vec2 low{water.x, water.y};
    const Vec2 high = low + Vec2{water.width, water.height};
    forEachPoint(low, high, [&](int column, int row, Vec2 point) {
        if (point.x > low.x && point.x < high.x && point.y < high.y) ground.at(column, row) = kSeaFloor;
    });
}

void cutForSkyway(const CityPlan& plan, HeightField& ground) {
    for (const Street& street : plan.streets) {
        if (street.kind != StreetKind::skyway) continue;
        forEachPointNear(street, [&](int column, int row, float away, float road) {
            const float floor = std::max(road - kUnderSkyway, -kGroundDrop);
            ground.at(column, row) = std::min(ground.at(column, row),
                                              floor + std::max(0.0f, away - kLevelVerge / 2) * kCuttingSlope);
        });
    }
}

}  // namespace

void shapeGround(CityPlan& plan) {
    // Both are open to the south, and their edges lie on the ground's grid.
    plan.harbourWater = {{300, -60, 600, 127.5f}, {540, -60, 120, 472.5f}};
    plan.quay = {{300, 15},     {300, 67.5f}, {540, 67.5f}, {540, 412.5f},
                 {660, 412.5f}, {660, 67.5f}, {900, 67.5f}, {900, 7.5f}};

    const Polyline coast = roundedCoast();
    HeightField natural;
    forEachPoint(Vec2(-INFINITY), Vec2(INFINITY), [&](int column, int row, Vec2 point) {
        natural.at(column, row) = naturalHeight(coast, point);
    });
    plan.uncutGround = graded(plan, natural);
    for (const Rect& water : plan.harbourWater) dredge(plan.uncutGround, water);
    plan.ground = plan.uncutGround;
    cutForSkyway(plan, plan.ground);
}

}  // namespace adeda::content
