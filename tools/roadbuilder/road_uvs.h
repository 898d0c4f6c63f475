#pragma once

#include <span>

#include "engine/base/math.h"

namespace adeda {

/// Addresses the 3 x 3 road atlas. A quad is four consecutive vertices of its own and six indices.
class RoadUVs {
public:
    /// Row by row from (0, 0).
    enum class roadTypes {
        LANE_LINED,
        LANE_NOLINES,
        CENTER,
        PLAIN,
        JUNCTION,
        unknown,
        GROUND,
        WOOD,
        WARNING
    };

    static constexpr float kCellSize = 0.3332f;

    // Both return the next free index, or the given one when the quad does not fit there.

    static int setTri(int inVert, int inTri, std::span<int> triPoints, bool invertOrder);
    /// `splitRoad` 1 keeps the cell's upper half and -1 its lower. A width under 1 narrows it, a negative one
    /// mirrors it. Unless `rotate90`, u runs from the quad's first vertex to its second.
    static int setUV(int UVIndex, std::span<Vec2> UVs, roadTypes inType, bool reverse, bool rotate90,
                     int splitRoad, float inWidth);

    void warnNotAComponent() const;
};

/// Whether `count` slots from `first` lie inside a buffer.
inline bool fitsIn(size_t bufferSize, int first, size_t count) {
    return first >= 0 && size_t(first) + count <= bufferSize;
}

}  // namespace adeda
