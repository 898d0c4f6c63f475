// A small synthesiser. A sound is written as a chain: noise(0.3).bandPassed(900, 2).decaying(0.05).
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace adeda::content {

inline constexpr int kWaveRate = 24000;  // samples a second

/// A value that may change with the time in seconds.
struct Sweep {
    Sweep(double value) : at([value](float) { return static_cast<float>(value); }) {}
    explicit Sweep(std::function<float(float)> function) : at(std::move(function)) {}

    std::function<float(float)> at;
};
/// From one value to another in equal ratios, then staying there.
Sweep glide(float from, float to, float seconds);
/// About a middle value by that share of it.
Sweep wobble(float middle, float depth, float hertz);

class Wave {
public:
    Wave() = default;
    /// Silence.
    explicit Wave(float seconds) : samples(static_cast<std::size_t>(roundToInt(seconds * kWaveRate))) {}

    float seconds() const { return static_cast<float>(samples.size()) / kWaveRate; }
    float peak() const;

    Wave lowPassed(const Sweep& hertz, float resonance = 0.7f) const;
    Wave bandPassed(const Sweep& hertz, float resonance) const;
    Wave highPassed(const Sweep& hertz) const;
    /// Falls to a third in each `seconds`.
    Wave decaying(float seconds) const;
    /// Rises from nothing at the start and falls to nothing at the end.
    Wave faded(float in, float out) const;
    /// Rounds off the peaks, more the greater the amount.
    Wave driven(float amount) const;
    Wave echoed(float delay, float feedback, int repeats) const;
    /// Lower and longer below 1.
    Wave atSpeed(float speed) const;
    Wave withPeak(float level) const;
    /// Blends the last `overlap` seconds into the start, so that it repeats without a seam.
    Wave looped(float overlap) const;
    Wave delayed(float seconds) const;

    Wave operator*(const Sweep& gain) const;
    Wave operator+(const Wave& other) const;
    /// Mixes into a loop: what runs over the end comes in at the start.
    void addWrapped(const Wave& other, float at, float gain = 1);

    std::vector<float> samples;
};

Wave sine(float seconds, const Sweep& hertz);
Wave sawtooth(float seconds, const Sweep& hertz);
Wave squareWave(float seconds, const Sweep& hertz);
Wave noise(float seconds, int seed = 1);
/// Something struck: partials at these ratios of the pitch, the higher ones dying sooner.
Wave struck(float hertz, std::initializer_list<float> ratios, float decay);
/// Note 69 is the A of 440 Hz.
float hertzOf(int note);

Ref<AudioClip> monoClip(const Wave& wave);
Ref<AudioClip> stereoClip(const Wave& left, const Wave& right);

}  // namespace adeda::content
