/*
 * Keeps OpenGL copies of meshes and textures in step with the assets they come from. Each copyOf
 * reaches its copy through touch, compares the version noted at the last upload with the asset's
 * own, and uploads again where they differ or the OpenGL object is gone. The asset's slot owns the
 * copy, while the device holds a weak pointer to it. Through those pointers beginFrame counts idle
 * frames and evicts the copies that touch has not reset in time.
 */
#include "engine/render/gl/device_copies.h"

#include <algorithm>
#include <limits>

#include "engine/platform/application.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace adeda::render {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // of GL_EXT_texture_filter_anisotropic
constexpr float kAnisotropy = 8;
constexpr int kNarrowestHalved = 128;  // pixels
constexpr int kLongestIdle = 600;      // frames

void uploadLevel(int level, const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().empty() ? nullptr : texture.pixels().data());
}

/// Levels below 0 are passed over. False for a texture without pixels, which has only room for them.
bool uploadLevels(int level, const Texture& texture, bool mipmaps) {
    const bool canHalve = texture.width() > 1 || texture.height() > 1;
    // Each halving brings the level one nearer to 0, so -2 for a picture of 1024 by 512 halves it
    // twice and puts 256 by 128 at level 0.
    if (level < 0 && canHalve) {
        if (const std::optional<Texture> half = texture.halved())
            return uploadLevels(level + 1, *half, mipmaps);
        uploadLevel(0, texture);
        return false;
    }
    const bool hasPixels = !texture.pixels().empty();
    uploadLevel(std::max(level, 0), texture);
    if (hasPixels && mipmaps && canHalve) {
        if (const std::optional<Texture> half = texture.halved()) uploadLevels(level + 1, *half, mipmaps);
    }
    return hasPixels;
}

bool isWhiteThroughout(const Texture& texture) {
    // all_of holds for an empty list, so without the first test a texture with no pixels would be
    // given the alpha-only format.
    return !texture.pixels().empty() && std::ranges::all_of(texture.pixels(), [](Color32 pixel) {
        return pixel.r == 255 && pixel.g == 255 && pixel.b == 255;
    });
}

/// A quarter of the memory, for a picture that is only its alpha, such as a sheet of letters.
void uploadAlphaOnly(const Texture& texture) {
    std::vector<std::uint8_t> alphas;
    alphas.reserve(texture.pixels().size());
    for (const Color32 pixel : texture.pixels()) alphas.push_back(pixel.a);
    // Rows are one byte a pixel here: at a width of 6, the default alignment of 4 would have
    // OpenGL skip 2 bytes after each row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 alphas.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Sampling then gives (1, 1, 1, alpha), as the RGBA picture would, so the shaders need not
    // know of the format.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Only the width is held to the floor. With a width of 1024, a fullSizeScreenHeight of 2160, a
// screen 1080 high and a limit of 0, the first halving passes (512 wide, 1080 >= 1080) and the
// second fails (540 < 1080).
int halvingsOf(const Texture& texture) {
    const int limit = texture.mipmaps && !texture.keepsFullDetail ? textureLimit() : 0;
    int halvings = 0;
    while ((texture.width() >> (halvings + 1)) >= kNarrowestHalved &&
           (halvings < limit || (texture.fullSizeScreenHeight >> (halvings + 1)) >= screen::height())) {
        ++halvings;
    }
    return halvings;
}

}  // namespace

void Device::beginFrame() {
    stats = {};
    programs_.beginFrame();
    std::erase_if(copies_, [](const std::weak_ptr<DeviceCopy::Data>& entry) {
        const std::shared_ptr<DeviceCopy::Data> copy = entry.lock();
        // Once over the limit the count stops, so evict runs once until touch sets it back to 0.
        if (copy && copy->idleFrames <= kLongestIdle && ++copy->idleFrames > kLongestIdle) copy->evict();
        return !copy;
    });
}

