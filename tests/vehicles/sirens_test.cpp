/*
 * Three flares on the car's siren bar stay dark until the static switch is thrown, then the first
 * and the last take turns: at 0.2 s the first shines, at 0.5 s the last.
 */
#include "engine/render/lens_flare.h"
#include "tests/support/driving_test.h"
#include "vehicles/parts/police_sirens.h"

namespace adeda {
namespace {

using Sirens = DrivingTest;

TEST_F(Sirens, ThePlayersLightsTakeTurnsOnceSwitchedOn) {
    const Handle<policeSirens> bar = car->object().addChild("bar")->add<policeSirens>();
    bar->vehicleID = 3;
    for (int light = 0; light < 3; ++light) {
        bar->Sirens.push_back(bar->object().addChild("light")->add<LensFlare>());
        bar->Sirens.back()->brightness = 0;
    }
    const auto lit = [&](int light) {
        return bar->Sirens[light]->enabled() && bar->Sirens[light]->brightness > 0;
    };
    runFor(0.5);
    EXPECT_FALSE(lit(0) || lit(2));

    policeSirens::enableIfNotEnabledLol();
    runFor(0.2);
    EXPECT_TRUE(lit(0) && !lit(2));
    runFor(0.3);
    EXPECT_TRUE(!lit(0) && lit(2));

    // The bar goes with the car, and the static `Instance` must not outlive it.
    destroyNow(car->object());
    EXPECT_FALSE(policeSirens::Instance);
}

}  // namespace
}  // namespace adeda
