/*
 * Turns the city plan's height fields into ground that can be seen and driven on, and closes the
 * hill at both ends of the tunnel with rock. addTerrain walks the height grid in blocks of two
 * cells by two, and GroundMesher makes triangles of them whose corners carry their own colour,
 * normal and texture position. The triangles collect in three shapes: one to draw, and two for
 * collision that differ in surface. Ground hidden by paving, streets or the sea is left out of the
 * drawn shape but can still be solid.
 */
#include "content/city/roads/roads.h"
#include "content/city/terrain/terrain.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kGrainTile = 9;   // m
constexpr float kPatchSize = 45;  // m, of lighter and darker grass

/// -1..1, changing smoothly from place to place.
float patchinessAt(Vec2 point) {
    // Noise is taken at the four corners of a 45 m square and blended, first eastward and then
    // northward. Neighbouring squares share their corners' values, so no seam shows. A point at x
    // = 60 lies in cell 1, a third of the way across.
    const Vec2 cell = glm::floor(point / kPatchSize);
    const Vec2 share = point / kPatchSize - cell;
    const auto row = [&](float north) {
        return smoothStep(noiseAt(atHeight(cell + Vec2{0, north}, 0)),
                          noiseAt(atHeight(cell + Vec2{1, north}, 0)), share.x);
    };
    return 2 * smoothStep(row(0), row(1), share.y) - 1;
}

// Height counts as well as district: ground at 0.3 m or higher is country even in the middle of
// downtown. Colour, shading and the choice of collision shape all depend on this test.
bool isTown(const CityPlan& plan, Vec3 point) {
    const District district = plan.districtAt(onMap(point));
    return (district == District::downtown || district == District::harbour) && point.y < 0.3f;
}

Color colorAt(const CityPlan& plan, Vec3 point, Vec3 normal) {
    if (isTown(plan, point)) return groundColorOf(plan.districtAt(onMap(point)));
    const District district = plan.districtAt(onMap(point));
    // Downtown ground gets this far only if it is too high to be town, so it is coloured as a
    // park.
    Color color = groundColorOf(district == District::downtown ? District::park : district);
    const float patchiness = patchinessAt(onMap(point));
    // Both weights come out positive: a patchiness of -0.5 blends 0.07 of the way to pine.
    color =
        patchiness > 0 ? lerp(color, kButter, 0.16f * patchiness) : lerp(color, kPine, -0.14f * patchiness);
    // Each layer from here on covers the ones before it, so the order matters. Rock begins to show
    // at a slope of about 31 degrees (normal.y 0.86) and has taken over at about 42 (0.74).
    color = lerp(color, kRock, inverseLerp(0.86f, 0.74f, normal.y));
    const bool isBeach = plan.beach.distanceTo(onMap(point)) == 0 && plan.distanceToRoads(onMap(point)) > 3;
    // Beaches are all sand, except within 3 m of a road. Elsewhere sand fades in from 0.16 to 0.5
    // m below zero, so a point at -0.33 is half sand.
    color = lerp(color, kSand, isBeach ? 1 : inverseLerp(-0.16f, -0.5f, point.y));
    return lerp(color, darker(kSand, 0.2f), inverseLerp(kSeaLevel + 1, kSeaLevel, point.y));
}

Corner cornerOf(const CityPlan& plan, const HeightField& field, int column, int row) {
    const Vec2 point = HeightField::pointOf(column, row);
    const Vec3 position = atHeight(point, field.at(column, row));
    // The dredged sea bed must not tilt the quayside's shading.
    const auto rise = [&](Vec2 step) {
        return std::max(field.heightAt(point + step), kSeaLevel) -
               std::max(field.heightAt(point - step), kSeaLevel);
    };
    constexpr float kStep = HeightField::kCell;
    // The rises are measured over two cells, hence 2 * kStep for the upward part. Ground that
    // climbs 1 in 10 to the east gets a normal of about (-0.1, 0.995, 0). Town is shaded as if
    // level, whatever its neighbours do.
    const Vec3 normal =
        isTown(plan, position) ? kUp : normalized(Vec3{-rise({kStep, 0}), 2 * kStep, -rise({0, kStep})});
    // The texture position comes from the place on the map, so the grain runs on unbroken from one
    // square to the next, whatever their size.
    return {position, normal, colorAt(plan, position, normal), point / kGrainTile};
}

/// Ground that nobody can see is not worth drawing.
bool isCovered(const CityPlan& plan, const Corner& a, const Corner& b, const Corner& c) {
    const Vec2 middle = onMap(a.position + b.position + c.position) / 3.0f;
    const auto all = [&](const auto& test) {
        return test(onMap(a.position)) && test(onMap(b.position)) && test(onMap(c.position));
    };
    if (std::max({a.position.y, b.position.y, c.position.y}) < kSeaLevel) return true;
    for (const Site& site : plan.sites)
        if (site.isPaved() && all([&](Vec2 point) { return site.area.distanceTo(point) == 0; })) return true;
    for (const Street& street : plan.streets) {
        const Bounds& bounds = street.centre.bounds();
        // Clamping the middle to the street's bounds gives the nearest point of that box, a cheap
        // way to pass over distant streets before the costlier search along the centre line. A
        // skyway never counts as cover.
        if (street.kind == StreetKind::skyway ||
            distance(middle, glm::clamp(middle, onMap(bounds.min), onMap(bounds.max))) > street.width)
            continue;
        if (all([&](Vec2 point) {
                // All three corners must be at least half a metre inside the outer edge, so the
                // drawn ground still reaches a little way under the street's border.
                return street.centre.nearest(point).distance < street.outerEdge() - 0.5f;
            }))
            return true;
    }
    return false;
}

