#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace adeda {

class Window;

/// The whole engine, put together. There is one in a process: a program's or a test's.
class Runtime {
public:
    enum class Display {
        None,       ///< nothing is drawn; all else runs
        Offscreen,  ///< drawn, but shown nowhere
        Window,
    };

    struct Options {
        Display display = Display::None;
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool soundCard = false;   ///< without one, the mix is only made on request
        std::string bakedFolder;  ///< empty for no baked data
        std::string dataFolder;   ///< saves and caches; empty for a temporary folder
        std::uint64_t seed = 1;
        double startTime = 1.8e9;  ///< of the wall clock, in seconds since 1970
    };

    /// Throws DataError for bad baked data, and std::runtime_error when the display cannot be had.
    explicit Runtime(const Options& options);
    /// Quits as the player would: onAppQuit, then everything is destroyed and saved.
    ~Runtime();

    void runFrame(double seconds = 1.0 / 60);
    /// Runs frames of 1/60 s.
    void runFor(double seconds);
    /// Null with Display::None.
    Window* window() { return window_.get(); }

    /// The baked data that belongs to this program.
    static std::string defaultBakedFolder();

private:
    void installFacilities(const Options& options);

    std::unique_ptr<Window> window_;
    std::string temporaryFolder_;
};

}  // namespace adeda
