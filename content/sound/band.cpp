/*
 * Synthesises the instruments as functions from pitch and length to a Wave, and mixes them into a
 * looping stereo score. Note lines become pitches and durations, drum lines become hits, and both
 * routes end in place, which adds each sound to the left and right buffers, wrapping at the end.
 * Recording reads those buffers without changing them, so whatever should be heard has to be
 * written first.
 */
#include "content/sound/band.h"

#include "engine/base/text.h"

namespace adeda::content {
namespace {

// Both parameters are unnamed because beat plays every drum with 0, 0; pitch and length are fixed
// in here.
Wave kick(float, float) {
    return sine(0.3f, glide(170, 48, 0.06f)).decaying(0.09f).driven(1.8f).faded(0.001f, 0.05f);
}

Wave snare(float, float) {
    const Wave rattle = noise(0.3f).bandPassed(3200, 0.5f).decaying(0.07f) * 1.4;
    return (rattle + sine(0.3f, glide(260, 180, 0.03f)).decaying(0.045f) * 0.7).faded(0.001f, 0.05f);
}

// Instrument::play is a plain function pointer and cannot carry a decay, so the decay is a
// template argument instead. cymbal<500> decays over 0.5 s and is 2.5 s long; cymbal<16> is only
// 0.08 s long.
template <int kMilliseconds>
Wave cymbal(float, float) {
    constexpr float kDecay = kMilliseconds / 1000.0f;
    return noise(kDecay * 5, kMilliseconds).highPassed(6500).decaying(kDecay).faded(0.001f, kDecay);
}

Wave synthBass(float hertz, float seconds) {
    return (sawtooth(seconds, hertz).lowPassed(glide(1700, 380, 0.14f), 1.6f) * 0.7 +
            sine(seconds, hertz) * 0.6)
        .faded(0.004f, 0.03f);
}

Wave roundBass(float hertz, float seconds) {
    return (sine(seconds, hertz) + squareWave(seconds, hertz).lowPassed(glide(900, 220, 0.2f)) * 0.35)
        .decaying(0.9f)
        .faded(0.006f, 0.05f);
}

// Two saws slightly apart beat against each other and sound wider than one: at 440 Hz they sit
// near 441.8 and 438.2. Halving the sum keeps it at the level of a single saw.
Wave twinSaws(float hertz, float seconds) {
    return (sawtooth(seconds, wobble(hertz * 1.004f, 0.002f, 5.3f)) + sawtooth(seconds, hertz * 0.996f)) *
           0.5;
}

// The extra 0.3 s lets a chord fade out under the next one instead of leaving a gap.
Wave pad(float hertz, float seconds) {
    return twinSaws(hertz, seconds + 0.3f).lowPassed(1300).faded(0.2f, 0.45f);
}

Wave pluck(float hertz, float) {
    return squareWave(0.3f, hertz)
        .lowPassed(glide(4200, 600, 0.13f), 1.4f)
        .decaying(0.09f)
        .faded(0.002f, 0.05f);
}

Wave keys(float hertz, float seconds) {
    const float ring = seconds + 0.12f;
    return (sine(ring, hertz) + sine(ring, hertz * 2).decaying(0.35f) * 0.45 +
            sine(ring, hertz * 7).decaying(0.04f) * 0.2)
        .decaying(0.9f)
        .faded(0.003f, 0.12f);
}

Wave lead(float hertz, float seconds) {
    const float ring = seconds + 0.04f;
    return (twinSaws(hertz, ring) + squareWave(ring, hertz / 2) * 0.25)
        .lowPassed(glide(4800, 2400, 0.3f))
        .faded(0.008f, 0.07f);
}

Wave flute(float hertz, float seconds) {
    const float ring = seconds + 0.06f;
    return squareWave(ring, wobble(hertz, 0.004f, 5))
        .lowPassed(hertz * 2.4f)
        .decaying(1.4f)
        .faded(0.02f, 0.1f);
}

// The position of a letter in kScale is its semitone above C, the spaces standing for the black
// keys. "F#3" gives 5 + 1 + 12 * 4 = 54 and "A4" gives 69. Needs a capital letter from A to G, at
// most one accidental, and a single octave digit at the end.
int noteNamed(std::string_view name) {
    constexpr std::string_view kScale = "C D EF G A B";
    const int accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    return static_cast<int>(kScale.find(name[0])) + accidental + 12 * (name.back() - '0' + 1);
}

}  // namespace

namespace band {

// The values after the function are gain, pan and echo. Those left out stay 0, which centres the
// instrument and makes place skip its echoes.
const Instrument kKick{kick, 0.8f};
const Instrument kSnare{snare, 0.5f, 0.05f, 0.08f};
const Instrument kHiHat{cymbal<16>, 0.2f, 0.35f};
const Instrument kOpenHat{cymbal<70>, 0.17f, 0.35f};
const Instrument kCymbal{cymbal<500>, 0.22f, -0.3f};
const Instrument kSynthBass{synthBass, 0.42f};
const Instrument kRoundBass{roundBass, 0.45f};
const Instrument kPad{pad, 0.09f, -0.25f, 0.4f};
const Instrument kPluck{pluck, 0.12f, 0.45f, 0.35f};
const Instrument kKeys{keys, 0.11f, -0.3f, 0.2f};
const Instrument kLead{lead, 0.3f, -0.05f, 0.3f};
const Instrument kFlute{flute, 0.17f, 0.15f, 0.3f};

}  // namespace band

// Four beats of 60 / beatsPerMinute seconds make 240 / beatsPerMinute a bar, about 1.74 s at 138.
// The initialisers depend on the members' declaration order: barSeconds_, then left_, then right_
// as a copy of left_.
Score::Score(float beatsPerMinute, int bars)
    : barSeconds_(240 / beatsPerMinute), left_(barSeconds_ * static_cast<float>(bars)), right_(left_) {}

void Score::write(const Instrument& instrument, int bar, int stepsPerBar, std::string_view line,
                  int transpose) {
    std::vector<std::string> words = text::split(line, ' ');
    // A word's index is its time, so bar signs and the empty words left by double spaces have to
    // go before anything is counted.
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
    const float step = barSeconds_ / static_cast<float>(stepsPerBar);
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (*word == "." || *word == "-") continue;
        // The note lasts until the first word that is not '-': in "E4 - . G4" E4 gets two steps. A
        // hold stops at the end of the line and is not carried into another call.
        const auto next = std::find_if(word + 1, words.end(), [](const std::string& w) { return w != "-"; });
        const float at =
            barSeconds_ * static_cast<float>(bar) + step * static_cast<float>(word - words.begin());
        for (const std::string& note : text::split(*word, '+')) {
            const float hertz = hertzOf(noteNamed(note) + transpose);
            place(instrument, instrument.play(hertz, step * static_cast<float>(next - word)), at, 1);
        }
    }
}

