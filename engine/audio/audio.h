// The mix as a whole.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace adeda::audio {

inline constexpr int kSampleRate = 44100;

/// Without a sound card, or when none answers, the mix is only made while something records it or asks for
/// its spectrum.
void install(bool soundCard);
void shutDown();

/// Fills `bands` with the strength of the latest output's left channel, seen through a triangle window, in
/// equal steps from 0 Hz to half the sample rate. A full-scale tone reads about 0.5.
void spectrum(std::span<float> bands);

/// Keeps the mix of the frames from now on. Only without a sound card.
void startRecording();
/// Left and right interleaved.
std::vector<std::int16_t> finishRecording();
/// Stereo samples as the bytes of a WAV file.
std::string encodeWav(std::span<const std::int16_t> samples);

}  // namespace adeda::audio
