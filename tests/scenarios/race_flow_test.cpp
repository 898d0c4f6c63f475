// A race from its grid to its card, however the player leaves it: what the player is shown matches what
// happens, and whatever the race opened is closed again.
#include <gtest/gtest.h>

#include "core/state_manager.h"
#include "engine/uikit/ui_query.h"
#include "tools/playtest/session.h"
#include "tools/playtest/state.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

using playtest::Session;

bool onScreen(std::string_view text) {
    return playtest::describeValue("labels").find(text) != std::string::npos;
}

class RaceFlow : public testing::Test {
protected:
    void toTheGrid() {
        session.play("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap vs0\ntap btn_play");
        session.play("until race.number == 0 5");
    }

    void giveUp() {
        session.play("tap hud_changecontrols\ntap hud_exit\nuntil menu == moo_eval 5\nwait 0.5");
    }

    Session session;
};

TEST_F(RaceFlow, ARestoreBeforeTheStartLeavesTheCarOnItsGridSlot) {
    constexpr float kStillOnTheSlot = 0.5f;  // m
    toTheGrid();
    // The HUD, and with it the reset button, comes up 1.8 s into the countdown; "3" shows at 2 s.
    for (const char* press :
         {"tap hud_reset", "key down r\nwait 0.05\nkey up r", "pad down 4\nwait 0.05\npad up 4"}) {
        SCOPED_TRACE(press);
        session.reach("hud_reset");
        const Vec3 slot = Motorcycle_Controller::playerCar()->object().position();
        session.play(press);
        session.wait(0.3);
        const SceneObject& car = Motorcycle_Controller::playerCar()->object();
        EXPECT_LT(distance(car.position(), slot), kStillOnTheSlot);
        EXPECT_GT(car.up().y, 0.99f);
        EXPECT_FALSE(onScreen("GO!")) << playtest::describeValue("labels");
    }
    session.play("until race.playing == true 6\nexpect race.cars.0.restores == 0\nexpect errors == 0");
}

TEST_F(RaceFlow, GivingUpOnTheGridShowsNoPlaceAndClosesTheIntro) {
    constexpr std::array kPlaceMottos{"WINNER!", "SO CLOSE!",   "PODIUM!",
                                      "NEARLY!", "KEEP AT IT!", "NEXT TIME!"};
    toTheGrid();
    session.wait(2.5);
    giveUp();
    for (const char* motto : kPlaceMottos) EXPECT_FALSE(onScreen(motto)) << motto;
    EXPECT_FALSE(StateManager::doingMissionIntro());
    EXPECT_FALSE(Moo_MissionStart::doingIntro);

    // Free play greets the player with the stunt records, as it does after a race that was run.
    session.play("tap btn_eval_close\ntap btn_gotoRaces\ntap btn_freeplay\nuntil labels has Best Jump 10");
    session.play("expect errors == 0");
}

TEST_F(RaceFlow, RetryingOnTheGridStartsOneCleanCountdown) {
    toTheGrid();
    session.wait(2.5);
    session.play("tap hud_changecontrols\ntap hud_retry\nuntil race.playing == true 8\nwait 0.5");
    EXPECT_FALSE(StateManager::doingMissionIntro());
    EXPECT_FALSE(Moo_MissionStart::doingIntro);
    session.play("expect labels has LAP 1/3\nexpect errors == 0");
}

}  // namespace
}  // namespace adeda
