/*
 * Turns blocks into textured walls and roofs. Each side of the outline becomes a stack of bands,
 * from footing to cornice; addBand divides a band into cells, and addCell gives each cell its
 * piece of the building atlas, a normal and a shade. Heights count from the ground at 0. Outlines
 * must run the way Block::shape lists its rectangle, since that order decides which side of a wall
 * faces out.
 */
#include "content/city/scenery/facades.h"

#include "tools/roadbuilder/house_uvs.h"

namespace adeda::content {
namespace {

using namespace palette;
using Row = HouseUVs::type;
using enum FacadeStyle::Kind;

constexpr float kInset = 0.001f;  // keeps a cell's neighbours from showing at its edges
constexpr float kFooting = 1.5f;  // m
constexpr float kShadeAtFoot = 0.8f;
constexpr float kShadeHeight = 14;  // m

// Indexed by the facade's number without a range check, so the rows must stay in the order of
// Facade. The atlas painter uses the same index, and moving a row among the first eight also
// changes its shop sign.
constexpr FacadeStyle kStyles[] = {
    {arched, kBrick, kCream, kPine, kSlate, 2, 2},
    {framed, kSandstone, palette::kWhite, kCrimson, kGrey, 2, 2},
    {shuttered, kPeach, palette::kWhite, kTeal, kTerracotta, 2, 2},
    {shuttered, kButter, palette::kWhite, kBlue, kTerracotta, 2, 2},
    {framed, kPowder, palette::kWhite, kCoral, kSlate, 2, 2},
    {arched, kLilac, palette::kWhite, kPurple, kSlate, 2, 2},
    {shuttered, kSage, kCream, kRed, kGrey, 2, 2},
    {framed, kTerracotta, kCream, kNavy, kSlate, 2, 2},
    {curtainWall, Color::hex(0x4C93D6), kChrome, kNavy, kSteel, 3, 3},
    {curtainWall, Color::hex(0x3CB0B0), kCream, kPine, kSteel, 3, 3},
    {ribbon, palette::kWhite, kSilver, kCoral, kGrey, 3, 3},
    {piers, Color::hex(0xEBCB94), kCream, kRust, kGrey, 3, 3},
    {shed, Color::hex(0x5B8FC4), kCream, kYellow, kSteel, 3, 1},
    {shed, Color::hex(0xC85A48), kCream, kSilver, kSlate, 3, 1},
    {shed, kSilver, palette::kWhite, kOrange, kSteel, 3, 1},
    {home, palette::kWhite, palette::kWhite, kCrimson, kSlate, 2, 1},
};

/// Corners: bottom right, top right, top left, bottom left, as seen from outside.
void addCell(Shape& shape, const Block& block, Row row, const std::array<Vec3, 4>& corners) {
    Vec2 uvs[4];
    int triangles[6];
    // The inset trims 0.001 from each edge of the cell, about 1.5 pixels of the atlas.
    HouseUVs::setUV(0, uvs, int(block.facade), row, kInset, -kInset, kInset, -kInset);
    HouseUVs::setTri(0, 0, triangles, false, 0);
    const Vec3 normal = normalized(cross(corners[2] - corners[0], corners[1] - corners[0]));
    const auto cornerAt = [&](int i) {
        // Walls that reach the ground darken towards their foot: at 7 m, halfway up the shaded
        // part, the factor is 0.9. Blocks that start higher up keep their plain tint.
        const float shade = block.groundFloor ? lerp(kShadeAtFoot, 1, corners[i].y / kShadeHeight) : 1;
        return Corner{corners[i], normal, block.tint.shaded(shade), uvs[i]};
    };
    for (int i = 0; i < 6; i += 3)
        shape.addTriangle(cornerAt(triangles[i]), cornerAt(triangles[i + 1]), cornerAt(triangles[i + 2]));
}

/// A band of wall from `right` to `left`, tiled with as many cells as fit best.
void addBand(Shape& shape, const Block& block, Row row, Vec2 right, Vec2 left, float bottom, float top,
             Vec2 cell) {
    // Drops bands with no height or width, which lets addWall pass empty ones without checking.
    if (top - bottom < 0.1f || left == right) return;
    // Cells stretch or shrink to fill the wall: 20 m with cells of 7 m gives 3 cells of 6.67 m. A
    // narrow wall still gets one.
    const int across = std::max(1, roundToInt(distance(left, right) / cell.x));
    const int up = std::max(1, roundToInt((top - bottom) / cell.y));
    const auto at = [&](int x, int y) {
        return atHeight(lerp(right, left, float(x) / across), lerp(bottom, top, float(y) / up));
    };
    for (int y = 0; y < up; ++y)
        for (int x = 0; x < across; ++x)
            addCell(shape, block, row, {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y)});
}

void addWall(Shape& shape, const Block& block, Vec2 right, Vec2 left, bool isBlank) {
    // So large that rounding always leaves a single cell in that direction.
    constexpr Vec2 kOneCell{1000, 1000};
    const FacadeStyle& style = styleOf(block.facade);
    const Vec2 cell = Vec2{style.bays * kBayWidth, style.storeys * kStoreyHeight} * (isBlank ? 1.6f : 1);
    const float eaves = block.height - (block.cornice ? kCorniceHeight : 0);
    // Capped at the eaves, so that the ground floor of a low block doesn't run into its cornice.
    const float groundFloor = std::min(style.kind == home ? kStoreyHeight : kGroundFloorHeight, eaves);
    // Zero for blank walls and raised blocks. Their front band is then empty, and the upper band
    // starts at the bottom.
    const float firstFloor = block.groundFloor && !isBlank ? groundFloor : 0;
    if (block.groundFloor) addBand(shape, block, Row::roof, right, left, -kFooting, 0, kOneCell);
    if (style.kind == home) {
        // One door, in the right half of the front.
        const Vec2 door = left.x > right.x ? (right + left) / 2.0f : right;
        addBand(shape, block, Row::front, right, door, 0, firstFloor, kOneCell);
        addBand(shape, block, Row::window, door, left, 0, firstFloor, cell);
    } else {
        addBand(shape, block, Row::front, right, left, 0, firstFloor, {cell.x, kOneCell.y});
    }
    addBand(shape, block, isBlank ? Row::side : Row::window, right, left, firstFloor, eaves, cell);
    // Without a cornice the eaves are at the full height, and this band drops out.
    addBand(shape, block, Row::border, right, left, eaves, block.height, {cell.x * 2, kOneCell.y});
}

void addRoof(Shape& shape, const Block& block, const Outline& plan) {
    const auto at = [&](size_t i) { return atHeight(plan[std::min(i, plan.size() - 1)], block.height); };
    // Fans out from the first corner, two triangles per cell: 4 corners make one cell and 6 make
    // two. Every corner must be in straight view of the first, as in a convex outline.
    for (size_t i = 1; i + 1 < plan.size(); i += 2)
        addCell(shape, block, Row::roof, {at(0), at(i + 2), at(i + 1), at(i)});
}

}  // namespace

const FacadeStyle& styleOf(Facade facade) {
    return kStyles[int(facade)];
}

Shape Block::shape() const {
    const Vec2 half = size / 2.0f;
    return shape({{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}});
}

Shape Block::shape(const Outline& plan) const {
    Shape walls;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Vec2& right = plan[i];
        const Vec2& left = plan[(i + 1) % plan.size()];
        // With blankSides set, walls that run more along y than along x lose their windows and
        // doors.
        addWall(walls, *this, right, left,
                blankSides && std::abs(left.y - right.y) > std::abs(left.x - right.x));
    }
    // A block without a cornice stays open at the top.
    if (cornice) addRoof(walls, *this, plan);
    return walls;
}

void addBlock(Scenery& scenery, const Footprint& lot, const Block& block) {
    scenery.add(Look::building, placedOn(lot, block.shape()));
    // Collisions use a plain box of the block's size and height, which costs far less than the
    // detailed walls.
    scenery.addSolid({lot.centre, block.size, lot.yaw}, block.height);
}

}  // namespace adeda::content
