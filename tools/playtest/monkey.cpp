#include "tools/playtest/monkey.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "engine/uikit/ui_query.h"
#include "engine/uikit/widget.h"
#include "tools/playtest/session.h"

namespace adeda::playtest {
namespace {

namespace feed = input::feed;

constexpr int kFirstFinger = 50'000;
constexpr int kFingers = 3;
// Long enough for each action to have shown on screen before the next is chosen.
constexpr int kLeastFramesBetweenActions = 4;
constexpr std::array kDrivingKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::LeftShift};
constexpr std::array kCommandKeys{Key{'r'}, Key{'c'}, Key{'p'}, Key::Escape};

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
        if (!widget || widget->name() != "btn_quit") feed::fingerDown(finger, pixel);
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

}  // namespace

void runMonkey(Session& session, double seconds) {
    Monkey monkey(session.seed() * 1'000'003 + static_cast<std::uint64_t>(time::frameCount()));
    int framesToRest = 0;
    session.waitUntil(
        [&] {
            if (--framesToRest <= 0) framesToRest = monkey.act();
            return false;
        },
        seconds);
    feed::releaseAll();
    session.frame();
    if (Session::hasEnded()) throw StepFailure("the game quit");
}

}  // namespace adeda::playtest
