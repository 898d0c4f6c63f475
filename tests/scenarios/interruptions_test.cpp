// Pause, back, exit and retry, pressed at every moment of a race's intro, of the tutorial and of the result
// card: whatever the moment, the game carries on, and a player can always find the way back to the race list.
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/uikit/ui_query.h"
#include "tools/playtest/session.h"
#include "tools/playtest/state.h"

namespace adeda {
namespace {

using playtest::Session;

constexpr double kLongestWayBack = 40;  // s of play

enum class Press { pauseKey, backKey, exit, retry, cardRetry, cardClose };
using Presses = std::vector<Press>;
const Presses kInPlay{Press::pauseKey, Press::backKey, Press::exit, Press::retry};
const Presses kOnTheCard{Press::pauseKey, Press::backKey, Press::cardRetry, Press::cardClose};

std::string script(Press press) {
    switch (press) {
        case Press::pauseKey: return "key down p\nwait 0.02\nkey up p\nwait 1";
        case Press::backKey: return "key down Escape\nwait 0.02\nkey up Escape\nwait 1";
        // A tutorial step keeps the pause panel shut; the way back then finishes the step first.
        case Press::exit: return "tap hud_changecontrols\nwait 0.6";
        case Press::retry: return "tap hud_changecontrols\nwait 0.6";
        case Press::cardRetry: return "tap btn_eval_retry";
        case Press::cardClose: return "tap btn_eval_close";
    }
    return "";
}

bool canTap(const char* widget) {
    const auto seen = uikit::locate(widget);
    return seen && seen->canBeTapped();
}

// Each press is answered by the button that a player would look for next.
void findTheWayBackToTheRaceList(Session& session) {
    constexpr std::array kWayBack{"btn_stay",      "btn_eval_close", "hud_exit",
                                  "btn_gotoRaces", "btn_notutorial", "hud_changecontrols"};
    // A tutorial step holds the world until it is done.
    constexpr std::array kTutorialStep{"hud_nos", "hud_backward"};
    constexpr double kSettle = 0.6;  // s for a panel to come to rest
    const double giveUpAt = time::unscaledNow() + kLongestWayBack;
    while (playtest::describeValue("menu") != "\"moo_select\"") {
        ASSERT_LT(time::unscaledNow(), giveUpAt) << playtest::describeState();
        auto next = std::ranges::find_if(kWayBack, canTap);
        if (next != kWayBack.end()) {
            session.tap(*next);
        } else if (const auto step = std::ranges::find_if(kTutorialStep, canTap);
                   time::scale() < 0.01f && step != kTutorialStep.end()) {
            session.tap(*step);
        }
        session.wait(kSettle);
    }
    session.play("expect errors == 0");
}

// Starts the moment with `begin`, waits `offset` seconds into it, presses, and returns to the race list.
void pressThroughout(const std::string& begin, double length, double every,
                     const Presses& presses = kInPlay) {
    Session session;
    session.play("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial");
    for (double offset = 0; offset <= length; offset += every) {
        for (const Press press : presses) {
            SCOPED_TRACE(testing::Message()
                         << "pressed " << static_cast<int>(press) << " at " << offset << " s");
            try {
                session.play(begin);
                session.wait(offset);
                session.play(script(press));
                if (press == Press::retry && canTap("hud_retry")) session.tap("hud_retry");
                findTheWayBackToTheRaceList(session);
            } catch (const playtest::StepFailure& failure) {
                FAIL() << failure.what();
            }
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(Interruptions, DuringARacesIntro) {
    pressThroughout("tap vs0\ntap btn_play", 6, 0.4);
}

TEST(Interruptions, DuringTheTutorial) {
    pressThroughout("tap btn_tutorial_panel\ntap btn_tutorial", 40, 2.5);
}

TEST(Interruptions, DuringTheResultCard) {
    pressThroughout(
        "tap vs0\ntap btn_play\nuntil race.playing == true 10\ntap hud_changecontrols\ntap hud_exit", 3, 0.25,
        kOnTheCard);
}

}  // namespace
}  // namespace adeda
