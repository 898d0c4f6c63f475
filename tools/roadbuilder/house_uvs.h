#pragma once

#include <span>

#include "engine/scene/component.h"

namespace adeda {

/// Addresses the 8 x 8 building atlas: a column for each skin, with skins 8 to 15 in the upper half. Their u
/// runs from 1 to 2, so the texture must repeat.
class HouseUVs : public Component {
public:
    enum class type { side, front, window, border, roof };
    enum class skin {
        ONE,
        two,
        three,
        four,
        five,
        six,
        seven,
        eight,
        nine,
        ten,
        eleven,
        twelve,
        thirteen,
        fourteen,
        fifteen,
        sixteen
    };
    enum class direction { back, right, front, left };
    enum class subType {
        border_bottom,
        border_middle,
        border_top,
        generic_bottom,
        generic_middle,
        generic_roof
    };
    enum class roofStyle { flat, horz, vert, block, point };

    // Both return the next free index. A quad that does not fit is logged, and its index returned as it is.

    /// Bottom right, top right, top left, bottom left. Each offset is added to its edge.
    static int setUV(int UVIndex, std::span<Vec2> UVs, int inSkin, type inType, float bottomOffset,
                     float topOffset, float leftOffset, float rightOffset);
    static int setTri(int inVert, int inTri, std::span<int> triPoints, bool invertOrder, int inDirection);
};

}  // namespace adeda
