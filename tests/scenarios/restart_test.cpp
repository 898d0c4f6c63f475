#include <gtest/gtest.h>

#include "core/settings/set_sensitivity.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "missions/instructor.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/session.h"
#include "ui/screens/moo_detect.h"
#include "vehicles/car_main.h"

namespace adeda {
namespace {

playtest::Session::Options savingTo(const TemporaryFolder& folder) {
    playtest::Session::Options options;
    options.runtime.dataFolder = folder.path();
    return options;
}

/// Returns whether the quit button ended the game.
bool changeSettingsDriveAndQuit(const TemporaryFolder& saves) {
    playtest::Session session(savingTo(saves));
    session.play(R"(
        tap btn_no
        tap btn_sensitivity_high
        tap btn_quality_low
        tap btn_steer_touch
        tap btn_back
        tap btn_gotoRaces
        tap btn_notutorial
        tap btn_freeplay
        wait 3
        key down Escape
        tap btn_quit
    )");
    return application::quitRequested();
}

TEST(Restart, KeepsTheSettingsTheQualityTheStartCountAndTheOdometer) {
    const TemporaryFolder saves;
    // The game's state lives as long as its process, so the first start gets one of its own.
    ASSERT_EXIT(std::_Exit(changeSettingsDriveAndQuit(saves) ? 0 : 1), testing::ExitedWithCode(0), "");

    playtest::Session session(savingTo(saves));
    // Long enough for a measurement to have overruled the chosen quality.
    session.play("until menu == moo_detect 30\nwait 4");
    EXPECT_EQ(prefs::getInt("totalplays"), 2);
    EXPECT_EQ(Moo_Detect::qualityLevel, Moo_Detect::kLow);
    EXPECT_EQ(prefs::getInt("quality"), Moo_Detect::kLow);
    EXPECT_EQ(SetSensitivity::sensitivity(), 2);
    EXPECT_FALSE(CarMain::accelerometerControls);
    EXPECT_GT(Instructor::distanceDriven(), 5);
}

}  // namespace
}  // namespace adeda
