#include "engine/render/mesh_patches.h"

#include <limits>
#include <span>

#include "engine/render/mesh.h"

namespace adeda::render {
namespace {

constexpr int kFewestWorthCutting = 64;      // triangles
constexpr float kSmallestWorthCutting = 40;  // m across
// A patch is cut again while it has more triangles than the first, or is wide and has more than the second.
constexpr std::size_t kMostInPatch = 160;
constexpr std::size_t kMostInWidePatch = 20;
constexpr float kWidePatch = 24;  // m

struct Triangle {
    Vec3 centre;
    std::uint32_t firstIndex;
};

template <class TakePatch>
void cut(std::span<Triangle> triangles, TakePatch& take) {
    Bounds centres;
    for (const Triangle& triangle : triangles) centres.add(triangle.centre);
    const Vec3 size = centres.size();
    const int axis = size.y > std::max(size.x, size.z) ? 1 : (size.x > size.z ? 0 : 2);
    if (triangles.size() <= (size[axis] > kWidePatch ? kMostInWidePatch : kMostInPatch))
        return take(triangles);

    const std::size_t half = triangles.size() / 2;
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [axis](const Triangle& triangle) { return triangle.centre[axis]; });
    cut(triangles.first(half), take);
    cut(triangles.subspan(half), take);
}

}  // namespace

bool MeshPatches::isWorthCutting(const Mesh& mesh) {
    return mesh.triangleCount() >= kFewestWorthCutting &&
           length(mesh.bounds().size()) >= kSmallestWorthCutting &&
           mesh.vertices().size() < std::numeric_limits<std::uint16_t>::max();
}

MeshPatches::MeshPatches(const Mesh& mesh) {
    const auto corner = [&mesh](std::uint32_t index) { return mesh.vertices()[mesh.triangles()[index]]; };
    std::vector<Triangle> triangles;
    for (std::uint32_t i = 0; i < mesh.triangles().size(); i += 3) {
        triangles.push_back({(corner(i) + corner(i + 1) + corner(i + 2)) / 3.0f, i});
    }
    indices_.reserve(mesh.triangles().size());
    auto takePatch = [&](std::span<Triangle> members) {
        // In their old order, neighbours share vertices that the device has just transformed.
        std::ranges::sort(members, {}, &Triangle::firstIndex);
        Patch patch{
            {}, static_cast<std::uint32_t>(indices_.size()), static_cast<std::uint32_t>(members.size() * 3)};
        for (const Triangle& triangle : members) {
            for (std::uint32_t index = triangle.firstIndex; index < triangle.firstIndex + 3; ++index) {
                patch.bounds.add(corner(index));
                indices_.push_back(static_cast<std::uint16_t>(mesh.triangles()[index]));
            }
        }
        patches_.push_back(patch);
    };
    cut(triangles, takePatch);
}

void MeshPatches::collect(const Frustum& frustum, Vec3 eye, std::vector<std::uint16_t>& indices,
                          const Filter& keep) const {
    static std::vector<std::pair<float, const Patch*>> inView;
    inView.clear();
    for (const Patch& patch : patches_) {
        if (frustum.touches(patch.bounds) && (!keep || keep(patch.bounds)))
            inView.emplace_back(lengthSquared(patch.bounds.centre() - eye), &patch);
    }
    std::ranges::sort(inView);
    for (const auto& [away, patch] : inView) {
        const auto first = indices_.begin() + patch->first;
        indices.insert(indices.end(), first, first + patch->count);
    }
}

}  // namespace adeda::render
