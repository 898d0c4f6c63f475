#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "tools/playtest/frame_meter.h"

namespace adeda::playtest {

/// A step did not hold. The text says which and why.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// A script cannot be understood.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The baked game in virtual time, worked through the real input path. Scenario tests use it too:
///
///     Session session;
///     session.play("tap btn_yes\ntap btn_gotoRaces");
class Session {
public:
    struct Options {
        Runtime::Options runtime;
        int fps = 60;
        bool drawsOnlyShots = false;  ///< a shot then takes one frame, the only kind that is drawn
    };

    Session() : Session(Options{}) {}
    explicit Session(const Options& options);

    /// Runs a script's steps. Throws BadScript before any of them runs, or StepFailure.
    void play(const std::string& script);

    void frame();
    void wait(double seconds);
    /// False when the seconds ran out first.
    bool waitUntil(const std::function<bool()>& holds, double seconds);
    /// Runs the first frame, unless that has happened.
    void boot();
    /// The player has quit; no more frames run.
    static bool hasEnded();

    /// Waits for the widget to be within reach, scrolling to it if need be, and gives its pixel.
    Vec2 reach(const std::string& widget);
    void press(const std::string& widget);
    void release(const std::string& widget);
    void tap(const std::string& widget);
    /// Puts the player's vehicle there, at rest.
    void place(Vec3 position, float yaw);

    /// Called before every frame, to work the controls; empty for none.
    std::function<void()> driver;

    std::uint64_t seed() const { return seed_; }
    bool draws() const { return draws_; }
    Ref<Texture> shot();
    FrameMeter& meter() { return meter_; }

private:
    Game game_;
    double frameSeconds_;
    std::uint64_t seed_;
    bool draws_;
    bool drawsOnlyShots_;
    FrameMeter meter_;
    std::map<std::string, int> fingers_;
    int lastFinger_ = 0;
};

}  // namespace adeda::playtest
