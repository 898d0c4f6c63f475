// Walls from the building atlas.
#pragma once

#include "content/city/scenery/scenery.h"

namespace adeda::content {

/// The atlas's sixteen skins.
enum class Facade {
    // Town houses, with shops below.
    brick,
    sandstone,
    peach,
    butter,
    powder,
    lilac,
    sage,
    terracotta,
    // Towers, with lobbies.
    blueGlass,
    tealGlass,
    whiteOffice,
    decoGold,
    // Sheds, with roller doors.
    blueShed,
    redShed,
    silverShed,
    // A home with a front door: white boards, to be tinted.
    clapboard,
};

struct FacadeStyle {
    enum class Kind { arched, shuttered, framed, curtainWall, ribbon, piers, shed, home };

    Kind kind;
    Color wall;
    Color trim;
    Color accent;  ///< shutters, awnings and doors
    Color roof;
    int bays;     ///< across a cell
    int storeys;  ///< up a cell
};
const FacadeStyle& styleOf(Facade facade);

inline constexpr float kBayWidth = 3.5f;
inline constexpr float kStoreyHeight = 3.5f;
inline constexpr float kGroundFloorHeight = 4.6f;
inline constexpr float kCorniceHeight = 1.1f;

/// A box of walls for Look::building, standing on the origin with its front towards +Z. Windows stretch a
/// little to fit any size.
struct Block {
    Facade facade = Facade::brick;
    Vec2 size;          ///< width and depth
    float height = 12;  ///< ground floor and cornice included
    bool groundFloor =
        true;  ///< also sinks the walls 1.5 m into the ground; leave it off the upper tiers of a tower
    bool cornice = true;      ///< with a flat roof; leave it off under a pitched one
    bool blankSides = false;  ///< for a house in a row
    Color tint = kWhite;

    Shape shape() const;
    /// The same on any convex plan, given clockwise from above as (x, z); `size` is not used.
    Shape shape(const Outline& plan) const;
};

/// Draws the block on the lot and makes it solid.
void addBlock(Scenery& scenery, const Footprint& lot, const Block& block);

}  // namespace adeda::content