void Score::beat(const Instrument& drum, int bar, std::string_view hits) {
    // Rendered once and reused, since each hit of the bar differs only in time and strength.
    const Wave hit = drum.play(0, 0);
    for (std::size_t step = 0; step < hits.size(); ++step) {
        // A step is a sixteenth of a bar however short the string is, so "x" alone is one hit on
        // the first beat.
        const float at = barSeconds_ * (static_cast<float>(bar) + static_cast<float>(step) / 16);
        if (hits[step] != '.') place(drum, hit, at, hits[step] == 'x' ? 1 : 0.45f);
    }
}

void Score::place(const Instrument& instrument, const Wave& sound, float at, float strength) {
    const float gain = instrument.gain * strength;
    // Pan shifts at most half the gain: a pan of -0.3 gives 1.15 on the left and 0.85 on the
    // right.
    left_.addWrapped(sound, at, gain * (1 - instrument.pan / 2));
    right_.addWrapped(sound, at, gain * (1 + instrument.pan / 2));
    if (instrument.echo == 0) return;
    // Echoes ignore the pan: the first comes from the right after three sixteenths of a bar, the
    // second, at 60 percent of it, from the left after six. Late ones wrap to the start of the
    // loop.
    const float dottedQuaver = barSeconds_ * 3 / 16;
    right_.addWrapped(sound, at + dottedQuaver, gain * instrument.echo);
    left_.addWrapped(sound, at + 2 * dottedQuaver, gain * instrument.echo * 0.6f);
}

Ref<AudioClip> Score::record(float peak) const {
    constexpr float kGlue = 1.5f;
    // The peak is applied after the drive, so changing it alters the loudness but not the amount
    // of saturation.
    return stereoClip(left_.driven(kGlue) * peak, right_.driven(kGlue) * peak);
}

}  // namespace adeda::content
