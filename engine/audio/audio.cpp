/*
 * Mixes the sound once a frame for whoever needs it: the sound card, a spectrum or a recording.
 * The output is opened by whichever of install, spectrum and startRecording comes first. From then
 * on update moves the Mixer along each frame; a card draws its samples from its own thread, and
 * without one mixFrame renders the frame's stretch.
 */
#include "engine/audio/audio.h"

#include <optional>

#include <kiss_fftr.h>

#include "engine/audio/mixer.h"
#include "engine/audio/output.h"
#include "engine/base/lists.h"
#include "engine/scene/loop.h"

namespace adeda::audio {
namespace {

std::optional<AudioOutput> output;
std::optional<std::vector<std::int16_t>> recording;
bool spectrumWanted = false;
double samplesOwed = 0;

// The argument counts only in the call that creates the output; later calls get the one that
// exists.
AudioOutput& openOutput(bool soundCard = false) {
    return output ? *output : output.emplace(soundCard);
}

// Without a sound card to set the pace, each frame mixes its own stretch of time.
void mixFrame(float seconds) {
    static std::vector<std::int16_t> samples;
    // The rounding error is carried over, so the total never drifts. A frame of 1/128 s is 344.53
    // samples: the first mixes 345 and owes -0.47, the second then comes to 344.06 and mixes 344.
    samplesOwed += static_cast<double>(seconds) * kSampleRate;
    const int count = roundToInt(samplesOwed);
    samplesOwed -= count;
    samples.assign(static_cast<std::size_t>(count) * 2, 0);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): mixed only while the output is audible
    output->render(samples);
    if (recording) recording->insert(recording->end(), samples.begin(), samples.end());
}

void update() {
    // A spectrum request lasts for one update, so it has to be repeated each frame to keep the mix
    // going. The flag is cleared first, even while recording.
    const bool wanted = std::exchange(spectrumWanted, false) || recording;
    const bool audible =
        time::unscaledDelta() > 0 && output && output->works() && (wanted || output->hasSoundCard());
    // Comes before mixFrame, so that the samples carry this frame's voices and gains. Sources keep
    // their time even when inaudible.
    Mixer::instance().update(time::unscaledDelta(), audible);
    if (audible && !output->hasSoundCard()) mixFrame(time::unscaledDelta());
}

}  // namespace

void install(bool soundCard) {
    if (soundCard) openOutput(true);
    loop::addSystem(loop::Stage::Output, update);
}

void shutDown() {
    Mixer::instance().releaseEverything();
    output.reset();
}

void spectrum(std::span<float> bands) {
    if (bands.empty()) return;
    spectrumWanted = true;
    // A real transform of n samples gives n / 2 + 1 bins, hence the extra bin below; the last, at
    // half the sample rate, is dropped. 512 bands take 1024 samples, in steps of about 43 Hz.
    const int count = countOf(bands) * 2;
    std::vector<float> samples(count);
    openOutput().latest(samples);
    // For four samples the weights are 0.25, 0.75, 0.75 and 0.25. They average one half, which is
    // why a full-scale tone reads 0.5.
    for (int i = 0; i < count; ++i) samples[i] *= 1 - std::abs(static_cast<float>(2 * i + 1) / count - 1);

    std::vector<kiss_fft_cpx> bins(bands.size() + 1);
    kiss_fftr_cfg plan = kiss_fftr_alloc(count, 0, nullptr, nullptr);
    kiss_fftr(plan, samples.data(), bins.data());
    kiss_fftr_free(plan);
    for (int i = 0; i < countOf(bands); ++i) bands[i] = std::hypot(bins[i].r, bins[i].i) * 2 / count;
}

void startRecording() {
    openOutput();
    recording.emplace();
}

std::vector<std::int16_t> finishRecording() {
    return std::exchange(recording, std::nullopt).value_or(std::vector<std::int16_t>{});
}

std::string encodeWav(std::span<const std::int16_t> samples) {
    std::string file;
    // The type of the value decides how many bytes are written, so each call spells it out. The
    // bytes go out in the machine's order, which is WAV's on a little-endian machine.
    const auto put = [&file](auto value) {
        file.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size_bytes());
    file += "RIFF";
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of format, 8 of data heading,
    // then the samples.
    put(bytes + 36);
    file += "WAVEfmt ";
    put(std::uint32_t{16});
    put(std::uint16_t{1});  // plain samples
    put(std::uint16_t{2});  // channels
    put(std::uint32_t{kSampleRate});
    put(std::uint32_t{kSampleRate * 4});  // bytes a second
    put(std::uint16_t{4});                // bytes a sample pair
    put(std::uint16_t{16});               // bits
    file += "data";
    put(bytes);
    return file.append(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace adeda::audio
