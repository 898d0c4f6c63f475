#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/view.h"

namespace adeda {

class Mesh;

namespace render {

/// A sprawling mesh, such as a square of the city, cut into compact patches of triangles that face much the
/// same way. Its one draw call can then leave out what is off screen or turned away, and take the rest from
/// near to far.
class MeshPatches {
public:
    static bool isWorthCutting(const Mesh& mesh);

    MeshPatches() = default;
    explicit MeshPatches(const Mesh& mesh);

    bool empty() const { return patches_.empty(); }
    /// Takes a patch's bounds in the mesh's own space.
    using Filter = std::function<bool(const Bounds&)>;

    /// Adds to `indices` the patches in the frustum that `keep`, if given, keeps, and, where `culls`, that
    /// show a face to the eye: of a mesh whose back faces are not drawn, a patch whose every triangle is seen
    /// from behind would be drawn for nothing. The frustum and the eye are in the mesh's own space.
    void collect(const Frustum& frustum, Vec3 eye, std::vector<std::uint16_t>& indices,
                 const Filter& keep = {}, bool culls = false) const;

private:
    struct Patch {
        Bounds bounds;
        std::uint32_t first;
        std::uint32_t count;
        /// Every triangle's front faces within `spread` radians of `facing`.
        Vec3 facing;
        float spread;

        bool isTurnedAwayFrom(Vec3 eye) const;
    };

    std::vector<Patch> patches_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace render
}  // namespace adeda
