/*
 * Tests the two displays for stunts: SimpleBonusHandler, which shows single records on a column of
 * labels and stores the best values, and Combo_Handler, which strings stunts together into one
 * text and a score. Stunts are registered by direct calls, without a driving vehicle. Labels are
 * written in the frame after a call, so a frame has to run before a text is read.
 */
#include "core/tt.h"
#include "engine/platform/preferences.h"
#include "engine/uikit/label.h"
#include "missions/stunts/combo_handler.h"
#include "missions/stunts/simple_bonus_handler.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

class Stunts : public EngineTest {
protected:
    Stunts() {
        // Three rows, 40 apart; positionForLabel hands these heights out from the top.
        for (const float y : {0, -40, -80}) {
            records->outputLabels.push_back(
                scene::create("label", {0, y, 0})->add<Label>([](Label& label) { label.anchored = false; }));
        }
        runFrames(1);
    }

    std::string textSoon(int label) {
        runFrames(1);
        return records->outputLabels[label]->text();
    }

    Handle<SimpleBonusHandler> records = spawn<SimpleBonusHandler>();
};

TEST_F(Stunts, OnlyABetterJumpIsStoredAndCheered) {
    // Shown rounded to 23.46 but stored in full, as the last line of this test checks.
    records->registerJump(0, 23.456f);
    EXPECT_EQ(textSoon(0), "Jump: " + TT::blue("23.46") + "m");
    records->finishedJump(0);
    EXPECT_EQ(textSoon(0), TT::blue("New Record!"));
    runFor(8.2);
    EXPECT_FALSE(records->outputLabels[0]->object().isActive());

    // Below the stored 23.456, so the label keeps the distance instead of the cheer.
    records->registerJump(0, 20);
    records->finishedJump(0);
    EXPECT_EQ(textSoon(0), "Jump: " + TT::blue("20.00") + "m");
    EXPECT_EQ(prefs::getFloat("best_stunt_val_0"), 23.456f);
}

TEST_F(Stunts, FlipsAddUpAndLabelsCloseTheGaps) {
    // The value is 0 each time, as flips are counted by the calls: three of them show x3.
    for (int flip = 0; flip < 3; ++flip) records->registerJump(2, 0);
    EXPECT_EQ(textSoon(2), "Flip: x" + TT::blue(3));
    // While flips are the one stunt shown they take the top row. Each stunt of a lower index that
    // joins pushes them down by one row, to -40 and then to -80.
    EXPECT_EQ(records->positionForLabel(2).y, 0);
    records->registerJump(0, 5);
    EXPECT_EQ(records->positionForLabel(2).y, -40);
    records->registerJump(1, 5);
    EXPECT_EQ(records->positionForLabel(2).y, -80);
    // There are three labels, so 3 and -1 both fall outside the list; the test asks no more than
    // that the calls return.
    records->registerJump(3, 5);
    records->finishedJump(-1);
}

TEST_F(Stunts, AFlyingVehicleSetsNoRecords) {
    const Handle<SceneObject> plane = scene::create("plane");
    plane->setActive(false);
    Motorcycle_Controller::setPlayerCar(plane->add<Motorcycle_Controller>());
    Motorcycle_Controller::playerCar()->canFly = true;
    records->registerJump(1, 90);
    records->finishedJump(1);
    EXPECT_EQ(textSoon(1), "Altitude: " + TT::blue("90.00") + "m");
    // The altitude is shown as for any vehicle, but nothing is stored when the player's can fly.
    EXPECT_FALSE(prefs::has("best_stunt_val_1"));
}

TEST_F(Stunts, AComboListsItsStuntsAndEndsWhenNothingFollows) {
    const Handle<Combo_Handler> combo = spawn<Combo_Handler>();
    combo->bonusText = spawn<Label>();
    combo->bonusNumber = spawn<Label>();
    combo->addBoost();
    combo->addBackFlip();
    combo->stuntRegister("Drift", 12.5f);
    runFrames(1);
    // The backflip comes first although the boost was added before it, and the stunt still running
    // closes the list in blue.
    EXPECT_EQ(combo->bonusText->text(), "Backflip x 1 e Boost x 1 h " + TT::blue("Drift"));
    // The first number is the sum of the two finished bonuses, the second the drift in progress.
    EXPECT_EQ(combo->bonusNumber->text(), "200.00 + 12.50");

    combo->stuntFinish();
    // Still listed 2.2 s after the last stunt, gone by 2.4 s.
    runFor(2.2);
    EXPECT_EQ(combo->bonusText->text(), "Backflip x 1 e Boost x 1 g Drift" + TT::blue(""));
    runFor(0.2);
    EXPECT_FALSE(combo->isComboRunning());
    EXPECT_EQ(combo->bonusText->text(), "");
}

}  // namespace
}  // namespace adeda