/// Meshes the ground in blocks of two cells by two.
class GroundMesher {
public:
    explicit GroundMesher(const CityPlan& plan) : plan_(plan) {}

    // A featureless block costs two triangles instead of eight. The block reads grid points up to
    // column + 2 and row + 2, which must exist.
    void addBlock(int column, int row) {
        if (isFeatureless(column, row)) return addSquare(column, row, 2);
        for (const int north : {0, 1})
            for (const int east : {0, 1}) addSquare(column + east, row + north, 1);
    }

    Shape drawn;
    // Town and country are for collision only. Together they hold each triangle that addTriangle
    // keeps, covered or not.
    Shape town;
    Shape country;

private:
    /// Level, and all in one district: one square does for it.
    bool isFeatureless(int column, int row) const {
        // Colour is set at corners alone, so near the beach the squares stay small to keep the
        // edge of the sand in place.
        if (plan_.beach.distanceTo(HeightField::pointOf(column + 1, row + 1)) < 2 * HeightField::kCell)
            return false;
        const District district = plan_.districtAt(HeightField::pointOf(column, row));
        for (int north = row; north <= row + 2; ++north) {
            for (int east = column; east <= column + 2; ++east) {
                // All nine grid points must be within 0.1 mm of the level ground's height. They
                // include the middles of the block's edges, where a neighbour made of smaller
                // squares has corners.
                if (std::abs(plan_.uncutGround.at(east, north) + kGroundDrop) > 1e-4f) return false;
                if (plan_.districtAt(HeightField::pointOf(east, north)) != district) return false;
            }
        }
        return true;
    }

    void addSquare(int column, int row, int cells) {
        // The field is chosen once for the whole square, by a point 1 m inside its south-west
        // corner. The corners therefore never mix hill and cutting, and the change between them is
        // a vertical step, which rockFace closes.
        const HeightField& field =
            plan_.isAboveTunnel(HeightField::pointOf(column, row) + 1.0f) ? plan_.uncutGround : plan_.ground;
        const auto corner = [&](int east, int north) {
            return cornerOf(plan_, field, column + east * cells, row + north * cells);
        };
        // Both triangles run clockwise as seen from above and begin at the south-west corner.
        // addTriangle sorts by that first corner, so a square's two halves land in the same
        // collision shape.
        addTriangle(corner(0, 0), corner(0, 1), corner(1, 1));
        addTriangle(corner(0, 0), corner(1, 1), corner(1, 0));
    }

    void addTriangle(const Corner& a, const Corner& b, const Corner& c) {
        // Sea bed more than 2 m under the surface is neither drawn nor solid. Between there and
        // sea level it is solid only.
        if (std::max({a.position.y, b.position.y, c.position.y}) < kSeaLevel - 2) return;
        (isTown(plan_, a.position) ? town : country).addTriangle(a, b, c);
        if (!isCovered(plan_, a, b, c)) drawn.addTriangle(a, b, c);
    }

    const CityPlan& plan_;
};

/// Closes the step between the cutting and the hill above the tunnel.
Shape rockFace(const CityPlan& plan, float x, bool facesWest) {
    // x has to lie on a grid line, or the rounding would move the face away from the step that it
    // closes.
    const int column = roundToInt((x - HeightField::kOrigin) / HeightField::kCell);
    Shape face;
    for (int row = 0; row + 1 < HeightField::kSide; ++row) {
        // The sample is 1 m inside the tunnel's west end and 1 m north of the row, like the one in
        // addSquare. Both faces use the west end, so they cover the same rows.
        if (!plan.isAboveTunnel({plan.tunnel.west + 1, HeightField::pointOf(column, row).y + 1})) continue;
        const auto at = [&](const HeightField& field, int north) {
            return atHeight(HeightField::pointOf(column, row + north), field.at(column, row + north));
        };
        face.addFace(
            {at(plan.ground, 1), at(plan.uncutGround, 1), at(plan.uncutGround, 0), at(plan.ground, 0)},
            kRock);
    }
    // The corners above are in order for a face seen from the west; the eastern one has to be
    // turned round.
    if (!facesWest) face = face.inverted();
    // The bore is cut out of the same shape that becomes solid, so without it the rock would block
    // the tunnel's mouth.
    return face.mottled(0.05f).pierced(tunnelBore(plan.tunnel, 1 + kTunnelThickness / 2),
                                       facesWest ? Side::left : Side::right);
}

}  // namespace

Color groundColorOf(District district) {
    switch (district) {
        case District::downtown: return darker(kPavement, 0.04f);
        case District::harbour: return lerp(kConcrete, kSteel, 0.25f);
        case District::suburb: return lighter(kGrass, 0.06f);
        case District::park: return lerp(kGrass, kLeaf, 0.35f);
        case District::airfield: return lerp(kGrass, kSand, 0.35f);
        // The stunt park takes the mix of sand and terracotta after the switch.
        case District::stuntPark: break;
    }
    return lerp(kSand, kTerracotta, 0.3f);
}

void addTerrain(const CityPlan& plan, Scenery& scenery) {
    GroundMesher mesher(plan);
    // The bound keeps row + 2 and column + 2 inside the grid: with 5 points to a side, blocks
    // start at 0 and 2 and read up to point 4.
    for (int row = 0; row + 2 < HeightField::kSide; row += 2)
        for (int column = 0; column + 2 < HeightField::kSide; column += 2) mesher.addBlock(column, row);
    scenery.add(Look::ground, mesher.drawn);
    scenery.addSolid(mesher.town, Surface::road);
    scenery.addSolid(mesher.country);

    const Shape faces = rockFace(plan, plan.tunnel.west, true) + rockFace(plan, plan.tunnel.east, false);
    scenery.add(Look::plain, faces);
    scenery.addSolid(faces);
}

}  // namespace adeda::content
