#include "engine/render/mesh_patches.h"

#include <algorithm>
#include <array>
#include <cmath>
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
/// Radians of slack in the test for a patch turned away, for rounding.
constexpr float kFacingSlack = 0.01f;

struct Triangle {
    Vec3 centre;
    std::uint32_t firstIndex;
    Vec3 facing;  ///< the unit normal of its front face, or zero for one with no area
};

/// Triangles are sorted by which of these ways they face, towards the faces, edges and corners of a cube,
/// before they are cut into patches.
constexpr std::size_t kWayCount = 26;

std::array<Vec3, kWayCount> makeWays() {
    std::array<Vec3, kWayCount> ways;
    std::size_t next = 0;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            for (const float z : {-1.0f, 0.0f, 1.0f}) {
                if (x != 0 || y != 0 || z != 0) ways[next++] = normalized(Vec3(x, y, z));
            }
        }
    }
    return ways;
}

/// The nearest way to `facing`; one more for none at all.
std::size_t wayOf(Vec3 facing) {
    static const std::array<Vec3, kWayCount> ways = makeWays();
    if (facing == kZero) return kWayCount;
    const auto nearest = std::ranges::max_element(ways, {}, [facing](Vec3 way) { return dot(way, facing); });
    return static_cast<std::size_t>(nearest - ways.begin());
}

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
    std::array<std::vector<Triangle>, kWayCount + 1> byWay;
    for (std::uint32_t i = 0; i < mesh.triangles().size(); i += 3) {
        const Vec3 a = corner(i);
        const Vec3 b = corner(i + 1);
        const Vec3 c = corner(i + 2);
        // Points out of the side that the device draws.
        const Vec3 across = cross(b - a, c - a);
        const float area = length(across);
        const Vec3 facing = area > 1e-12f && isFinite(across) ? across / area : kZero;
        byWay[wayOf(facing)].push_back({(a + b + c) / 3.0f, i, facing});
    }
    indices_.reserve(mesh.triangles().size());
    auto takePatch = [&](std::span<Triangle> members) {
        // In their old order, neighbours share vertices that the device has just transformed.
        std::ranges::sort(members, {}, &Triangle::firstIndex);
        Patch patch{.first = static_cast<std::uint32_t>(indices_.size()),
                    .count = static_cast<std::uint32_t>(members.size() * 3)};
        Vec3 facings = kZero;
        for (const Triangle& triangle : members) {
            facings += triangle.facing;
            for (std::uint32_t index = triangle.firstIndex; index < triangle.firstIndex + 3; ++index) {
                patch.bounds.add(corner(index));
                indices_.push_back(static_cast<std::uint16_t>(mesh.triangles()[index]));
            }
        }
        patch.facing = lengthSquared(facings) > 1e-12f ? normalized(facings) : kZero;
        patch.spread = patch.facing == kZero ? kPi : 0;
        for (const Triangle& triangle : members) {
            const float away = triangle.facing == kZero
                                   ? kPi
                                   : std::acos(std::clamp(dot(triangle.facing, patch.facing), -1.0f, 1.0f));
            patch.spread = std::max(patch.spread, away);
        }
        patches_.push_back(patch);
    };
    for (std::vector<Triangle>& triangles : byWay) {
        if (!triangles.empty()) cut(std::span(triangles), takePatch);
    }
}

bool MeshPatches::Patch::isTurnedAwayFrom(Vec3 eye) const {
    // Every point of the patch lies within `reach` radians of the way from the eye to its centre. Each of its
    // faces is seen from behind if that way and the face's normal are less than a right angle apart.
    const Vec3 fromEye = bounds.centre() - eye;
    const float distance = length(fromEye);
    const float radius = length(bounds.size()) / 2;
    if (spread >= kPi / 2 || distance <= radius) return false;
    const float apart = std::acos(std::clamp(dot(fromEye / distance, facing), -1.0f, 1.0f));
    const float reach = std::asin(radius / distance);
    return apart + reach + spread < kPi / 2 - kFacingSlack;
}

void MeshPatches::collect(const Frustum& frustum, Vec3 eye, std::vector<std::uint16_t>& indices,
                          const Filter& keep, bool culls) const {
    static std::vector<std::pair<float, const Patch*>> inView;
    inView.clear();
    for (const Patch& patch : patches_) {
        if (frustum.touches(patch.bounds) && (!keep || keep(patch.bounds)) &&
            !(culls && patch.isTurnedAwayFrom(eye)))
            inView.emplace_back(lengthSquared(patch.bounds.centre() - eye), &patch);
    }
    std::ranges::sort(inView);
    for (const auto& [away, patch] : inView) {
        const auto first = indices_.begin() + patch->first;
        indices.insert(indices.end(), first, first + patch->count);
    }
}

}  // namespace adeda::render
