/*
 * Gives each vertex a normal blended from the faces around its position. The first pass computes
 * one normal per triangle and files the three corners under their rounded position. The second
 * needs that whole table, since a corner looks up the faces of the others at its key. Vertices
 * that no triangle uses keep the default normal.
 */
#include "tools/roadbuilder/normal_solver.h"

#include <unordered_map>

#include "engine/render/mesh.h"

namespace adeda {
namespace {

// Rounding can push a dot product past 1, where acos gives NaN. The clamp also makes identical
// faces measure about 0.26 degrees instead of 0.
constexpr float kMostAlike = 0.99999f;

struct KeyHash {
    size_t operator()(const NormalSolver::VertexKey& key) const { return key.hash(); }
};

// With a limit of 60 degrees, faces 90 degrees apart keep their own normals at separate vertices,
// and faces 45 apart blend. Corners on the same vertex are summed whatever the angle. The summed
// normals are normalized first, so a large triangle weighs no more than a small one.
Vec3 normalAt(const NormalSolver::VertexEntry& entry, int slot, const std::vector<Vec3>& faceNormals,
              float limit) {
    const Vec3& own = faceNormals[entry.TriangleIndex[slot]];
    Vec3 sum;
    for (int other = 0; other < entry.Count(); ++other) {
        const Vec3& face = faceNormals[entry.TriangleIndex[other]];
        const bool isSameVertex = entry.VertexIndex[other] == entry.VertexIndex[slot];
        if (isSameVertex || std::acos(clamp(dot(own, face), -kMostAlike, kMostAlike)) <= limit) sum += face;
    }
    return normalized(sum);
}

}  // namespace

// A coordinate of 1.234567 becomes 123457. The keys are 64 bits wide because 30000 * 100000 is
// already too much for 32.
NormalSolver::VertexKey::VertexKey(Vec3 position)
    : _x(std::llrint(position.x * Tolerance)),
      _y(std::llrint(position.y * Tolerance)),
      _z(std::llrint(position.z * Tolerance)) {}

// Unsigned products wrap for negative or huge coordinates, where signed ones could overflow. Keys
// with equal hashes are still told apart by operator==.
std::uint32_t NormalSolver::VertexKey::hash() const {
    const std::uint64_t mixed = (std::uint64_t(_x) * 7) ^ (std::uint64_t(_y) * 13) ^ (std::uint64_t(_z) * 27);
    return std::uint32_t(mixed) ^ std::uint32_t(mixed >> 32);
}

void NormalSolver::VertexEntry::Add(int vertIndex, int triIndex) {
    TriangleIndex.push_back(triIndex);
    VertexIndex.push_back(vertIndex);
}

void NormalSolver::RecalculateNormals(Mesh& mesh, float angle) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.triangles();
    std::vector<Vec3> faceNormals;
    std::unordered_map<VertexKey, VertexEntry, KeyHash> entries(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& first = vertices[indices[i]];
        faceNormals.push_back(
            normalized(cross(vertices[indices[i + 1]] - first, vertices[indices[i + 2]] - first)));
        for (size_t corner = i; corner < i + 3; ++corner)
            entries[VertexKey(vertices[indices[corner]])].Add(int(indices[corner]), int(i / 3));
    }

    std::vector<Vec3> normals(vertices.size());
    for (const auto& [key, entry] : entries)
        for (int slot = 0; slot < entry.Count(); ++slot)
            normals[entry.VertexIndex[slot]] = normalAt(entry, slot, faceNormals, angle * kDegToRad);
    mesh.setNormals(std::move(normals));
}

}  // namespace adeda
