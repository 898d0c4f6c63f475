/*
 * Gives the renderer a mesh of its own on request, and keeps its world bounds until the mesh's box
 * or the object's pose changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"

namespace adeda {

ADEDA_COMPONENT(MeshRenderer);

Ref<Mesh> MeshRenderer::mesh() {
    if (!ownMesh_ || ownMesh_ != sharedMesh) {
        ownMesh_ = sharedMesh ? makeAsset<Mesh>(*sharedMesh) : makeAsset<Mesh>();
        sharedMesh = ownMesh_;
    }
    return ownMesh_;
}

Bounds MeshRenderer::bounds() const {
    if (!sharedMesh || sharedMesh->bounds().empty()) return {};
    const Bounds& local = sharedMesh->bounds();
    // The box is compared rather than the pointer, since a mesh edited in place keeps its pointer.
    const bool isSameBox = local.min == boundsOfMesh_.min && local.max == boundsOfMesh_.max;
    if (!isSameBox || boundsOfPose_ != object().poseVersion()) {
        worldBounds_ = local.transformed(object().worldMatrix());
        boundsOfMesh_ = local;
        boundsOfPose_ = object().poseVersion();
    }
    return worldBounds_;
}

const Mesh* MeshRenderer::rigidMesh() const {
    return sharedMesh.get();
}

}  // namespace adeda
