#pragma once

#include "engine/render/device_copy.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh_patches.h"

namespace adeda::render {

struct Device::MeshCopy : DeviceCopy::Data {
    /// The mesh over and over, for a software rasteriser, which pays for each instance as for a draw call.
    /// Made when the mesh is first drawn in several copies, unless it has been edited.
    struct Repeated {
        gl::Buffer vertices;
        gl::Buffer indices;  ///< always of 16 bits
        int copies = 0;      ///< 1 where it is not worth it; 0 until it is made

        void reset() {
            vertices.reset();
            indices.reset();
            copies = 0;
        }
    };

    gl::Buffer vertices;
    gl::Buffer indices;
    GLenum indexType = GL_UNSIGNED_INT;
    MeshPatches patches;
    Repeated repeated;
    int vertexCount = 0;
    int indexCount = 0;
    bool isEdited = false;
    std::uint32_t version = 0;

    void evict() override {
        vertices.reset();
        indices.reset();
        patches = {};
        repeated.reset();
    }
};

struct Device::TextureCopy : DeviceCopy::Data {
    gl::TextureName name;
    gl::Framebuffer framebuffer;  ///< of a render target
    gl::Renderbuffer depth;
    std::uint32_t version = 0;
    int halvings = 0;

    void evict() override {
        if (!framebuffer.exists()) name.reset();
    }
};

}  // namespace adeda::render
