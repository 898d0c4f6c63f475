/*
 * Drives a spawned console with simulated finger taps and log lines, then reads its public fields,
 * its visibility and the files it leaves behind. The taps go through the input feed and real
 * frames, so the console handles them as it would a player's finger. The tests aim at fixed pixel
 * positions, so moving a button or a zone means changing the numbers here too.
 */
#include "core/debug/debug_logger.h"

#include "engine/base/files.h"
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

class DebugConsole : public EngineTest {
protected:
    // The feed counts y from the bottom of a 720-high screen, so 80 from the top becomes 640. The
    // frame between press and release lets the console see the finger down before it is up.
    void tap(float x, float yFromTop) {
        input::feed::fingerDown(0, {x, 720 - yFromTop});
        runFrames(1);
        input::feed::fingerUp(0);
        runFrames(1);
    }

    Handle<DebugLogger> console = spawn<DebugLogger>();
};

TEST_F(DebugConsole, KeepsTheLatestLinesAndClampsRepeats) {
    for (int i = 0; i < 25; ++i) log::info("line {}", i);
    ASSERT_EQ(console->LogData.size(), 20u);
    EXPECT_EQ(console->LogData.front().VisibleString, "line 5");

    tap(1100, 80);  // Clear
    for (int i = 0; i < 8; ++i) log::info("again");
    EXPECT_EQ(console->LogData.size(), 5u);

    tap(30, 90);
    EXPECT_TRUE(console->targetingMessage);
    EXPECT_EQ(console->targetingMessageID, 0);
    // The line is not added, yet it ends the targeting of message 0.
    log::info("Editor: not kept");
    EXPECT_EQ(console->LogData.size(), 5u);
    EXPECT_FALSE(console->targetingMessage);
    EXPECT_FALSE(spawn<DebugLogger>()) << "a second console removes itself";
}

TEST_F(DebugConsole, OpensOnTheLastSixteenTaps) {
    application::settings().debugConsoleCode = "1234123412341232";
    console->IsVisible = false;
    const Vec2 zones[] = {{700, 600}, {100, 600}, {700, 300}, {100, 300}};
    // These taps end in the first fifteen digits of the code, after a stray 4. The next tap, a 2,
    // pushes that 4 out and completes the match.
    for (const char digit : std::string_view("4123412341234123"))
        tap(zones[digit - '1'].x, zones[digit - '1'].y);
    EXPECT_FALSE(console->IsVisible);
    tap(640, 600);  // the band's edge is outside it
    EXPECT_TRUE(console->IsVisible);
}

TEST_F(DebugConsole, ClosingBringsBackCamerasHoweverOftenTheyWereHidden) {
    const Handle<Camera> camera = spawn<Camera>();
    const Handle<Camera> doomed = spawn<Camera>();
    tap(1000, 140);  // Hide Cam
    EXPECT_FALSE(camera->isRunning());
    // The cameras are hidden a second time, and one of them is destroyed while hidden. A single
    // Close must still restart the survivor.
    DebugLogger::forceHideCameras();
    destroyNow(doomed);
    tap(1200, 80);  // Close
    EXPECT_TRUE(camera->isRunning());
    EXPECT_FALSE(console->IsVisible);
}

TEST_F(DebugConsole, SavesAScreenshotInTheDataFolderAndNeverAtTheRoot) {
    const auto screenshots = testing::Contains(testing::MatchesRegex("DebugLogger_[01]\\.[0-9]{4}\\.png"));
    tap(1200, 140);
    EXPECT_THAT(files::list(application::dataFolder()), screenshots);
    EXPECT_EQ(timesLogged("Screenie Attempted..."), 1);

    const std::string dataFolder = application::dataFolder();
    application::setDataFolder("");
    // A matching file that was already at the root would fail the check below for no reason, so
    // the check is then skipped.
    const bool rootHadOne = testing::Value(files::list("/"), screenshots);
    tap(1200, 140);
    if (!rootHadOne) {
        EXPECT_THAT(files::list("/"), testing::Not(screenshots));
    }
    EXPECT_EQ(timesLogged("no folder to save a screenshot in"), 1);
    application::setDataFolder(dataFolder);
}

}  // namespace
}  // namespace adeda
