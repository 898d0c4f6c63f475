#pragma once

#include <memory>
#include <string>

namespace adeda {

/// A window, or a picture shown nowhere, with a current OpenGL ES 3.0 context. Its default framebuffer has
/// colour and depth and is screen::width() by screen::height().
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool offscreen = false;
    };

    /// What happened to the window as a whole. Keys, fingers, pads and tilt go straight to the input layer.
    struct Status {
        bool focused = true;
        bool minimised = false;
    };

    /// Throws std::runtime_error, with one line for the player, without a display or OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    Status pollEvents();
    /// Shows the frame; offscreen, waits until it is drawn.
    void present();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace adeda
