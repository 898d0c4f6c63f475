/*
 * Runs an Instructor in a bare scene and reads its effects back from its labels and from the
 * preferences. The fixture fills in the three lines, names an inactive vehicle as the player's and
 * lets one frame pass before a test acts. The ticker tests post lines and check them at once or
 * after some time, while the odometer test shifts the vehicle frame by frame.
 */
#include "missions/instructor.h"

#include "core/debug/clear_settings.h"
#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/tt.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "engine/uikit/label.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

class Hud : public EngineTest {
protected:
    Hud() {
        for (Handle<Label>* line : {&hud->line1, &hud->line2, &hud->line3}) *line = spawn<Label>();
        // Only its position matters here.
        vehicle->setActive(false);
        Motorcycle_Controller::setPlayerCar(vehicle->add<Motorcycle_Controller>());
        runFrames(1);
    }

    // One frame for each step, so the odometer sees every move as a distance of its own.
    void move(float metres) {
        vehicle->translateLocal(kForward * metres);
        runFrames(1);
    }

    Handle<Instructor> hud = spawn<Instructor>();
    Handle<SceneObject> vehicle = scene::create("vehicle", {10, 0, 10});
};

TEST_F(Hud, LinesMoveDownFadeOnceAndGoInRealTime) {
    time::setScale(FrameTicker::kPausedScale);
    // Four lines for three labels: the newest takes line1 and A has dropped off the end.
    Instructor::flashLines({"A", "B", "C", "D"});
    EXPECT_EQ(hud->line1->text(), "D");
    EXPECT_EQ(hud->line2->text(), "C");
    EXPECT_EQ(hud->line3->text(), TT::alpha("B"));
    runFor(3.05);
    EXPECT_TRUE(hud->line3->object().isActive());
    runFor(0.15);
    EXPECT_FALSE(hud->line1->object().isActive());
}

TEST_F(Hud, AnUnlockMessageShutsOutTheRest) {
    hud->flashUnlock(0);
    Instructor::flash("dropped");
    EXPECT_EQ(hud->line2->text(), TT::white("Vehicle unlocked!"));
}

TEST_F(Hud, TheOdometerSkipsJumpsAndIsStoredOnPauseUnlessWiped) {
    spawn<GameManager>();
    // The jump of 300 is left out: 10 + 10 + 5 = 25.
    for (const float step : {10, 10, 300, 5}) move(step);
    EXPECT_FLOAT_EQ(Instructor::distanceDriven(), 25);
    EXPECT_FALSE(prefs::has("distance_driven"));
    loop::notifyPause(true);
    EXPECT_FLOAT_EQ(prefs::getFloat("distance_driven"), 25);

    ClearSettings::wipe();
    // A pause after the wipe must not bring the stored distance back.
    loop::notifyPause(true);
    EXPECT_FALSE(prefs::has("distance_driven"));
}

}  // namespace
}  // namespace adeda
