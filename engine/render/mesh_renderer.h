#pragma once

#include "engine/render/renderer.h"

namespace adeda {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;

    /// A mesh of this renderer's own, safe to edit: the first call replaces `sharedMesh` with a copy, or with
    /// an empty mesh when there is none.
    Ref<Mesh> mesh();
    Bounds bounds() const override;

    void storedFields(Fields& f) override {
        Renderer::storedFields(f);
        f(sharedMesh);
    }
    const Mesh* rigidMesh() const override;

private:
    Ref<Mesh> ownMesh_;
    mutable Bounds worldBounds_;
    mutable Bounds boundsOfMesh_;
    mutable std::uint32_t boundsOfPose_ = 0;
};

}  // namespace adeda
