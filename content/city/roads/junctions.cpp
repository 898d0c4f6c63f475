/*
 * Builds the ground where streets meet: a paved middle, a pavement corner between each pair of
 * neighbouring arms, and a crossing at each arm. The outline of the middle is made from the arms'
 * mouths and the same kerb points that the corners start and end on, so the two meet at the kerb.
 * Corners are built twice, once for drawing and once as the solid that cars drive on, while the
 * middle uses one shape for both.
 */
#include "content/city/roads/roads.h"
#include "content/city/roads/street_styles.h"

namespace adeda::content {
namespace {

/// The pavement and verge round a corner: a road with only a left side, whose spine is the kerb line.
RoadSettings cornerSection(const Street& from, const Street& to, Purpose purpose) {
    // If only one street has kerbs, its section is used for the whole corner, and the heights
    // below bring the kerb down to 0 at the other street.
    RoadSettings corner = crossSectionOf(hasKerbs(from) ? from : to, purpose);
    corner.numSegs_LaneLeft = corner.numSegs_LaneRight = corner.numSegs_SidewalkRight =
        corner.numSegs_GroundRight = 0;
    corner.rightSidewalkRaised = false;
    // Border width is per segment, so a flat side of two segments gets half the pavement width
    // each, while a raised one counts as a single step. A flat section needs at least one left
    // segment, or this divides by zero.
    const int steps = corner.leftSidewalkRaised ? 1 : corner.numSegs_SidewalkLeft;
    corner.borderWidthStart = from.sidewalk / steps;
    corner.borderWidthEnd = to.sidewalk / steps;
    corner.borderHeightStart = hasKerbs(from) ? kKerbHeight : 0;
    corner.borderHeightEnd = hasKerbs(to) ? kKerbHeight : 0;
    return corner;
}

Shape cornerShape(const CityPlan& plan, const Junction& junction, size_t arm, Purpose purpose) {
    const Junction::Arm& from = junction.arms[arm];
    const Junction::Arm& to = junction.arms[(arm + 1) % junction.arms.size()];
    const Street& fromStreet = plan.streets[from.street];
    const Street& toStreet = plan.streets[to.street];
    const std::vector<Vec3>& kerb = junction.kerbs[arm];

    // The first mouth's direction is reversed and the second's is not, so the chain leaves one
    // street and arrives heading along the next. One segment per gap between kerb points: seven
    // points give six.
    RoadChain corner(cornerSection(fromStreet, toStreet, purpose), Pose{kerb.front(), -from.mouth.forward});
    corner.to(Pose{kerb.back(), to.mouth.forward}, int(kerb.size()) - 1);
    RoadColors colors = colorsOf(plan, hasKerbs(fromStreet) ? fromStreet : toStreet);
    colors.verge = colorsOf(plan, fromStreet).verge;
    return corner.shape(colors);
}

/// Rings of triangles round the middle, each small enough for a piece of the atlas's junction cell.
Shape pavingOf(const Junction& junction) {
    constexpr int kRings = 2;
    constexpr float kMetresPerCell = 24;
    std::vector<Vec3> outline;
    for (size_t arm = 0; arm < junction.arms.size(); ++arm) {
        outline.push_back(junction.arms[arm].mouth.position);
        std::ranges::copy(junction.kerbs[arm], std::back_inserter(outline));
    }

    Shape paving;
    const auto addTriangle = [&](Vec3 a, Vec3 b, Vec3 c) {
        Bounds bounds;
        for (const Vec3& point : {a, b, c}) bounds.add(point);
        const auto cornerAt = [&](Vec3 point) {
            // Measuring from the triangle's own centre keeps it within the atlas's middle cell: a
            // point 6 m away gives 6 / 24 = 0.25, then 1.75 cells. Anything beyond 10.8 m is
            // clamped.
            const Vec2 inCell = glm::clamp(onMap(point - bounds.centre()) / kMetresPerCell, -0.45f, 0.45f);
            return Corner{point, kUp, RoadColors().asphalt, (inCell + 1.5f) * RoadUVs::kCellSize};
        };
        paving.addTriangle(cornerAt(a), cornerAt(b), cornerAt(c));
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto at = [&](size_t spoke, int ring) {
            const Vec3 rim = outline[spoke % outline.size()];
            // The rim point is returned untouched, so rounding in lerp cannot open a crack along
            // the kerb.
            return ring == kRings ? rim : lerp(junction.position, rim, float(ring) / kRings);
        };
        for (int ring = 0; ring < kRings; ++ring) {
            addTriangle(at(i, ring), at(i, ring + 1), at(i + 1, ring + 1));
            addTriangle(at(i, ring), at(i + 1, ring + 1), at(i + 1, ring));
        }
    }
    return paving;
}

}  // namespace

void addJunction(const CityPlan& plan, const Junction& junction, Scenery& scenery) {
    const Shape paving = pavingOf(junction);
    scenery.add(Look::road, paving);
    scenery.addSolid(paving, Surface::road);
    for (size_t arm = 0; arm < junction.arms.size(); ++arm) {
        scenery.add(Look::road, cornerShape(plan, junction, arm, Purpose::drawing));
        scenery.addSolid(cornerShape(plan, junction, arm, Purpose::driving), Surface::road);
        addCrossing(plan.streets[junction.arms[arm].street], junction.arms[arm].mouth, scenery);
    }
}

}  // namespace adeda::content
