#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace adeda {

class Mesh;

namespace render {

/// A vertex as the device reads it.
struct Vertex {
    Vertex(Vec3 place, Vec3 unitNormal, Color32 tint, Vec2 texturePoint)
        : position(place),
          normal{toByte(unitNormal.x), toByte(unitNormal.y), toByte(unitNormal.z), 0},
          color(tint),
          uv(texturePoint) {}

    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Color32 color;
    Vec2 uv;

private:
    static std::int8_t toByte(float part) { return static_cast<std::int8_t>(clamp(part, -1, 1) * 127); }
};

/// Triangles on their way to the device.
class Geometry {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void addMesh(const Mesh& mesh, const Mat4& toWorld = Mat4(1));
    /// `skin` has one matrix for each bone, and at least one.
    void addSkinnedMesh(const Mesh& mesh, const std::vector<Mat4>& skin);
    /// The whole texture, with its edges `across` and `along` from the centre.
    void addSprite(Vec3 centre, Vec3 across, Vec3 along, Color32 color);
    /// Joins the last two vertices to the two before them.
    void joinLastPairs();
    void clear();

private:
    template <class PlaceVertex>
    void addPlaced(const Mesh& mesh, PlaceVertex place);
};

}  // namespace render
}  // namespace adeda
