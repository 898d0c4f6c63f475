/*
 * Holds the OpenGL objects behind a mesh or a texture, with the version they were uploaded from,
 * and frees them on eviction.
 */
#pragma once

#include "engine/render/device_copy.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh_patches.h"

namespace adeda::render {

struct Device::MeshCopy : DeviceCopy::Data {
    gl::Buffer vertices;
    gl::Buffer indices;
    GLenum indexType = GL_UNSIGNED_INT;
    MeshPatches patches;
    int indexCount = 0;
    std::uint32_t version = 0;

    void evict() override {
        vertices.reset();
        indices.reset();
        patches = {};
    }
};

struct Device::TextureCopy : DeviceCopy::Data {
    gl::TextureName name;
    gl::Framebuffer framebuffer;  ///< of a render target
    gl::Renderbuffer depth;
    std::uint32_t version = 0;
    int halvings = 0;

    // What was drawn into a render target exists only here, so one with a framebuffer keeps its
    // texture.
    void evict() override {
        if (!framebuffer.exists()) name.reset();
    }
};

}  // namespace adeda::render
