#include "tools/playtest/monkey.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/game_manager.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/input/input_feed.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/uikit/ui_query.h"
#include "engine/uikit/widget.h"
#include "tools/playtest/session.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda::playtest {
namespace {

namespace feed = input::feed;

constexpr int kFirstFinger = 50'000;
constexpr int kFingers = 3;
// Long enough for each action to have shown on screen before the next is chosen.
constexpr int kLeastFramesBetweenActions = 4;
constexpr std::array kDrivingKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::LeftShift};
constexpr std::array kCommandKeys{Key{'r'}, Key{'c'}, Key{'p'}, Key::Escape};
// The buttons that end the game: quitting from the back screen, and the testers' two ways to wipe the save.
constexpr std::array<std::string_view, 3> kQuittingButtons{"btn_quit", "clear_settings", "debug_clear"};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice_(seed) {}

    /// Returns how many frames to leave the game alone.
    int act() {
        const float choice = dice_.value();
        if (choice < 0.25f) {
            tapWidget();
        } else if (choice < 0.45f) {
            moveFinger(kFirstFinger + dice_.range(0, kFingers));
        } else if (choice < 0.80f) {
            feed::key(dice_.pick(kDrivingKeys), dice_.chance(0.4f));
        } else if (choice < 0.85f) {
            const Key key = dice_.pick(kCommandKeys);
            feed::key(key, true);
            feed::key(key, false);
        } else {
            workPad(dice_.range(0, input::kPadCount));
        }
        return kLeastFramesBetweenActions + dice_.range(0, dice_.chance(0.1f) ? 180 : 20);
    }

private:
    static void touch(int finger, Vec2 pixel) {
        const Handle<Widget> widget = uikit::widgetAt(pixel);
        if (!widget || std::ranges::find(kQuittingButtons, widget->name()) == kQuittingButtons.end())
            feed::fingerDown(finger, pixel);
    }

    void tapWidget() {
        std::vector<uikit::WidgetSighting> targets = uikit::showingWidgets();
        std::erase_if(targets, [](const auto& seen) { return !seen.widget->touchable || !seen.uncovered; });
        if (targets.empty()) return;
        touch(kFirstFinger + kFingers, dice_.pick(targets).pixel);
        feed::fingerUp(kFirstFinger + kFingers);
    }

    void moveFinger(int finger) {
        const float across = dice_.value();
        const Vec2 pixel = Vec2{across, dice_.value()} * Vec2(screen::width(), screen::height());
        if (std::ranges::count(input::fingers(), finger, &Finger::id) == 0) return touch(finger, pixel);
        if (dice_.chance(0.3f)) return feed::fingerMove(finger, pixel);
        feed::fingerUp(finger);
    }

    void workPad(int pad) {
        if (dice_.chance(0.3f)) {
            return feed::padAxis(pad, feed::PadAxis::StickX,
                                 dice_.chance(0.5f) ? 0 : dice_.range(-1.0f, 1.0f));
        }
        const int button = dice_.range(0, 4);
        feed::padButton(pad, button, dice_.chance(0.3f));
    }

    Random dice_;
};

constexpr int kFramesBetweenBodyChecks = 30;
// A frozen world with nothing to press for this long is a screen without a way out.
constexpr double kLongestDeadEnd = 60;  // unscaled s
// Pools and caches fill up as they are first needed; beyond that, the garage must look the same each time.
constexpr int kObjectSlack = 400;

std::string describe(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

/// Watches the game while the monkey plays, for the faults that no single step would show.
class Watch {
public:
    void afterFrame() {
        if (time::frameCount() % kFramesBetweenBodyChecks == 0) checkBodies();
        checkForDeadEnd();
        countObjectsInTheGarage();
    }

    void atTheEnd() const {
        if (firstGarage_ >= 0 && lastGarage_ > firstGarage_ + kObjectSlack) {
            throw StepFailure(
                fmt::format("the garage held {} objects at first and {} at last", firstGarage_, lastGarage_));
        }
    }

private:
    static void checkBodies() {
        for (const Handle<Rigidbody> body : scene::findComponents<Rigidbody>()) {
            if (isFinite(body->position()) && isFinite(body->velocity()) && isFinite(body->angularVelocity()))
                continue;
            throw StepFailure(fmt::format("{} is at {} moving at {}", body->object().name(),
                                          describe(body->position()), describe(body->velocity())));
        }
    }

    static bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    static bool somethingCanBePressed() {
        return std::ranges::any_of(uikit::showingWidgets(),
                                   [](const auto& seen) { return seen.widget->touchable && seen.uncovered; });
    }

    void checkForDeadEnd() {
        const bool frozen = time::scale() < 0.01f;
        if (!frozen || somethingCanBePressed()) {
            deadEndSince_ = -1;
            return;
        }
        if (deadEndSince_ < 0) deadEndSince_ = time::unscaledNow();
        if (time::unscaledNow() - deadEndSince_ > kLongestDeadEnd)
            throw StepFailure("the world has stood still for a minute with nothing on screen to press");
    }

    // The city fills with traffic and effects the first time it is driven in, so counting starts after that.
    void countObjectsInTheGarage() {
        if (Motorcycle_Controller::playerCar()) hasDriven_ = true;
        const bool inGarage = GameManager::playerInGarage() && !Motorcycle_Controller::playerCar();
        if (!inGarage || !hasDriven_) return;
        lastGarage_ = scene::objectCount();
        if (firstGarage_ < 0) firstGarage_ = lastGarage_;
    }

    bool hasDriven_ = false;
    double deadEndSince_ = -1;
    int firstGarage_ = -1;
    int lastGarage_ = -1;
};

}  // namespace

void runMonkey(Session& session, double seconds) {
    Monkey monkey(session.seed() * 1'000'003 + static_cast<std::uint64_t>(time::frameCount()));
    Watch watch;
    int framesToRest = 0;
    session.waitUntil(
        [&] {
            watch.afterFrame();
            if (--framesToRest <= 0) framesToRest = monkey.act();
            return false;
        },
        seconds);
    feed::releaseAll();
    session.frame();
    if (Session::hasEnded()) throw StepFailure("the game quit");
    watch.atTheEnd();
}

}  // namespace adeda::playtest
