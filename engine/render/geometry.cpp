/*
 * Turns meshes and flat quads into one growing pair of vertex and index lists. addMesh and
 * addSkinnedMesh differ in the function they hand to addPlaced, which moves one vertex at a time
 * and appends it. Each call adds after what is already there, until clear() empties both lists.
 */
#include "engine/render/geometry.h"

#include <glm/mat3x3.hpp>

#include "engine/render/mesh.h"

namespace adeda::render {
namespace {

template <class T>
T elementOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

template <class PlaceVertex>
void Geometry::addPlaced(const Mesh& mesh, PlaceVertex place) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::vector<Vec3>& positions = mesh.vertices();
    const std::vector<Vec3>& normals = mesh.normals();
    const std::vector<Color32>& colors = mesh.colors();
    const std::vector<Vec2>& uvs = mesh.uvs();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vec3 position = positions[i];
        Vec3 normal = elementOr(normals, i, kUp);
        place(i, position, normal);
        vertices.emplace_back(position, normalized(normal), elementOr(colors, i, {}), elementOr(uvs, i, {}));
    }
    // A mesh counts its vertices from 0, so its indices move up by the number already held: after
    // 100 vertices, triangle 0 1 2 becomes 100 101 102.
    for (const Mesh::Index index : mesh.triangles()) indices.push_back(first + index);
}

void Geometry::addMesh(const Mesh& mesh, const Mat4& toWorld) {
    const glm::mat3 axes(toWorld);
    // Normals stretch the opposite way to the surface.
    glm::mat3 forNormals = axes;
    // Dividing a column by its squared length turns a scale of 2 into one half, which equals the
    // inverse transpose while the axes are at right angles. The floor avoids dividing by zero for
    // an axis squashed flat.
    for (int axis = 0; axis < 3; ++axis) forNormals[axis] /= std::max(lengthSquared(axes[axis]), 1e-12f);
    const Vec3 origin(toWorld[3]);
    addPlaced(mesh, [&](std::size_t, Vec3& position, Vec3& normal) {
        position = axes * position + origin;
        normal = forNormals * normal;
    });
}

void Geometry::addSkinnedMesh(const Mesh& mesh, const std::vector<Mat4>& skin) {
    const auto bone = [&skin](std::size_t index) -> const Mat4& {
        return skin[index < skin.size() ? index : 0];
    };
    addPlaced(mesh, [&](std::size_t index, Vec3& position, Vec3& normal) {
        const BoneWeight weight = elementOr(mesh.boneWeights(), index, {});
        Mat4 blend = bone(weight.first);
        // A share of 0.25 gives three quarters of the first bone and one quarter of the second.
        if (weight.secondShare > 0) blend += (bone(weight.second) - blend) * weight.secondShare;
        position = blend * Vec4(position, 1);
        normal = glm::mat3(blend) * normal;
    });
}

void Geometry::addSprite(Vec3 centre, Vec3 across, Vec3 along, Color32 color) {
    for (const float u : {0.0f, 1.0f}) {
        for (const float v : {0.0f, 1.0f}) {
            vertices.emplace_back(centre + across * (u * 2 - 1) + along * (v * 2 - 1), kUp, color,
                                  Vec2{u, v});
        }
    }
    joinLastPairs();
}

void Geometry::joinLastPairs() {
    // Needs at least four vertices, or the subtraction wraps round.
    const auto first = static_cast<std::uint32_t>(vertices.size() - 4);
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
}

void Geometry::clear() {
    vertices.clear();
    indices.clear();
}

}  // namespace adeda::render
