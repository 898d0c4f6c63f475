#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/view.h"
#include "engine/scene/scene_object.h"

namespace adeda {

class Material;
class Renderer;

namespace render {

/// Which renderers a camera draws at all, wherever it points.
struct Selection {
    struct Item {
        Renderer* renderer;
        const Material* material;
        Bounds bounds;
        float distance;  ///< from the eye to the nearest point
    };

    Vec3 eye;
    LayerMask layers = kAllLayers;
    float detailReach = 1;        ///< scales draw distances
    float leastSize = 0;          ///< metres across
    float leastSizePerMetre = 0;  ///< of distance

    /// Replaces `items`.
    void gather(std::vector<Item>& items) const;
};

/// Turns the renderers of one pass into few draw calls, in a good order. Copies of a mesh are drawn as
/// instances; lone small meshes, and whatever builds its own triangles, are merged by material.
class DrawList {
public:
    /// The top three rows of a matrix into the world.
    using Placement = std::array<Vec4, 3>;

    struct Batch {
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;  ///< null for a range of `merged()`
        bool receivesShadows = false;
        bool insideOut = false;  ///< by a negative scale
        /// Of `placements()` for a mesh, else of the merged indices.
        int first = 0;
        int count = 0;
        Bounds bounds;
    };

    /// Sorts `items`.
    void build(std::vector<Selection::Item>& items, const View& view);

    /// By render queue.
    std::span<const Batch> batches() const { return batches_; }
    /// The first leaves things where they are.
    const std::vector<Placement>& placements() const { return placements_; }
    const Geometry& merged() const { return merged_; }

private:
    struct SameKind {
        std::size_t operator()(const Batch& batch) const;
        bool operator()(const Batch& a, const Batch& b) const;
    };

    Batch kindOf(const Selection::Item& item);
    int batchFor(const Batch& kind);
    void fill(Batch& batch, const Selection::Item& item, const View& view);

    std::vector<Batch> batches_;
    std::vector<Placement> placements_{{Vec4{1, 0, 0, 0}, Vec4{0, 1, 0, 0}, Vec4{0, 0, 1, 0}}};
    Geometry merged_;

    std::unordered_map<const Mesh*, int> meshUses_;
    std::unordered_map<Batch, int, SameKind, SameKind> batchOfKind_;
    std::vector<std::pair<int, const Selection::Item*>> members_;
};

}  // namespace render
}  // namespace adeda
