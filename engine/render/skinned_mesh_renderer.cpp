/*
 * bind() records where each bone stood relative to the mesh, and buildGeometry() joins that with
 * where the bones stand now, giving matrices that lead from mesh space straight to the world.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <glm/matrix.hpp>

#include "engine/render/geometry.h"
#include "engine/render/mesh.h"

namespace adeda {
namespace {

/// How far flesh may reach beyond the bones, as a share of the mesh's longest side.
constexpr float kReachBeyondBones = 0.3f;

}  // namespace

ADEDA_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::bind(std::vector<Handle<SceneObject>> skeleton) {
    bones = std::move(skeleton);
    bindPoses.clear();
    for (const Handle<SceneObject>& bone : bones) {
        // With the object at x = 2 and a bone at x = 5 this shifts by -3. Once the bone is at 6,
        // skinning shifts by 6 - 3 = 3. A missing bone still takes an entry, to keep the indices
        // matched.
        bindPoses.push_back(bone ? glm::inverse(bone->worldMatrix()) * object().worldMatrix() : Mat4(1));
    }
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh) return {};
    Bounds box;
    for (const Handle<SceneObject>& bone : bones) {
        if (bone) box.add(bone->position());
    }
    if (box.empty()) return sharedMesh->bounds().transformed(object().worldMatrix());
    // A mirrored object has a negative scale, hence abs. A longest side of 2 gives a reach of 0.6.
    const Vec3 size = sharedMesh->bounds().size() * glm::abs(object().worldScale());
    const float reach = std::max({size.x, size.y, size.z}) * kReachBeyondBones;
    return {box.min - reach, box.max + reach};
}

void SkinnedMeshRenderer::buildGeometry(const render::View&, render::Geometry& geometry) const {
    if (!sharedMesh) return;
    // Kept between calls to reuse its memory, so calls must not overlap.
    static std::vector<Mat4> skin;
    // Missing or unbound bones, and a mesh without bones, follow the object itself.
    skin.assign(std::max<std::size_t>(bones.size(), 1), object().worldMatrix());
    for (std::size_t i = 0; i < std::min(bones.size(), bindPoses.size()); ++i) {
        if (bones[i]) skin[i] = bones[i]->worldMatrix() * bindPoses[i];
    }
    geometry.addSkinnedMesh(*sharedMesh, skin);
}

}  // namespace adeda
