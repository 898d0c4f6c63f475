/*
 * Turns a shape's loose triangles into an indexed mesh. Each corner is reduced to a key of rounded
 * integers, and a hash map leads from the key to the vertex that first had it. Corners with a
 * known key add only an index, while new ones also extend the vertex arrays, which must stay
 * equally long.
 */
#include <bit>
#include <string_view>
#include <unordered_map>

#include "content/kit/shape.h"
#include "engine/render/mesh.h"

namespace adeda::content {
namespace {

// A corner rounded off, so that those which differ only by rounding errors compare equal.
using VertexKey = std::array<std::int32_t, 9>;

VertexKey keyOf(const Corner& corner) {
    const auto step = [](float value, float stepsPerUnit) {
        return std::int32_t(std::lrint(value * stepsPerUnit));
    };
    // Positions are told apart in steps of about 0.24 mm. Values on either side of a rounding
    // limit stay separate however close they are, and positions must stay within about 524 km to
    // fit 32 bits.
    constexpr float kPerMetre = 4096, kPerNormal = 64, kPerTile = 8192;
    return {step(corner.position.x, kPerMetre),
            step(corner.position.y, kPerMetre),
            step(corner.position.z, kPerMetre),
            step(corner.normal.x, kPerNormal),
            step(corner.normal.y, kPerNormal),
            step(corner.normal.z, kPerNormal),
            step(corner.uv.x, kPerTile),
            step(corner.uv.y, kPerTile),
            std::bit_cast<std::int32_t>(Color32(corner.color))};
}

struct VertexKeyHash {
    std::size_t operator()(const VertexKey& key) const {
        // Hashing the raw bytes works because nine packed integers have no padding: equal keys
        // have equal bytes.
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof key});
    }
};

}  // namespace

Ref<Mesh> Shape::mesh(const std::string& name) const {
    std::vector<Vec3> positions, normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<Mesh::Index> triangles;
    std::unordered_map<VertexKey, Mesh::Index, VertexKeyHash> known(corners_.size());
    for (const Corner& corner : corners_) {
        // The next free index is taken before the arrays grow, and an existing entry is left as it
        // is. The first corner's exact values thus stand for all that match: a flat, evenly
        // coloured quad's six corners become four vertices.
        const auto [entry, isNew] = known.try_emplace(keyOf(corner), Mesh::Index(positions.size()));
        triangles.push_back(entry->second);
        if (!isNew) continue;
        positions.push_back(corner.position);
        normals.push_back(corner.normal);
        colors.emplace_back(corner.color);
        uvs.push_back(corner.uv);
    }

    Ref<Mesh> mesh = makeAsset<Mesh>();
    mesh->name = name;
    mesh->setVertices(std::move(positions));
    mesh->setNormals(std::move(normals));
    mesh->setColors(std::move(colors));
    mesh->setUvs(std::move(uvs));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

}  // namespace adeda::content
