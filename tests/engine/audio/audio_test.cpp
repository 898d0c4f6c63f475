/*
 * Plays generated tones and noise through the real mixer and judges the recorded mix by its
 * loudness and its count of cycles. The later tests store clips in files and compare them with the
 * same clips held in memory. Sources loop by default here, so a tone outlasts the time it is
 * listened to.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/scene/storage.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace adeda {
namespace {

class Audio : public EngineTest {
protected:
    struct Heard {
        double left = 0;
        double right = 0;
        int cycles = 0;
    };

    Audio() {
        spawn<AudioListener>();
        source->loop = true;
    }

    static Ref<AudioClip> tone(float hertz, std::size_t samples) {
        const Ref<AudioClip> clip = makeAsset<AudioClip>();
        for (std::size_t i = 0; i < samples; ++i) {
            // The peak of 16000 is about half of what 16 bits hold, which leaves headroom in the
            // mix.
            clip->samples.push_back(static_cast<std::int16_t>(
                16000 * std::sin(2 * kPi * hertz * static_cast<float>(i) / clip->sampleRate)));
        }
        return clip;
    }

    // 22050 samples last one second at the clip's own rate.
    void playTone(float hertz) { source->play(tone(hertz, 22050)); }

    /// The loudness (root mean square) and the cycles of half a second of the mix.
    Heard listen() {
        // The first 0.2 seconds are thrown away by starting again, so that sound from before the
        // latest change does not count.
        audio::startRecording();
        runFor(0.2);
        audio::startRecording();
        runFor(0.5);
        const std::vector<std::int16_t> mix = audio::finishRecording();
        Heard heard;
        // Left and right samples alternate, so the step is 2 and each side has half of mix.size()
        // values. Starting at 2 gives the cycle count a previous left sample; a cycle is a rise
        // from below zero.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.left += square(mix[i]) * 2.0 / mix.size();
            heard.right += square(mix[i + 1]) * 2.0 / mix.size();
            heard.cycles += mix[i - 2] < 0 && mix[i] >= 0 ? 1 : 0;
        }
        return {std::sqrt(heard.left), std::sqrt(heard.right), heard.cycles};
    }

    Handle<AudioSource> source = spawn<AudioSource>();
};

TEST_F(Audio, PitchAndFilterShapeTheMix) {
    playTone(1000);
    source->pitch = 2;
    const Heard clear = listen();
    // 1000 Hz at double pitch is 2000 Hz, which makes 1000 cycles in half a second.
    EXPECT_NEAR(clear.cycles, 1000, 5);
    source->object().add<LowPassFilter>();
    EXPECT_LT(listen().left, clear.left / 2);
}

TEST_F(Audio, APositionalSourceHasASideFadesAndRestsWithTheGame) {
    source->positional = true;
    source->object().setPosition(kRight * 10.0f);
    playTone(500);
    const Heard near = listen();
    EXPECT_GT(near.right, near.left * 2);
    source->object().setPosition(kRight * 60.0f);
    EXPECT_LT(listen().right, near.right / 4);
    // When game time all but stops, the positional source must fall silent.
    time::setScale(1e-6f);
    EXPECT_LT(listen().right, 2);
}

TEST_F(Audio, TheSpectrumPeaksAtTheTone) {
    std::array<float, 64> bands{};
    // Sixty-four bands from a window of 128 samples are kSampleRate / 128 wide, so this tone falls
    // squarely on band 10.
    playTone(10 * audio::kSampleRate / 128.0f);
    // The spectrum is taken over several frames, which gives the tone time to fill it.
    for (int frame = 0; frame < 10; ++frame, runFrames(1)) audio::spectrum(bands);
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 10);
}

TEST_F(Audio, AClipEndsOnTimeWithNobodyListening) {
    source->loop = false;
    playTone(500);
    // The tone lasts one second, so the two checks stand just before and just after its end.
    // Nothing is recorded here, and the source must still finish.
    runFor(0.9);
    EXPECT_TRUE(source->isPlaying());
    runFor(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, AShortStoredClipHoldsNoSamplesOfItsOwnAndSoundsAsBefore) {
    const Ref<AudioClip> beep = tone(1000, 11025);
    const TemporaryFolder folder;
    const storage::Payload payload = storage::encodeAsset(*beep);
    storage::writeFile(folder / "beep.bin", payload.bytes, payload.leavableBytes);
    const Ref<AudioClip> stored = Ref<Asset>(storage::readAsset(folder / "beep.bin")).as<AudioClip>();
    ASSERT_TRUE(stored);
    // The samples stay packed, so the length has to come from elsewhere: 11025 samples at 22050 a
    // second are half a second.
    EXPECT_TRUE(stored->samples.empty());
    EXPECT_FLOAT_EQ(stored->length(), 0.5f);

    source->play(beep);
    const Heard held = listen();
    source->play(stored);
    const Heard heard = listen();
    EXPECT_NEAR(heard.left, held.left, held.left / 50);
    EXPECT_EQ(heard.cycles, held.cycles);
}

TEST_F(Audio, ALongClipPlaysFromItsFileLoopsWithoutAGapAndFallsSilentWithoutIt) {
    // Noise, which packing cannot shrink, so that its file keeps it as it is.
    const Ref<AudioClip> song = makeAsset<AudioClip>();
    Random random(1);
    // kStreamedFrom is in bytes, so the division gives the number of samples that just reaches the
    // streaming size.
    song->samples.resize(AudioClip::kStreamedFrom / sizeof(std::int16_t));
    for (std::int16_t& sample : song->samples)
        sample = static_cast<std::int16_t>(random.range(-12000, 12000));
    const TemporaryFolder folder;
    storage::writeFile(folder / "song.bin", storage::encodeAsset(*song).bytes);
    const Ref<AudioClip> stored = Ref<Asset>(storage::readAsset(folder / "song.bin")).as<AudioClip>();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isLeftInFile());
    EXPECT_TRUE(stored->samples.empty());
    EXPECT_FLOAT_EQ(stored->length(), song->length());

    source->play(song);
    const double held = listen().left;
    source->play(stored);
    EXPECT_NEAR(listen().left, held, held / 50);
    // Listening took 0.7 seconds, so this stops 0.3 before the end. After the 0.2 that listen()
    // discards, the recording runs from 0.1 before the loop point to 0.4 after it.
    runFor(stored->length() - 1);
    EXPECT_NEAR(listen().left, held, held / 50);  // a gap would take a share of the half second

    // Written again, it takes its samples from the file.
    EXPECT_EQ(storage::encodeAsset(*stored).bytes, storage::encodeAsset(*song).bytes);

    files::remove(folder / "song.bin");
    // A second gives the samples already read time to play out. The missing file is then reported
    // once and not on every attempt.
    runFor(1);
    EXPECT_LT(listen().left, 1);
    EXPECT_EQ(timesLogged("song.bin"), 1);
}

}  // namespace
}  // namespace adeda
