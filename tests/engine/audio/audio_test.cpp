#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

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

    void playTone(float hertz) {
        const Ref<AudioClip> clip = makeAsset<AudioClip>();
        for (int i = 0; i < clip->sampleRate; ++i) {
            clip->samples.push_back(
                static_cast<std::int16_t>(16000 * std::sin(2 * kPi * hertz * i / clip->sampleRate)));
        }
        source->play(clip);
    }

    /// The loudness (root mean square) and the cycles of half a second of the mix.
    Heard listen() {
        audio::startRecording();
        runFor(0.2);
        audio::startRecording();
        runFor(0.5);
        const std::vector<std::int16_t> mix = audio::finishRecording();
        Heard heard;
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
    time::setScale(1e-6f);
    EXPECT_LT(listen().right, 2);
}

TEST_F(Audio, TheSpectrumPeaksAtTheTone) {
    std::array<float, 64> bands{};
    playTone(10 * audio::kSampleRate / 128.0f);
    for (int frame = 0; frame < 10; ++frame, runFrames(1)) audio::spectrum(bands);
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 10);
}

TEST_F(Audio, AClipEndsOnTimeWithNobodyListening) {
    source->loop = false;
    playTone(500);
    runFor(0.9);
    EXPECT_TRUE(source->isPlaying());
    runFor(0.2);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace adeda
