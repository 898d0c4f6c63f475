// The boost button of a race, pressed every way a player can press it.
#include "engine/scene/scene.h"
#include "engine/uikit/sprite_widget.h"
#include "tests/scenarios/proving_ground.h"
#include "vehicles/hud/nos_button.h"

namespace adeda {
namespace {

class BoostButton : public ProvingGround {
protected:
    void SetUp() override {
        session.play(
            "tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap vs0\ntap btn_play\n"
            "until race.playing == true 20\nwait 0.5");
        gauge = scene::findComponent<NosButton>();
        ASSERT_TRUE(gauge);
    }

    /// Whether the gauge was lit just before the press, and whether the press boosted.
    std::pair<bool, bool> press(const std::string& how, float fuel, bool boosting) {
        vehicle().endBoost();
        vehicle().setBoostFuel(fuel);
        if (boosting) vehicle().useNos(false, false, false, false, true);
        session.wait(0.1);
        const bool lit = gauge->canBoost;
        // A lit gauge counts the boost that a press gives, even below a third of the tank.
        if (lit) {
            EXPECT_NE(gauge->numberSprite->spriteName(), gauge->numberStrings.front()) << how;
        }
        const int levelBefore = vehicle().boostLevel;
        session.play(how);
        return {lit, vehicle().boostLevel > levelBefore};
    }

    Handle<NosButton> gauge;
};

TEST_F(BoostButton, BoostsExactlyWhenItsGaugeIsLit) {
    const char* const presses[] = {"tap hud_nos", "key down \"Left Shift\"\nwait 0.1\nkey up \"Left Shift\"",
                                   "pad down 1\nwait 0.1\npad up 1"};
    struct Case {
        float fuel;
        bool boosting, lit;
    };
    // Any fuel above a tenth pays for a boost, and a press during a boost doubles it.
    const Case cases[] = {
        {0.2f, false, true}, {0.05f, false, false}, {0.2f, true, true}, {0.05f, true, false}};
    for (const char* how : presses) {
        for (const Case& c : cases) {
            const auto [lit, boosted] = press(how, c.fuel, c.boosting);
            EXPECT_EQ(lit, c.lit) << how << " at fuel " << c.fuel << (c.boosting ? " boosting" : "");
            EXPECT_EQ(boosted, lit) << how << " at fuel " << c.fuel << (c.boosting ? " boosting" : "");
        }
    }
}

}  // namespace
}  // namespace adeda
