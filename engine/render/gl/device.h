#pragma once

#include <functional>
#include <optional>

#include "engine/render/device_copy.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/render.h"
#include "engine/render/shader.h"

namespace adeda::render {

/// What all draws of a pass share. It mirrors the block `Pass` of the shaders.
struct PassUniforms {
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 farShadowScale;
    Vec4 farShadowOffset;
    Vec4 eyeAndTime;
    Lighting lighting;
    Vec4 fogScaleAndOffset;
    Vec4 pixelToUnit;
};

/// The OpenGL context in the engine's terms: it keeps the copies of assets, sets state and counts draws.
class Device {
public:
    Device();
    ~Device();

    /// The rasteriser runs on the processor, so the cheaper of two ways is taken.
    bool isSoftware() const { return isSoftware_; }
    /// False once the programs built for a lighting have been let go, so that they are built again.
    bool keepsProgramsFor(const Lighting& lighting) const {
        return !isSoftware_ || lighting == Lighting{} || programs_.keepsProgramsFor(lighting);
    }
    FrameStats stats;
    /// Also lets go of copies that have not been drawn for a while.
    void beginFrame();

    // Targets

    /// Drawing and clearing keep within `area` until the next call.
    void aimAt(GLuint framebuffer, const Rect& area);
    void clipTo(const Rect& area);
    GLuint framebufferOf(const Texture& renderTarget);
    void clearColor(Color color);
    void clearDepth();

    // State

    void beginPass(const PassUniforms& uniforms);
    void setState(const DrawState& state, bool insideOut = false);
    /// Positive pushes what is drawn away from the viewer, more so where it slopes.
    void setDepthBias(float bias);
    void use(const glsl::Source& source, Features features);
    /// Sets the program and all that the material holds, but not its state.
    void use(const glsl::Source& source, Features features, const Material& material);
    void bind(TextureUnit unit, const Texture& texture);

    // Drawing

    /// From the next list loaded, a cut mesh draws only those of its patches in view whose bounds in the
    /// world `keep` keeps; with none, all in view.
    void keepPatches(std::function<bool(const Bounds&)> keep) { keepPatch_ = std::move(keep); }
    /// From the next list loaded, a cut mesh whose back faces are not drawn leaves out the patches that the
    /// eye of the pass sees only from behind. For a pass seen from a point, not along a light.
    void leaveOutPatchesTurnedAway(bool leavesOut) { leavesOutTurnedAway_ = leavesOut; }
    /// Readies a list's batches, or else loose geometry, to be drawn.
    void load(const DrawList& list);
    void load(const Geometry& geometry);
    /// A batch with a mesh is placed from the list loaded last, so it must be one of that list's.
    void draw(const DrawList::Batch& batch);
    /// Where it is, unmoved.
    void draw(const Mesh& mesh);
    void drawLoaded(int firstIndex, int indexCount);

private:
    struct MeshCopy;
    struct TextureCopy;
    /// Which of `indicesInView_` draw a batch that is cut.
    struct PatchesInView {
        const Mesh* mesh = nullptr;
        int placement = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    template <class Copy>
    Copy& touch(DeviceCopy& slot);
    MeshCopy& copyOf(const Mesh& mesh);
    TextureCopy& copyOf(const Texture& texture);
    void uploadPixels(const Texture& texture, int halvings) const;
    void drawInstances(const Mesh& mesh, int firstPlacement, int count);
    bool drawsPatches(const DrawList::Batch& batch, MeshCopy& copy) const;
    /// Of the batches of a list that `drawsPatches`, gathered into one buffer for the pass.
    void collectPatchesInView(const DrawList& list);
    /// None for a batch that is not of `list_`, or not cut.
    const PatchesInView* patchesInViewOf(const DrawList::Batch& batch) const;
    /// Adds the indices of the patches of a mesh that are in view at the placement.
    void collectPatchesInView(const MeshCopy& copy, int placement, bool culls,
                              std::vector<std::uint16_t>& indices);
    void drawPatchesInView(MeshCopy& copy, int placement, int firstIndex, int indexCount);
    void pointAt(gl::Buffer& vertices, gl::Buffer& indices, int firstPlacement);
    void countDraw(int triangles);

    bool isSoftware_ = false;
    bool hasAnisotropy_ = false;
    Programs programs_;
    std::vector<std::weak_ptr<DeviceCopy::Data>> copies_;
    gl::VertexArray layout_;
    gl::Buffer passUniforms_;
    gl::Buffer placements_;
    gl::Buffer looseVertices_;
    gl::Buffer looseIndices_;
    gl::Buffer patchIndices_;
    std::optional<std::pair<DrawState, bool>> state_;
    float depthBias_ = 0;
    PassUniforms pass_;
    const DrawList* list_ = nullptr;  ///< the latest to be loaded
    std::vector<std::uint16_t> indicesInView_;
    std::vector<PatchesInView> patchesInView_;  ///< for each batch of `list_` as it was loaded
    int trianglesSinceFlush_ = 0;
    std::function<bool(const Bounds&)> keepPatch_;
    bool leavesOutTurnedAway_ = false;
};

}  // namespace adeda::render
