#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/view.h"

namespace adeda {

class Mesh;

namespace render {

/// A sprawling mesh, such as a square of the city, cut into compact patches. Its one draw call can then leave
/// out what is off screen and take the rest from near to far.
class MeshPatches {
public:
    static bool isWorthCutting(const Mesh& mesh);

    MeshPatches() = default;
    explicit MeshPatches(const Mesh& mesh);

    bool empty() const { return patches_.empty(); }
    /// Takes a patch's bounds in the mesh's own space.
    using Filter = std::function<bool(const Bounds&)>;

    /// Adds to `indices` the patches in the frustum that `keep`, if given, keeps. The frustum and the eye are
    /// in the mesh's own space.
    void collect(const Frustum& frustum, Vec3 eye, std::vector<std::uint16_t>& indices,
                 const Filter& keep = {}) const;

private:
    struct Patch {
        Bounds bounds;
        std::uint32_t first;
        std::uint32_t count;
    };

    std::vector<Patch> patches_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace render
}  // namespace adeda