template <class Copy>
Copy& Device::touch(DeviceCopy& slot) {
    if (!slot.data) copies_.emplace_back(slot.data = std::make_shared<Copy>());
    slot.data->idleFrames = 0;
    return static_cast<Copy&>(*slot.data);
}

Device::MeshCopy& Device::copyOf(const Mesh& mesh) {
    auto& copy = touch<MeshCopy>(mesh.deviceCopy());
    if (copy.vertices.exists() && copy.version == mesh.version()) return copy;

    // Read before the upload, which makes the buffer exist. A buffer still there means an edited
    // mesh; after an eviction the mesh counts as new again.
    const GLenum usage = copy.vertices.exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    Geometry geometry;
    geometry.vertices.reserve(mesh.vertices().size());
    geometry.addMesh(mesh);
    gl::upload(copy.vertices, GL_ARRAY_BUFFER, geometry.vertices, usage);
    if (geometry.vertices.size() < std::numeric_limits<std::uint16_t>::max()) {
        const std::vector<std::uint16_t> narrow(geometry.indices.begin(), geometry.indices.end());
        gl::upload(copy.indices, GL_ELEMENT_ARRAY_BUFFER, narrow, usage);
        copy.indexType = GL_UNSIGNED_SHORT;
    } else {
        gl::upload(copy.indices, GL_ELEMENT_ARRAY_BUFFER, geometry.indices, usage);
        copy.indexType = GL_UNSIGNED_INT;
    }
    // One that is edited in play would be cut anew each time.
    copy.patches =
        usage == GL_STATIC_DRAW && MeshPatches::isWorthCutting(mesh) ? MeshPatches(mesh) : MeshPatches();
    copy.indexCount = static_cast<int>(geometry.indices.size());
    copy.version = mesh.version();
    mesh.releaseLists();
    return copy;
}

Device::TextureCopy& Device::copyOf(const Texture& texture) {
    auto& copy = touch<TextureCopy>(texture.deviceCopy());
    const int halvings = halvingsOf(texture);
    if (copy.name.exists() && copy.version == texture.version() && copy.halvings == halvings) return copy;

    // A new name drops the old one's swizzle, which a later RGBA upload would otherwise inherit.
    // The framebuffer goes too, as it has the old name attached.
    copy.framebuffer.reset();
    copy.name.reset();
    glBindTexture(GL_TEXTURE_2D, copy.name.get());
    uploadPixels(texture, halvings);
    texture.releasePixels();
    copy.version = texture.version();
    copy.halvings = halvings;
    return copy;
}

void Device::uploadPixels(const Texture& texture, int halvings) const {
    gl::setWrap(texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // uploadAlphaOnly fills level 0 alone, hence neither mip-maps nor halvings.
    if (!texture.mipmaps && halvings == 0 && isWhiteThroughout(texture)) {
        uploadAlphaOnly(texture);
        return gl::setFilters(GL_LINEAR, GL_LINEAR);
    }
    const bool hasPixels = uploadLevels(-halvings, texture, texture.mipmaps);
    // With levels missing, a mip-map filter would make the texture incomplete, and it would sample
    // as black.
    if (!texture.mipmaps || !hasPixels) return gl::setFilters(GL_LINEAR, GL_LINEAR);
    gl::setFilters(isSoftware_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    if (hasAnisotropy_ && !isSoftware_) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, kAnisotropy);
}

GLuint Device::framebufferOf(const Texture& renderTarget) {
    glActiveTexture(GL_TEXTURE0);
    TextureCopy& copy = copyOf(renderTarget);
    // Only a framebuffer made just now is left bound, so a caller that wants to draw into it must
    // bind it.
    if (!copy.framebuffer.exists()) {
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name.get(), 0);
        gl::attach(copy.depth, GL_DEPTH_ATTACHMENT, renderTarget.width(), renderTarget.height());
    }
    return copy.framebuffer.get();
}

}  // namespace adeda::render
