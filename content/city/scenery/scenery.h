// Gathers everything in the city that never moves, and merges it into a few large meshes that cameras can
// cull.
#pragma once

#include <map>

#include "content/city/geometry.h"
#include "content/kit/kit.h"

namespace adeda::content {

/// How a shape is drawn. Each look costs a draw call for every square of the city in view.
enum class Look {
    plain,     ///< vertex colours; casts shadows and is seen from afar
    detail,    ///< the same for small things, which are left out beyond 170 m
    marking,   ///< paint and other flat things lying on the ground: no shadows, left out beyond 220 m
    building,  ///< the building atlas
    ground,    ///< grained like grass; casts no shadows
    road,      ///< the road atlas; casts no shadows
    viaduct,   ///< the road atlas, with shadows
};

enum class Surface {
    road,     ///< tagged "Road": full grip, no mud
    offRoad,  ///< grass, sand, walls and all else
};

/// In the plain and detail looks such a colour shines by itself.
constexpr Color lit(Color color) {
    return color.withAlpha(0);
}

/// A model built about the origin with its front towards +Z, moved onto a lot.
inline Shape placedOn(const Footprint& lot, const Shape& model) {
    return model.turned(lot.rotation()).at(lot.centre);
}

class Scenery {
public:
    /// The shape is in world coordinates. A large one is shared out over the squares that it covers.
    void add(Look look, const Shape& shape);

    /// Makes the shape's triangles solid. Keep these few and plain.
    void addSolid(const Shape& shape, Surface surface = Surface::offRoad);
    /// A solid box that stands on the footprint.
    void addSolid(const Footprint& footprint, float height);
    /// A solid upright cylinder, such as a trunk or a tank.
    void addSolidColumn(Vec3 foot, float radius, float height);

    /// Makes the objects, under a new root.
    Handle<SceneObject> build(const std::string& name) const;

private:
    using Square = std::pair<int, int>;
    struct Block {
        Footprint footprint;
        float height;
    };

    std::map<Look, std::map<Square, Shape>> drawn_;
    std::map<Surface, std::map<Square, Shape>> solid_;
    std::vector<Block> blocks_;
};

}  // namespace adeda::content
