/*
 * Turns a skin number and a kind of row into the four corners of one atlas cell, and leaves
 * triangle order to RoadUVs. The index it returns can go straight into the next call, so that
 * quads fill one buffer in turn.
 */
#include "tools/roadbuilder/house_uvs.h"

#include <iterator>

#include "engine/base/log.h"
#include "tools/roadbuilder/road_uvs.h"

namespace adeda {
namespace {

constexpr float kCell = 0.125f;
constexpr int kSkinsPerHalf = 8;
/// Where each kind of row begins, and where the last ends.
constexpr float kRowEdges[] = {0, 0.125f, 0.25f, 0.375f, 0.4375f, 0.5f};

}  // namespace

ADEDA_COMPONENT(HouseUVs);

int HouseUVs::setUV(int UVIndex, std::span<Vec2> UVs, int inSkin, type inType, float bottomOffset,
                    float topOffset, float leftOffset, float rightOffset) {
    if (!fitsIn(UVs.size(), UVIndex, 4)) {
        log::error("HouseUVs: no room for texture coordinates at {}", UVIndex);
        return UVIndex;
    }
    const int row = int(inType);
    // Six edges bound five rows, and row + 1 must still name an edge, so a value cast from outside
    // the enum is refused before the table is read.
    if (row < 0 || row + 1 >= int(std::size(kRowEdges))) {
        log::error("HouseUVs: no row of kind {}", row);
        return UVIndex;
    }
    // Skins count from 0. Border row 3 with skin 10 and no offsets spans v from 0.375 + 0.5 =
    // 0.875 to 0.9375, and u from 1.25 to 1.375.
    const float half = inSkin >= kSkinsPerHalf ? 0.5f : 0;
    const float bottom = kRowEdges[row] + half + bottomOffset;
    const float top = kRowEdges[row + 1] + half + topOffset;
    const float left = inSkin * kCell + leftOffset;
    const float right = inSkin * kCell + kCell + rightOffset;
    for (const Vec2& corner : {Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}, Vec2{left, bottom}})
        UVs[UVIndex++] = corner;
    return UVIndex;
}

int HouseUVs::setTri(int inVert, int inTri, std::span<int> triPoints, bool invertOrder, int /*inDirection*/) {
    if (!fitsIn(triPoints.size(), inTri, 6)) log::error("HouseUVs: no room for triangles at {}", inTri);
    return RoadUVs::setTri(inVert, inTri, triPoints, invertOrder);
}

}  // namespace adeda
