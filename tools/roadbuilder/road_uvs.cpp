/*
 * Writes the indices and atlas coordinates of one quad into buffers the caller has already sized.
 */
#include "tools/roadbuilder/road_uvs.h"

#include <array>

#include "engine/base/log.h"

namespace adeda {

int RoadUVs::setTri(int inVert, int inTri, std::span<int> triPoints, bool invertOrder) {
    if (!fitsIn(triPoints.size(), inTri, 6)) return inTri;
    for (const int corner : invertOrder ? std::array{0, 1, 2, 0, 2, 3} : std::array{0, 2, 1, 0, 3, 2})
        triPoints[inTri++] = inVert + corner;
    return inTri;
}

int RoadUVs::setUV(int UVIndex, std::span<Vec2> UVs, roadTypes inType, bool reverse, bool rotate90,
                   int splitRoad, float inWidth) {
    if (!fitsIn(UVs.size(), UVIndex, 4)) return UVIndex;
    // GROUND is 6, so column 0 and row 2: low is (0, 0.6664).
    Vec2 low = Vec2(int(inType) % 3, int(inType) / 3) * kCellSize;
    Vec2 high = low + kCellSize;
    if (splitRoad == 1) low.y += (high.y - low.y) * 0.5f;
    if (splitRoad == -1) high.y -= (high.y - low.y) * 0.5f;
    // Worked out after the split, so it is a share of what remains. A width of 0.2 trims 0.4 of
    // the height from each edge; -1 trims all of it from each, which swaps them.
    const float inset = (1 - inWidth) * (high.y - low.y) * 0.5f;
    low.y += inset;
    high.y -= inset;
    if (reverse) std::swap(low, high);

    const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (int i = 0; i < 4; ++i) UVs[UVIndex++] = corners[(i + (rotate90 ? 1 : 0)) % 4];
    return UVIndex;
}

void RoadUVs::warnNotAComponent() const {
    log::warning("You can't add RoadUVs to an object");
}

}  // namespace adeda
