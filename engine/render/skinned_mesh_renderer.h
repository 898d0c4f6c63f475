#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace adeda {

/// Draws a mesh whose vertices follow bones (see Mesh::boneWeights).
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;
    std::vector<Handle<SceneObject>> bones;
    /// For each bone, from the mesh's space to the bone's as it stood when it was bound.
    std::vector<Mat4> bindPoses;

    /// Takes the bones as they stand now for the pose in which the mesh, in this object's space, was
    /// modelled.
    void bind(std::vector<Handle<SceneObject>> skeleton);
    /// Follows the bones, so a ragdoll may leave its object behind.
    Bounds bounds() const override;

    void storedFields(Fields& f) override {
        Renderer::storedFields(f);
        f(sharedMesh, bones, bindPoses);
    }
    void buildGeometry(const render::View& view, render::Geometry& geometry) const override;
};

}  // namespace adeda
