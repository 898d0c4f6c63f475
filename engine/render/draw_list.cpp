/*
 * Picks the renderers worth drawing and packs them into batches. Selection::gather filters by
 * layer, distance and size; DrawList::build sorts the result, gives each item a batch, then fills
 * the batches one after another. Every batch is a range of one shared array, either placements or
 * merged indices, so its items must be added without a gap.
 */
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace adeda::render {
namespace {

/// Moving more vertices than this each frame costs more than a draw call.
constexpr int kLargestMergedMesh = 300;

bool isOpaque(const Material& material) {
    return material.renderQueue <= render_queue::kLastOpaque;
}

/// Near to far saves shading what is hidden; far to near is the only order in which blending looks right.
std::pair<int, float> drawOrder(const Selection::Item& item) {
    // Blended distances are negated: 3 and 8 become -3 and -8, so the farther one sorts first.
    return {item.material->renderQueue, isOpaque(*item.material) ? item.distance : -item.distance};
}

// With a destination factor of One, colours are added to what is there, and a sum does not depend
// on its order.
bool mayLeaveItsTurn(const Material& material) {
    return isOpaque(material) || material.state.destination == BlendFactor::One;
}

DrawList::Placement placementOf(const Mat4& toWorld) {
    const Mat4 rows = glm::transpose(toWorld);
    return {rows[0], rows[1], rows[2]};
}

}  // namespace

void Selection::gather(std::vector<Item>& items) const {
    items.clear();
    for (Renderer* renderer : Renderer::running()) {
        const Material* material = renderer->sharedMaterial.get();
        if (!material || !(layers & maskOf(renderer->object().layer())) || !material->shader()) continue;
        const Bounds bounds = renderer->bounds();
        if (bounds.empty()) continue;
        // Clamping the eye to the box gives the box's nearest point, so from inside the distance
        // is 0.
        const float away = distance(eye, glm::clamp(eye, bounds.min, bounds.max));
        // A drawDistance of 0 means no limit. With 100 and a detailReach of 0.5, the renderer goes
        // at 50 m; another whose hideWithin is 100 appears at exactly that distance.
        const bool isTooFar = renderer->drawDistance > 0 && away >= renderer->drawDistance * detailReach;
        const bool isTooNear = away < renderer->hideWithin * detailReach;
        const bool isTooSmall =
            lengthSquared(bounds.max - bounds.min) < square(leastSize + leastSizePerMetre * away);
        if (!isTooFar && !isTooNear && !isTooSmall) items.push_back({renderer, material, bounds, away});
    }
}

void DrawList::build(std::vector<Selection::Item>& items, const View& view) {
    batches_.clear();
    // Keeps the first placement, the identity, which the merged geometry needs as it is already in
    // world space.
    placements_.resize(1);
    merged_.clear();
    meshUses_.clear();
    batchOfKind_.clear();
    members_.clear();

    std::ranges::stable_sort(items, {}, drawOrder);
    // The counts must be complete before the first kindOf, which reads them.
    for (const Selection::Item& item : items) ++meshUses_[item.renderer->rigidMesh()];
    for (const Selection::Item& item : items) members_.emplace_back(batchFor(kindOf(item)), &item);
    // Brings each batch's items together. Within a batch the pointers compare by position in the
    // sorted items, so the drawing order survives.
    std::ranges::sort(members_);
    for (const auto& [batch, item] : members_) fill(batches_[batch], *item, view);
}

DrawList::Batch DrawList::kindOf(const Selection::Item& item) {
    const Mesh* mesh = item.renderer->rigidMesh();
    const Vec3 scale = mesh ? item.renderer->object().worldScale() : kOne;
    // A mesh of 200 vertices used twice is merged; used three times, it is drawn as instances.
    const bool isWorthMerging = mesh && mesh->vertexCount() <= kLargestMergedMesh && meshUses_[mesh] <= 2;
    return {.material = item.material,
            .mesh = isWorthMerging ? nullptr : mesh,
            .receivesShadows = item.renderer->receiveShadows,
            .insideOut = scale.x * scale.y * scale.z < 0};
}

int DrawList::batchFor(const Batch& kind) {
    const int next = static_cast<int>(batches_.size());
    int index = next;
    // Blended items may join only the latest batch: materials A, B, A make three batches, where
    // opaque ones make two.
    if (mayLeaveItsTurn(*kind.material)) {
        index = batchOfKind_.try_emplace(kind, next).first->second;
    } else if (next > 0 && SameKind{}(batches_.back(), kind)) {
        index = next - 1;
    }
    if (index == next) batches_.push_back(kind);
    return index;
}

void DrawList::fill(Batch& batch, const Selection::Item& item, const View& view) {
    const auto end = [&] {
        return static_cast<int>(batch.mesh ? placements_.size() : merged_.indices.size());
    };
    if (batch.count == 0) batch.first = end();
    const Renderer& renderer = *item.renderer;
    if (batch.mesh) {
        placements_.push_back(placementOf(renderer.object().worldMatrix()));
    } else if (const Mesh* mesh = renderer.rigidMesh()) {
        merged_.addMesh(*mesh, renderer.object().worldMatrix());
    } else {
        renderer.buildGeometry(view, merged_);
    }
    batch.count = end() - batch.first;
    batch.bounds.add(item.bounds);
}

// Leaves out the two flags. Kinds that differ only there share a hash, and the comparison tells
// them apart.
std::size_t DrawList::SameKind::operator()(const Batch& batch) const {
    return std::hash<const void*>{}(batch.material) * 31 + std::hash<const void*>{}(batch.mesh);
}

bool DrawList::SameKind::operator()(const Batch& a, const Batch& b) const {
    return a.material == b.material && a.mesh == b.mesh && a.receivesShadows == b.receivesShadows &&
           a.insideOut == b.insideOut;
}

}  // namespace adeda::render
