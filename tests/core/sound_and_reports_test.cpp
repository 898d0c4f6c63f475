/*
 * Checks that sound requests without anything to play pass quietly, and that crash reports are
 * limited by strength and by time.
 */
#include "core/debug/crash_logger.h"
#include "core/sound/sound_handler.h"
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

using Voices = EngineTest;
using CrashReports = EngineTest;

TEST_F(Voices, AMissingHandlerOrAnEmptyBankPlaysNothing) {
    SoundHandler::playClip(SoundHandler::Sounds::woo);
    const Handle<SoundHandler> handler = spawn<SoundHandler>();
    const Ref<AudioClip> smash = makeAsset<AudioClip>();
    handler->clip_smash = {smash};

    // Only the first call has a clip to play. The empty woo bank and the raw value 19 must leave
    // that clip on the source and log no error.
    SoundHandler::playClip(SoundHandler::Sounds::clip_smash);
    SoundHandler::playClip(SoundHandler::Sounds::woo);
    SoundHandler::playClip(static_cast<SoundHandler::Sounds>(19));
    EXPECT_EQ(handler->mySource->clip, smash);
    EXPECT_EQ(log::errorCount(), 0);
}

TEST_F(CrashReports, AreThrottledAndWeakOnesStartNoCooldown) {
    CrashLogger::Instance()->useDebugLogging = true;
    const auto crashAfter = [this](double seconds, float magnitude) {
        runFor(seconds);
        CrashLogger::registerCrash(0, {1, 2.5f, -3}, {0, 0, 25}, magnitude);
        return timesLogged("|PlayerCrashed0");
    };
    // 19.99 is too weak and starts no cooldown, so 20 passes 0.1 seconds later. The report 1.5
    // seconds after that is refused without extending the wait, and the one at 2.1 seconds passes.
    EXPECT_EQ(crashAfter(2.5, 19.99f), 0);
    EXPECT_EQ(crashAfter(0.1, 20), 1);
    EXPECT_EQ(crashAfter(1.5, 25), 1);
    EXPECT_EQ(crashAfter(0.6, 25), 2);
    // The fields are the position, the second vector and the magnitude, with two decimals each.
    EXPECT_EQ(timesLogged("||[[1.00||2.50||-3.00||0.00||0.00||25.00||25.00||]]"), 1);
}

}  // namespace
}  // namespace adeda
