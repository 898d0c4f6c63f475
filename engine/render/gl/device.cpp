/*
 * Carries out the engine's draws in OpenGL, remembering the state it has set so that repeated
 * settings cost nothing. A pass goes in order: beginPass stores the eye and matrices, load uploads
 * a list or loose geometry and picks the mesh patches in view with them, and then state, program
 * and draws follow. Every draw ends in an instanced call, with pointAt joining a vertex buffer, an
 * index buffer and a row of placements_. On a software rasteriser, large draws of whole meshes and
 * loose geometry are split, and countDraw flushes along the way.
 */
#include "engine/render/gl/device.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/text.h"
#include "engine/render/gl/device_copies.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace adeda::render {
namespace {

// In the order of the engine's enums.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum kDepthTests[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

// A placement takes three attributes, one for each row of its matrix: 4, 5 and 6.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kFirstPlacementRow, kAttributeCount = 7 };

/// A software rasteriser's threads start on a flush. Handed the frame in parts, they work while the rest is
/// sent.
constexpr int kTrianglesPerFlush = 8000;

/// Calls `draw(first, count)` over the range in parts of at most `perPart`. On a software rasteriser,
/// thousands of triangles or copies in one call would keep its threads waiting for all of them.
template <class Draw>
void inParts(int first, int count, int perPart, Draw draw) {
    // With 50000 indices and 24000 to a part, the parts are 24000, 24000 and 2000. A count of zero
    // never enters the loop, so perPart may be zero only then.
    for (int part = first; part < first + count; part += perPart)
        draw(part, std::min(perPart, first + count - part));
}

std::string_view describe(GLenum what) {
    const GLubyte* text = glGetString(what);
    // glGetString returns null on an error, which a string_view cannot be built from.
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool rasterisesInSoftware() {
    const std::string renderer = text::lower(describe(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                               [&renderer](const char* name) { return text::contains(renderer, name); });
}

/// A software rasteriser allocates and frees megabytes in every frame. If the heap gave them back to the
/// system each time, faulting them in again would double the frame time.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 96 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
#endif
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

std::array<int, 4> wholePixels(const Rect& area) {
    // Both edges are rounded, rather than the position and the size, so that areas side by side
    // share an edge. One from 0.4 to 10.6 covers pixels 0 to 11, and its neighbour starts at 11.
    // OpenGL rejects negative sizes, hence the floor of zero.
    const int x = roundToInt(area.x);
    const int y = roundToInt(area.y);
    return {x, y, std::max(roundToInt(area.x + area.width) - x, 0),
            std::max(roundToInt(area.y + area.height) - y, 0)};
}

}  // namespace

Device::Device()
    : isSoftware_(rasterisesInSoftware()),
      hasAnisotropy_(text::contains(describe(GL_EXTENSIONS), "GL_EXT_texture_filter_anisotropic")) {
    ++gl::contextEpoch;
    if (isSoftware_) keepFreedMemory();
    glDisable(GL_DITHER);
    // This vertex array stays bound, and pointAt writes its pointers into it.
    glBindVertexArray(layout_.get());
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // A divisor of 1 moves the placement on once for each copy, not for each vertex.
        glVertexAttribDivisor(attribute, attribute >= kFirstPlacementRow ? 1 : 0);
    }
    // Loose geometry and single meshes are drawn with placement 0, so there has to be one before
    // any list is loaded.
    gl::upload(placements_, GL_ARRAY_BUFFER, DrawList().placements());
}

Device::~Device() {
    // What is still held goes with the context.
    ++gl::contextEpoch;
}

void Device::aimAt(GLuint framebuffer, const Rect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto [x, y, width, height] = wholePixels(area);
    glViewport(x, y, width, height);
    // The viewport does not limit glClear, but the scissor does.
    clipTo(area);
}

void Device::clipTo(const Rect& area) {
    const auto [x, y, width, height] = wholePixels(area);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void Device::clearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::clearDepth() {
    // glClear obeys the depth mask, so a state left with depth writes off would make it do
    // nothing. This relies on the default DrawState writing depth.
    setState({});
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Device::beginPass(const PassUniforms& uniforms) {
    // This also binds the buffer to the general uniform target, which the upload below goes
    // through.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, passUniforms_.get());
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    // Kept on this side too, since texture scrolling needs the time, and the choice of patches
    // needs the eye and the matrix. A list must therefore be loaded after its pass has begun.
    pass_ = uniforms;
    if (isSoftware_ && uniforms.lighting != Lighting{}) programs_.specialiseFor(uniforms.lighting);
    trianglesSinceFlush_ = 0;
    // A bias set in the pass before would otherwise carry over into this one.
    setDepthBias(0);
}

void Device::setState(const DrawState& state, bool insideOut) {
    // Empty until the first call, which therefore sets everything. These settings must not be
    // changed in OpenGL behind this function, or a later call would return here with the wrong
    // state in force.
    if (state_ == std::pair{state, insideOut}) return;
    state_ = {state, insideOut};
    setEnabled(GL_BLEND, state.blends());
    // Alpha has factors of its own, so that it adds up as coverage whatever the colours do: 0.5
    // drawn over 0.5 leaves 0.75.
    glBlendFuncSeparate(kBlendFactors[static_cast<int>(state.source)],
                        kBlendFactors[static_cast<int>(state.destination)], GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Front faces run clockwise. A view that mirrors the world reverses every triangle on the
    // screen, and insideOut makes up for it.
    glFrontFace(insideOut ? GL_CCW : GL_CW);
    setEnabled(GL_DEPTH_TEST, state.depthTest != DepthTest::Off);
    glDepthFunc(kDepthTests[static_cast<int>(state.depthTest)]);
    // OpenGL writes no depth while the depth test is disabled, so this matters only with a test
    // on.
    glDepthMask(state.writesDepth ? GL_TRUE : GL_FALSE);
}

void Device::setDepthBias(float bias) {
    if (bias == depthBias_) return;
    depthBias_ = bias;
    setEnabled(GL_POLYGON_OFFSET_FILL, bias != 0);
    glPolygonOffset(bias, bias);
}

void Device::use(const glsl::Source& source, Features features) {
    programs_.use(source, features);
}

void Device::use(const glsl::Source& source, Features features, const Material& material) {
    if (material.mainTexture) {
        features |= isSoftware_ ? kTextured | kSoftware : kTextured;
        bind(TextureUnit::Main, *material.mainTexture);
    }
    if (material.state.blends()) features |= kBlended;
    if (material.emission != kBlack) features |= kEmissive;
    // The caller may ask for a mirror, but without a picture the feature is dropped, so the line
    // below never follows an empty reference.
    if (!material.reflection) features &= ~Shader::kMirror;
    if (features & Shader::kMirror) bind(TextureUnit::Reflection, *material.reflection);

    // glUniform calls go to the program in use, so it has to be chosen before the values are set.
    const Program& program = programs_.use(source, features);
    const Color& color = material.color;
    const Color& emission = material.emission;
    // Only the fraction of the scroll is kept, so that the offset does not lose precision as time
    // grows. At 0.25 a second, ten seconds give 2.5, and 0.5 is added.
    const Vec2 offset = material.textureOffset + glm::fract(material.textureScroll * pass_.eyeAndTime.w);
    glUniform4f(program.materialColor, color.r, color.g, color.b, color.a);
    glUniform4f(program.emissionAndGloss, emission.r, emission.g, emission.b, material.gloss);
    glUniform4fv(program.textureScaleAndOffset, 1, glm::value_ptr(Vec4(material.textureScale, offset)));
}

void Device::bind(TextureUnit unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copyOf(texture).name.get());
}

void Device::load(const DrawList& list) {
    gl::upload(placements_, GL_ARRAY_BUFFER, list.placements());
    load(list.merged());
    // Only the address is kept, so the list must live until its last batch is drawn. It is set
    // before the patches are collected, because they read their placements through it.
    list_ = &list;
    collectPatchesInView(list);
}

bool Device::drawsPatches(const DrawList::Batch& batch, MeshCopy& copy) const {
    // Only a single copy can be cut, since the patches in view depend on where the mesh stands.
    return batch.count == 1 && !copy.patches.empty() && !batch.material->state.blends();
}

void Device::collectPatchesInView(const DrawList& list) {
    // In one upload: one for each batch costs more than a draw call.
    indicesInView_.clear();
    // One entry for each batch, so both share an index. The entries of batches that are not cut
    // keep a null mesh, which patchesInViewOf does not match with a batch that has one.
    patchesInView_.assign(list.batches().size(), {});
    for (std::size_t i = 0; i < list.batches().size(); ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        if (!batch.mesh) continue;
        MeshCopy& copy = copyOf(*batch.mesh);
        if (!drawsPatches(batch, copy)) continue;
        const auto first = static_cast<int>(indicesInView_.size());
        const bool culls = leavesOutTurnedAway_ && batch.material->state.cull == Cull::Back;
        collectPatchesInView(copy, batch.first, culls, indicesInView_);
        // If the first cut batch adds 300 indices and the second 120, they hold 0 and 300, then
        // 300 and 120. A batch with nothing in view keeps a count of zero and draws nothing.
        patchesInView_[i] = {batch.mesh, batch.first, first, static_cast<int>(indicesInView_.size()) - first};
    }
    if (!indicesInView_.empty()) gl::upload(patchIndices_, GL_ELEMENT_ARRAY_BUFFER, indicesInView_);
}

const Device::PatchesInView* Device::patchesInViewOf(const DrawList::Batch& batch) const {
    if (!list_ || patchesInView_.size() != list_->batches().size() || patchesInView_.empty()) return nullptr;
    const DrawList::Batch* first = list_->batches().data();
    // The batch may lie in some other array, and std::less orders such pointers where a plain
    // comparison is unspecified.
    if (std::less<>{}(&batch, first) || !std::less<>{}(&batch, first + patchesInView_.size())) return nullptr;
    // A list built again since it was loaded has other batches in its places.
    const PatchesInView& inView = patchesInView_[static_cast<std::size_t>(&batch - first)];
    return inView.mesh == batch.mesh && inView.placement == batch.first ? &inView : nullptr;
}

void Device::collectPatchesInView(const MeshCopy& copy, int placement, bool culls,
                                  std::vector<std::uint16_t>& indices) {
    const DrawList::Placement& rows = list_->placements()[placement];
    // A placement holds rows, but glm builds a matrix from columns, hence the transpose.
    const Mat4 toWorld = glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4{0, 0, 0, 1}));
    // The eye is brought into the mesh's own space, as is the frustum below, so the patches need
    // no transforming for these tests. A placement squashed flat has no inverse and gives an eye
    // that is not finite; zero then stands in, and no patch is left out for facing away.
    const Vec3 eye = glm::inverse(toWorld) * Vec4(Vec3(pass_.eyeAndTime), 1);
    MeshPatches::Filter keep;
    if (keepPatch_) keep = [&](const Bounds& patch) { return keepPatch_(patch.transformed(toWorld)); };
    copy.patches.collect(Frustum(pass_.worldToClip * toWorld), isFinite(eye) ? eye : kZero, indices, keep,
                         culls && isFinite(eye));
}

void Device::load(const Geometry& geometry) {
    // Shared with the merged geometry of a list, so whichever is loaded last replaces the other.
    gl::upload(looseVertices_, GL_ARRAY_BUFFER, geometry.vertices);
    gl::upload(looseIndices_, GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
}

void Device::draw(const DrawList::Batch& batch) {
    // Without a mesh, first and count are a range of indices in the loose geometry; with one, they
    // are a range of placements.
    if (!batch.mesh) return drawLoaded(batch.first, batch.count);
    const bool isPlaced = list_ && batch.first >= 0 &&
                          batch.first + batch.count <= static_cast<int>(list_->placements().size());
    MeshCopy& copy = copyOf(*batch.mesh);
    const bool isCut = drawsPatches(batch, copy);
    const PatchesInView* inView = isPlaced && isCut ? patchesInViewOf(batch) : nullptr;
    // Drawing on would read placements outside the buffer or another batch's patches, so the batch
    // is reported and left out.
    if (!isPlaced || (isCut && !inView))
        return log::error("A batch of meshes was drawn that is not of the list loaded last");
    if (!isCut) return drawInstances(*batch.mesh, batch.first, batch.count);
    drawPatchesInView(copy, batch.first, inView->firstIndex, inView->indexCount);
}

void Device::draw(const Mesh& mesh) {
    drawInstances(mesh, 0, 1);
}

void Device::drawLoaded(int firstIndex, int indexCount) {
    if (indexCount == 0) return;
    pointAt(looseVertices_, looseIndices_, 0);
    // Three indices to a triangle, so that no part ends in the middle of one.
    inParts(firstIndex, indexCount, isSoftware_ ? kTrianglesPerFlush * 3 : indexCount,
            [&](int first, int count) {
                glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                        gl::offset(first * sizeof(GLuint)), 1);
                countDraw(count / 3);
            });
}

void Device::drawInstances(const Mesh& mesh, int firstPlacement, int count) {
    MeshCopy& copy = copyOf(mesh);
    if (copy.indexCount == 0) return;
    const int triangles = copy.indexCount / 3;
    // A mesh of 300 triangles goes 26 copies to a call, and one of 10000 still goes one at a time.
    // The inner floor guards the division when there are fewer than three indices.
    const int perCall = isSoftware_ ? std::max(kTrianglesPerFlush / std::max(triangles, 1), 1) : count;
    inParts(firstPlacement, count, perCall, [&](int first, int copies) {
        // This call has no argument for a first copy, so each part moves the placement pointers on
        // instead.
        pointAt(copy.vertices, copy.indices, first);
        glDrawElementsInstanced(GL_TRIANGLES, copy.indexCount, copy.indexType, nullptr, copies);
        countDraw(triangles * copies);
    });
}

void Device::drawPatchesInView(MeshCopy& copy, int placement, int firstIndex, int indexCount) {
    if (indexCount == 0) return;
    // The vertices are the mesh's own, but the indices come from the buffer shared by all cut
    // batches of the list.
    pointAt(copy.vertices, patchIndices_, placement);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT,
                            gl::offset(firstIndex * sizeof(std::uint16_t)), 1);
    countDraw(indexCount / 3);
}

