/*
 * Attaches an Instructor to the race of the fixture and checks what it shows of it: lap and place,
 * drift distance, markers for rivals and the hints about boost. Cars are moved by hand, and after
 * a frame or a short run the labels and sprites must agree with the race. The parts are handed
 * over as the Instructor is added, and markers and anchors are indexed by competitor slot.
 */
#include "core/tt.h"
#include "engine/uikit/follow_target.h"
#include "engine/uikit/label.h"
#include "engine/uikit/sprite_widget.h"
#include "missions/instructor.h"
#include "tests/races/race_fixture.h"
#include "vehicles/car_main.h"

namespace adeda {
namespace {

class RaceHudTest : public RaceTest {
protected:
    RaceHudTest() {
        hud = scene::create("hud")->add<Instructor>([](Instructor& parts) {
            for (Handle<Label>* label : {&parts.lapLabel, &parts.posLabel, &parts.driftLabel})
                *label = spawn<Label>();
            for (int slot = 0; slot < RaceManager::MAX_COMPETITORS; ++slot) {
                parts.markerSprites.push_back(spawn<SpriteWidget>());
                // The anchor sits on the object of the sprite just added, so both lists keep the
                // same index for a slot.
                parts.anchorSprites.push_back(parts.markerSprites.back()->object().add<FollowTarget>());
            }
            for (Handle<SceneObject>* hint : {&parts.boostText_Touch, &parts.boostText2_Touch}) {
                *hint = scene::create("hint");
                (*hint)->setActive(false);
            }
        });
    }

    Handle<Instructor> hud;
};

TEST_F(RaceHudTest, ShowsLapAndPlaceAndCallsTheLastLap) {
    start();
    EXPECT_EQ(hud->posLabel->text(), "POS 6/6");
    // Gate 20 closes the first lap. The opponents have passed no gate, so the player moves from
    // last place to first.
    driveTo(0, kIds);
    EXPECT_EQ(hud->lapLabel->text(), "LAP 2/3");
    EXPECT_EQ(hud->posLabel->text(), "POS 1/6");
    // Gate 42 is two gates into the third lap; driving on after its start must not repeat the
    // call.
    driveTo(0, 2 * kIds + 2);
    EXPECT_EQ(hud->lapLabel->text(), "LAP 3/3");
    EXPECT_EQ(timesLogged("lastlap"), 1);
    RaceManager::cancelRace(false);
    runFrames(1);
    EXPECT_FALSE(hud->lapLabel->object().isActive());
}

TEST_F(RaceHudTest, ANewTickerLineKeepsTheDriftDistance) {
    start();
    Motorcycle_Controller& player = car(0);
    for (int step = 1; step <= 10; ++step) {
        // The flag is set again before every frame, and the car moves a metre each time to give
        // the drift a length.
        player.drifting = true;
        player.object().setPosition(gate(0) + kForward * float(step));
        runFrames(1);
    }
    player.drifting = false;
    runFrames(1);
    const std::string driven = hud->driftLabel->text();
    // Makes sure that there is a distance to lose before the new line comes.
    EXPECT_NE(driven, "DRIFT: " + TT::formatDistance(0));

    // The boost that a drift earns is announced as it ends, while the label still shows it.
    Instructor::flash("DRIFT BOOST!");
    runFor(0.5);
    EXPECT_TRUE(hud->driftLabel->object().isActive());
    EXPECT_EQ(hud->driftLabel->text(), driven);
}

TEST_F(RaceHudTest, MarksOnlyRivalsCloseBehind) {
    start();
    car(0).object().setPose(kZero, kNoRotation);
    // The player looks along +z from the origin: slot 1 is 10 m behind and gets a marker, slot 2
    // is ahead, and slot 3, at 25 m behind, is too far away.
    for (const auto& [slot, z] : {std::pair{1, -10.0f}, {2, 10.0f}, {3, -25.0f}}) {
        car(slot).object().setPosition(kForward * z);
    }
    runFor(0.1);
    EXPECT_TRUE(hud->markerSprites[1]->object().isActive());
    EXPECT_EQ(hud->anchorSprites[1]->target, Handle<SceneObject>(car(1).object()));
    EXPECT_FALSE(hud->markerSprites[2]->object().isActive());
    EXPECT_FALSE(hud->markerSprites[3]->object().isActive());
}

TEST_F(RaceHudTest, AHintReplacesTheOneBeforeIt) {
    CarMain::accelerometerControls = false;
    // Without this, hints that were shown earlier could be left out here.
    RaceManager::clearTutorial();
    start();
    driveTo(0, 4);
    runFor(0.3);
    EXPECT_TRUE(hud->boostText_Touch->isActive());
    // Using the boost answers the first hint, so the second takes its place.
    racer(0).boosted();
    runFor(0.3);
    EXPECT_FALSE(hud->boostText_Touch->isActive());
    EXPECT_TRUE(hud->boostText2_Touch->isActive());
}

}  // namespace
}  // namespace adeda
