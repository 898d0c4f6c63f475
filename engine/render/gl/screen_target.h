#pragma once

#include "engine/render/gl/device.h"

namespace adeda::render {

/// Where cameras draw to the screen. When edges are to be smoothed that is a buffer in between: a
/// multisampled one on a graphics card, and a plain one that is filtered on its way out on a software
/// rasteriser.
class ScreenTarget {
public:
    explicit ScreenTarget(Device& device);

    void beginFrame(bool smoothEdges);
    Rect area() const;
    /// The framebuffer for a camera; black when the frame's first camera gets it.
    GLuint forCamera();
    /// Brings the cameras' picture to the screen, and aims there.
    void resolve();

private:
    enum class Stage { Untouched, Buffered, OnScreen };

    void fitBuffers();
    void copyToScreen();

    Device& device_;
    Stage stage_ = Stage::Untouched;
    bool smoothEdges_ = false;
    Ref<Mesh> square_;
    Ref<Texture> picture_;
    gl::Framebuffer multisampled_;
    gl::Renderbuffer samples_;
    gl::Renderbuffer sampleDepths_;
};

}  // namespace adeda::render