void Device::pointAt(gl::Buffer& vertices, gl::Buffer& indices, int firstPlacement) {
    constexpr GLsizei kStride = sizeof(Vertex);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.get());
    // glVertexAttribPointer records whichever array buffer is bound when it is called. The four
    // vertex attributes must therefore be set before placements_ is bound, and the rows after.
    glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride, gl::offset(offsetof(Vertex, position)));
    // Normalised, so the byte 127 that Vertex stores for a full component reads as 1 again.
    glVertexAttribPointer(kNormal, 4, GL_BYTE, GL_TRUE, kStride, gl::offset(offsetof(Vertex, normal)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, gl::offset(offsetof(Vertex, color)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, gl::offset(offsetof(Vertex, uv)));

    glBindBuffer(GL_ARRAY_BUFFER, placements_.get());
    for (GLuint row = 0; row < 3; ++row) {
        glVertexAttribPointer(kFirstPlacementRow + row, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Placement),
                              gl::offset(firstPlacement * sizeof(DrawList::Placement) + row * sizeof(Vec4)));
    }
}

void Device::countDraw(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
    stats.programs = programs_.count();
    trianglesSinceFlush_ += triangles;
    // Draws add up until the limit: after two of 5000 triangles the second one flushes, and the
    // count starts again from zero.
    if (isSoftware_ && trianglesSinceFlush_ >= kTrianglesPerFlush) {
        glFlush();
        trianglesSinceFlush_ = 0;
    }
}

}  // namespace adeda::render
