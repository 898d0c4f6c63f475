/*
 * Builds and shapes sounds as lists of float samples and turns them into 16-bit clips.
 * Oscillators, filters and envelopes go through mapped(), which walks a copy of the samples in
 * time order, so that a closure can carry filter state or phase from one sample to the next. The
 * chained operations leave their source as it was; addWrapped() changes its wave in place. Levels
 * may exceed 1 on the way, and quantised() cuts them off at the end.
 */
#include "content/sound/wave.h"

#include "engine/base/random.h"

namespace adeda::content {
namespace {

float timeOf(std::size_t sample) {
    return static_cast<float>(sample) / kWaveRate;
}

/// `change(sample, time)` is called for each sample in order.
template <class Change>
Wave mapped(Wave wave, Change change) {
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = change(wave.samples[i], timeOf(i));
    return wave;
}

struct FilterOutputs {
    float low;
    float band;
    float high;
};

// A state-variable filter, which stays stable while its frequency sweeps.
Wave filtered(const Wave& wave, const Sweep& hertz, float resonance, float FilterOutputs::*output) {
    float bandState = 0;
    float lowState = 0;
    return mapped(wave, [&](float input, float time) {
        // tan() shoots up towards half the sample rate, so the frequency is held to 0.47 of the
        // rate, 11280 Hz.
        const float g = std::tan(kPi * std::min(hertz.at(time) / kWaveRate, 0.47f));
        const float damping = 1 / resonance;
        const float high = (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        // Multiplying by the damping keeps the band's gain at 1 at its centre, whatever the
        // resonance.
        return FilterOutputs{low, band * damping, high}.*output;
    });
}

/// `shape(phase, step)` gives one cycle over a phase of 0..1.
template <class Shape>
Wave oscillate(float seconds, const Sweep& hertz, Shape shape) {
    float phase = 0;
    return mapped(Wave(seconds), [&](float, float time) {
        const float step = hertz.at(time) / kWaveRate;
        const float value = shape(phase, step);
        // The phase is summed step by step and not worked out from the time, so a sweep bends the
        // pitch without a jump in the wave.
        phase = std::fmod(phase + step, 1.0f);
        return value;
    });
}

// The jump is rounded over two samples; a sharp one would alias into a whistle.
float softSaw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // At phase 0 this gives -1 + 1 = 0, and just before phase 1 the next line gives nearly 1 - 1 =
    // 0, so the two ends meet.
    if (phase < step) return ramp + square(1 - phase / step);
    if (phase > 1 - step) return ramp - square(1 - (1 - phase) / step);
    return ramp;
}

std::int16_t quantised(float sample) {
    return static_cast<std::int16_t>(roundToInt(clamp(sample, -1, 1) * 32767));
}

}  // namespace

Sweep glide(float from, float to, float seconds) {
    // Halfway from 400 to 100 this is 400 * 0.25^0.5 = 200. `from` must not be 0, and both ends
    // need the same sign.
    return Sweep([=](float time) { return from * std::pow(to / from, clamp01(time / seconds)); });
}

Sweep wobble(float middle, float depth, float hertz) {
    return Sweep([=](float time) { return middle * (1 + depth * std::sin(2 * kPi * hertz * time)); });
}

float Wave::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

Wave Wave::lowPassed(const Sweep& hertz, float resonance) const {
    return filtered(*this, hertz, resonance, &FilterOutputs::low);
}

Wave Wave::bandPassed(const Sweep& hertz, float resonance) const {
    return filtered(*this, hertz, resonance, &FilterOutputs::band);
}

Wave Wave::highPassed(const Sweep& hertz) const {
    return filtered(*this, hertz, 0.7f, &FilterOutputs::high);
}

Wave Wave::decaying(float decay) const {
    return mapped(*this, [decay](float sample, float time) { return sample * std::exp(-time / decay); });
}

Wave Wave::faded(float in, float out) const {
    return mapped(*this, [=, end = seconds()](float sample, float time) {
        return sample * smoothStep(0, 1, time / in) * smoothStep(0, 1, (end - time) / out);
    });
}

Wave Wave::driven(float amount) const {
    // The level of the input does not matter, as its peak is set to `amount` first. At 4, a sample
    // of half the peak comes out at tanh(2) / tanh(4), about 0.96.
    return mapped(withPeak(amount), [](float sample, float) { return std::tanh(sample); }).withPeak(1);
}

Wave Wave::echoed(float delay, float feedback, int repeats) const {
    if (repeats == 0) return *this;
    // Each round works on an already dulled and softened copy, so a feedback of 0.5 scales the
    // echoes by 0.5, 0.25 and so on. `repeats` counts down to 0 and must not start below it.
    return *this + (lowPassed(3000) * feedback).echoed(delay, feedback, repeats - 1).delayed(delay);
}

Wave Wave::atSpeed(float speed) const {
    Wave result(seconds() / speed);
    for (std::size_t i = 0; i < result.samples.size(); ++i) {
        const double place = static_cast<double>(i) * speed;
        const auto before = static_cast<std::size_t>(place);
        // There is no next sample to blend with, so the rest of the result stays silent.
        if (before + 1 >= samples.size()) break;
        result.samples[i] =
            lerp(samples[before], samples[before + 1], static_cast<float>(place - std::floor(place)));
    }
    return result;
}

Wave Wave::withPeak(float level) const {
    return *this * (level / std::max(peak(), 1e-6f));
}

Wave Wave::looped(float overlap) const {
    Wave loop(seconds() - overlap);
    const std::size_t length = loop.samples.size();
    for (std::size_t i = 0; i < length; ++i) {
        // Sine and cosine keep the summed power even across the blend. At i = 0 only the tail
        // sounds, and that is the sample that followed the loop's last one, which hides the seam.
        const float blend = clamp01(timeOf(i) / overlap) * kPi / 2;
        const float tail = length + i < samples.size() ? samples[length + i] : 0;
        loop.samples[i] = samples[i] * std::sin(blend) + tail * std::cos(blend);
    }
    return loop;
}

Wave Wave::delayed(float delay) const {
    Wave result(delay);
    result.samples.insert(result.samples.end(), samples.begin(), samples.end());
    return result;
}

Wave Wave::operator*(const Sweep& gain) const {
    return mapped(*this, [&gain](float sample, float time) { return sample * gain.at(time); });
}

Wave Wave::operator+(const Wave& other) const {
    Wave sum = *this;
    sum.samples.resize(std::max(samples.size(), other.samples.size()));
    sum.addWrapped(other, 0);
    return sum;
}

void Wave::addWrapped(const Wave& other, float at, float gain) {
    auto place = static_cast<std::size_t>(roundToInt(at * kWaveRate));
    for (const float sample : other.samples) samples[place++ % samples.size()] += sample * gain;
}

Wave sine(float seconds, const Sweep& hertz) {
    return oscillate(seconds, hertz, [](float phase, float) { return std::sin(2 * kPi * phase); });
}

Wave sawtooth(float seconds, const Sweep& hertz) {
    return oscillate(seconds, hertz, softSaw);
}

Wave squareWave(float seconds, const Sweep& hertz) {
    return oscillate(seconds, hertz, [](float phase, float step) {
        // At phase 0.25 this is 0.5 - (-0.5) = 1, and at 0.75 it is -1: the ramps cancel and the
        // two rounded jumps remain.
        return softSaw(std::fmod(phase + 0.5f, 1.0f), step) - softSaw(phase, step);
    });
}

Wave noise(float seconds, int seed) {
    Random dice(static_cast<std::uint64_t>(seed));
    return mapped(Wave(seconds), [&dice](float, float) { return dice.range(-1.0f, 1.0f); });
}

Wave struck(float hertz, std::initializer_list<float> ratios, float decay) {
    Wave sum;
    for (const float ratio : ratios) {
        // Partials above 10800 Hz are left out, as those beyond half the sample rate would fold
        // back to wrong pitches.
        if (hertz * ratio > kWaveRate * 0.45f) continue;
        // A partial at ratio 4 starts half as loud and dies twice as fast as one at ratio 1.
        sum =
            sum + sine(decay * 5, hertz * ratio).decaying(decay / std::sqrt(ratio)) * (1 / std::sqrt(ratio));
    }
    return sum.faded(0.001f, decay).withPeak(1);
}

float hertzOf(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

Ref<AudioClip> monoClip(const Wave& wave) {
    Ref<AudioClip> clip = makeAsset<AudioClip>();
    clip->sampleRate = kWaveRate;
    for (const float sample : wave.samples) clip->samples.push_back(quantised(sample));
    return clip;
}

Ref<AudioClip> stereoClip(const Wave& left, const Wave& right) {
    Ref<AudioClip> clip = monoClip({});
    clip->channels = 2;
    // Left and right samples alternate. The left wave sets the length, so the right one must be at
    // least as long.
    for (std::size_t i = 0; i < left.samples.size(); ++i) {
        clip->samples.push_back(quantised(left.samples[i]));
        clip->samples.push_back(quantised(right.samples[i]));
    }
    return clip;
}

}  // namespace adeda::content
