/*
 * Gives the cameras of a frame one framebuffer to share and brings the result to the screen. A
 * frame runs from beginFrame through any number of forCamera calls to resolve, and the stage
 * records whether anything has been drawn and where. With smoothing on, the picture takes a detour
 * through a buffer and a filtering draw; otherwise cameras draw straight to the screen.
 */
#include "engine/render/gl/screen_target.h"

#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace adeda::render {
namespace {

constexpr GLuint kScreen = 0;
constexpr int kSamples = 4;  // every OpenGL ES 3 device has as many

}  // namespace

ScreenTarget::ScreenTarget(Device& device) : device_(device), square_(Mesh::quad()) {}

void ScreenTarget::beginFrame(bool smoothEdges) {
    stage_ = Stage::Untouched;
    // The buffer is a texture, so a screen larger than a texture may be goes without smoothing.
    smoothEdges_ = smoothEdges && std::max(screen::width(), screen::height()) <= Texture::kLargestSide;
}

Rect ScreenTarget::area() const {
    return {0, 0, static_cast<float>(screen::width()), static_cast<float>(screen::height())};
}

GLuint ScreenTarget::forCamera() {
    GLuint framebuffer = kScreen;
    if (smoothEdges_) {
        fitBuffers();
        framebuffer = device_.isSoftware() ? device_.framebufferOf(*picture_) : multisampled_.get();
    }
    // Later cameras skip the clearing and draw over what earlier ones left.
    if (stage_ == Stage::Untouched) {
        device_.aimAt(framebuffer, area());
        device_.clearColor(kBlack);
        device_.clearDepth();
        stage_ = smoothEdges_ ? Stage::Buffered : Stage::OnScreen;
    }
    return framebuffer;
}

void ScreenTarget::resolve() {
    if (stage_ == Stage::Buffered) copyToScreen();
    device_.aimAt(kScreen, area());
    // A frame without cameras still comes out black instead of showing old contents.
    if (stage_ == Stage::Untouched) device_.clearColor(kBlack);
    stage_ = Stage::OnScreen;
}

void ScreenTarget::fitBuffers() {
    // A window may have no size, but a texture needs at least one pixel.
    const int width = std::max(screen::width(), 1);
    const int height = std::max(screen::height(), 1);
    // The sample buffers are always made along with the picture, so its size speaks for theirs.
    if (picture_ && picture_->width() == width && picture_->height() == height) return;
    picture_ = Texture::renderTarget(width, height);
    if (device_.isSoftware()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.get());
    gl::attach(samples_, GL_COLOR_ATTACHMENT0, width, height, kSamples);
    gl::attach(sampleDepths_, GL_DEPTH_ATTACHMENT, width, height, kSamples);
}

void ScreenTarget::copyToScreen() {
    const Rect whole = area();
    const int width = picture_->width();
    const int height = picture_->height();
    if (!device_.isSoftware()) {
        // Samples resolve only into a buffer of their own format, which the screen's need not be.
        device_.aimAt(device_.framebufferOf(*picture_), whole);
        // Rebinds only the reading side; the picture stays the target of the blit.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.get());
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    device_.aimAt(kScreen, whole);
    device_.beginPass({.pixelToUnit = {1 / whole.width, 1 / whole.height, 0, 0}});
    device_.setState({.cull = Cull::Off, .depthTest = DepthTest::Off, .writesDepth = 0});
    device_.bind(TextureUnit::Main, *picture_);
    device_.use(glsl::kEdgeSmoothing, device_.isSoftware() ? kSoftware : 0);
    device_.draw(*square_);
}

}  // namespace adeda::render
