/*
 * Opens an SDL window, shown or offscreen, with an OpenGL ES 3 context, and passes its events on.
 * The constructor starts video, then makes the window and the context; Native owns them and takes
 * them down, also when the constructor throws. Each frame, pollEvents sorts events between the
 * window's status and the input devices, and present finishes the picture. Offscreen there are no
 * devices, so no events are read.
 */
#include "engine/platform/window.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include "engine/base/leak_checks.h"
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "engine/platform/devices.h"

namespace adeda {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

/// The GL driver keeps some memory for good and unloads itself when the window goes. Under the leak checker
/// every library loaded so far stays loaded to the end, so that memory is still seen as held, not leaked.
void keepLibrariesLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            // The main program is listed with an empty name, and there is nothing to pin for it.
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &loaded);
    // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE then keeps it there for
    // good.
    for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// SDL reads these hints when video starts and the attributes when the window and context are made,
// so each must be set before that step.
void startVideo(bool offscreen) {
    // Otherwise a finger would arrive twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (offscreen) {
        // The override also beats a driver named in the environment, which a plain SDL_SetHint
        // would leave in force.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // An interrupt then ends the process as usual, instead of becoming an SDL_QUIT event that
        // pollEvents does not read offscreen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on (") + SDL_GetError() +
                                 ")");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

struct Window::Native {
    // The devices go while SDL still runs, and the context goes before its window. Either pointer
    // is null if the constructor failed early.
    ~Native() {
        devices.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void measure() {
        int width = 0;
        int height = 0;
        int points = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        SDL_GetWindowSize(window, &points, nullptr);
        screen::setSize(width, height);
        // A drawable 2560 pixels wide in a window of 1280 points gives 2. A width of zero gives 1
        // instead of a division by zero.
        pixelsPerPoint = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1;
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: measure(); break;
            case SDL_WINDOWEVENT_MINIMIZED: status.minimised = true; break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: status.minimised = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: status.focused = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                status.focused = false;
                // Without the focus the window no longer hears of key releases, so held keys would
                // seem stuck.
                input::feed::releaseAll();
                break;
            default: break;
        }
    }

    void followSettings() {
        if (vSyncCount != application::vSyncCount()) {
            // Stored before the driver is asked, so a refused count is not tried again every
            // frame. The optional starts empty, which makes the first frame ask.
            vSyncCount = application::vSyncCount();
            // Not every driver waits for more than one refresh.
            if (SDL_GL_SetSwapInterval(*vSyncCount) != 0 && *vSyncCount > 1) SDL_GL_SetSwapInterval(1);
        }
        if (screen::neverSleeps() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    void (*finishDrawing)() = nullptr;  ///< offscreen only
    std::optional<Devices> devices;
    std::optional<int> vSyncCount;
    float pixelsPerPoint = 1;
    Status status;
};

Window::Window(const Options& options) : native_(std::make_unique<Native>()) {
    startVideo(options.offscreen);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
    // Without a window the context stays null too, so one check covers both failures.
    if (!native_->context) {
        throw std::runtime_error(std::string("OpenGL ES 3 is not available (") + SDL_GetError() + ")");
    }
    // Comes after the context, because the GL driver's libraries are loaded by then.
    if (kChecksLeaks) keepLibrariesLoaded();
    native_->measure();
    if (options.offscreen) {
        native_->finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        return;
    }
    SDL_SetWindowMinimumSize(native_->window, kSmallestWidth, kSmallestHeight);
    SDL_StopTextInput();
    native_->devices.emplace();
    application::setUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
}

Window::~Window() = default;

Window::Status Window::pollEvents() {
    for (SDL_Event event; native_->devices && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            application::quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            native_->handle(event.window);
        } else {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop runs only while there are devices
            native_->devices->handle(event, native_->pixelsPerPoint);
        }
    }
    return native_->status;
}

void Window::present() {
    if (native_->finishDrawing) return native_->finishDrawing();
    native_->followSettings();
    SDL_GL_SwapWindow(native_->window);
}

}  // namespace adeda
