// Sounds that play once: hits, boosts, weapons, and the beeps and jingles of the screens.
#include <utility>

#include "content/sound/sounds.h"
#include "content/sound/wave.h"
#include "engine/base/random.h"

namespace adeda::content {
namespace {

// The pitch drops from twice hertz to 0.7 of it while a short burst of low noise marks the impact.
// Lengths follow the decay: thud(80, 0.05f) falls from 160 to 56 Hz and lasts 0.25 s.
Wave thud(float hertz, float decay) {
    return sine(decay * 5, glide(hertz * 2, hertz * 0.7f, decay)).decaying(decay) +
           noise(decay * 3).lowPassed(700).decaying(decay / 2) * 2;
}

// Filtering changes the level of noise by an amount that depends on the band, so the result is
// brought back to a peak of 1. The factors that callers multiply it by then mean the same for any
// sweep.
Wave whoosh(float seconds, float from, float to) {
    return noise(seconds, 5)
        .bandPassed(glide(from, to, seconds * 0.6f), 1.6f)
        .faded(0.05f, seconds * 0.8f)
        .withPeak(1);
}

Wave blast(float seconds) {
    // The cutoff closes over the first 60 percent, from 4000 down to 130 Hz, so the bright burst
    // turns into a rumble.
    const Wave roar = noise(seconds, 7).lowPassed(glide(4000, 130, seconds * 0.6f)).decaying(seconds / 3.5f);
    // The roar is levelled before the thud is added, because the drive distorts according to
    // level; otherwise the character would change with the length.
    return (roar.withPeak(1) + thud(55, seconds / 7)).driven(2.2f);
}

// The partials are not whole multiples of the pitch, which makes the ear hear a clang rather than
// a note.
Wave metal(float hertz, float decay) {
    return struck(hertz, {1, 1.59f, 2.14f, 2.92f, 4.06f, 5.43f}, decay);
}

/// Many small things, ever fainter, within `seconds`.
Wave scatter(int count, float seconds, const std::function<Wave(Random&)>& piece) {
    // Seeded with the count, so the same call gives the same sound each time the recipe runs.
    Random dice(static_cast<std::uint64_t>(count));
    Wave all;
    for (int i = 0; i < count; ++i) {
        // Squaring crowds the pieces towards the start and thins them out later. With 26 pieces
        // over 0.6 s, number 13 has late = 0.25: it starts at 0.15 s and is scaled to about 0.79.
        const float late = square(static_cast<float>(i) / count);
        all = all + piece(dice).delayed(late * seconds) * (1 - 0.85f * late);
    }
    // How high the sum peaks depends on which pieces happen to overlap, so it is levelled for the
    // callers' mixing factors.
    return all.withPeak(1);
}

Wave glass() {
    return scatter(26, 0.6f,
                   [](Random& dice) {
                       return struck(dice.range(2400.0f, 6000.0f), {1, 1.7f}, 0.03f);
                   }) +
           noise(0.3f).highPassed(3500).decaying(0.06f);
}

Wave crash() {
    const Wave crumple =
        scatter(9, 0.3f, [](Random& dice) { return metal(dice.range(170.0f, 520.0f), 0.05f); });
    return (thud(70, 0.09f) + crumple * 0.7 + noise(0.6f).bandPassed(1500, 0.6f).decaying(0.12f)).driven(2);
}

Wave splinters() {
    return thud(120, 0.04f) + scatter(8, 0.22f, [](Random& dice) {
                                  return noise(0.08f, dice.range(1, 99))
                                      .bandPassed(dice.range(600.0f, 2000.0f), 6)
                                      .decaying(0.014f);
                              }) * 1.3;
}

// Each bubble is a short tone rising by an octave.
Wave bubbles() {
    return scatter(12, 0.6f, [](Random& dice) {
        const float hertz = dice.range(280.0f, 800.0f);
        return sine(0.12f, glide(hertz, hertz * 2, 0.1f)).decaying(0.025f);
    });
}

Wave groan() {
    // Here wobble acts on loudness, not pitch: it swings around 1, 27 times a second, and roughens
    // the voice.
    const Wave throat = sawtooth(1.1f, glide(112, 72, 1.1f)) * wobble(1, 0.5f, 27) + noise(1.1f) * 0.3;
    // Two sinking bands over the same throat act like the resonances of a mouth, giving the buzz a
    // vowel.
    return (throat.bandPassed(glide(680, 380, 1), 5) + throat.bandPassed(glide(1150, 800, 1), 7) * 0.6)
        .faded(0.15f, 0.5f);
}

Wave chime(int note, float decay) {
    return struck(hertzOf(note), {1, 2, 4.01f}, decay);
}

Wave chimes(std::initializer_list<int> notes, float spacing, float decay) {
    Wave all;
    float at = 0;
    // std::exchange hands out the old time and stores the next, so the first note starts at 0.
    // Four notes 0.06 s apart start at 0, 0.06, 0.12 and 0.18 s.
    for (const int note : notes) all = all + chime(note, decay).delayed(std::exchange(at, at + spacing));
    return all;
}

Wave beep(int note, float seconds) {
    return squareWave(seconds, hertzOf(note)).lowPassed(2200).faded(0.005f, seconds / 3);
}

Wave brass(std::initializer_list<int> notes, float seconds) {
    Wave chord;
    for (const int note : notes) chord = chord + sawtooth(seconds, wobble(hertzOf(note), 0.004f, 6));
    // The opening filter makes the chord brighten just after its start, as a blown note does.
    return chord.lowPassed(glide(900, 3200, 0.08f)).faded(0.015f, seconds / 2);
}

// Three chords of 0.14 s start 0.15 s apart, so they stay separate; the long last one enters at
// 0.45 s.
Wave fanfare() {
    return brass({60, 67}, 0.14f) + brass({64, 72}, 0.14f).delayed(0.15f) +
           brass({67, 76}, 0.14f).delayed(0.3f) + brass({60, 72, 76, 79}, 0.9f).delayed(0.45f);
}

Wave alarmBell() {
    Wave ringing;
    // Strikes come faster than they die away, so they merge into one ringing; the last begins at
    // 17 * 0.055 = 0.935 s.
    for (int strike = 0; strike < 18; ++strike)
        ringing = ringing + metal(1180, 0.14f).delayed(strike * 0.055f);
    return ringing;
}

struct Effect {
    Sound sound;
    float peak;
    Wave wave;
};

}  // namespace

ADEDA_RECIPE(soundEffects) {
    // Shared by both boosts and the rocket. Its peak of 1 gives the rocket's extra drive a known
    // level to work on.
    const Wave burner = noise(1.6f, 9).lowPassed(260).faded(0.04f, 1.2f).withPeak(1);
    // The number beside each sound is its final peak. Factors inside a recipe only balance its
    // parts against each other, so doubling all of them would leave the saved loudness as it was.
    const std::vector<Effect> effects{
        {Sound::Boost, 0.6f, whoosh(1.5f, 500, 2600) + burner},
        {Sound::BoostMore, 0.65f,
         whoosh(1.8f, 900, 4200) + burner +
             sawtooth(1.4f, glide(160, 520, 1)).lowPassed(1500).faded(0.1f, 1) * 0.25},
        {Sound::GearShift, 0.3f, thud(110, 0.025f) + whoosh(0.22f, 3800, 2200) * 0.5},
        {Sound::Bump, 0.55f, thud(80, 0.05f) + metal(210, 0.04f) * 0.3},
        {Sound::Crash, 0.7f, crash()},
        {Sound::Smash, 0.8f, crash() + blast(1) * 0.7 + glass().delayed(0.04f) * 0.35},
        {Sound::Glass, 0.5f, glass()},
        {Sound::Scrape, 0.4f,
         (noise(1.2f).bandPassed(wobble(2300, 0.1f, 13), 9) + noise(1.2f, 2).bandPassed(740, 5))
             .faded(0.02f, 0.05f)},

        {Sound::Pop, 0.55f,
         sine(0.2f, glide(260, 900, 0.05f)).decaying(0.04f) + noise(0.03f).decaying(0.005f) * 0.4},
        {Sound::Pad, 0.55f, whoosh(0.7f, 700, 3500) + chimes({72, 79, 84}, 0.04f, 0.1f) * 0.5},
        {Sound::Flipper, 0.65f,
         thud(90, 0.05f) +
             (sawtooth(0.7f, glide(110, 330, 0.4f)).lowPassed(wobble(900, 0.6f, 19), 4)).decaying(0.2f)},
        {Sound::Portal, 0.5f, sine(0.5f, glide(200, 1800, 0.45f)).faded(0.1f, 0.2f).echoed(0.09f, 0.6f, 5)},
        {Sound::WoodCrack, 0.6f, splinters()},
        {Sound::MetalClang, 0.55f, metal(310, 0.22f) + thud(130, 0.02f) * 0.6},
        {Sound::Splash, 0.55f, whoosh(0.9f, 2600, 700) + bubbles().delayed(0.1f) * 0.5},
        {Sound::Explosion, 0.8f, blast(1.8f)},
        {Sound::Pickup, 0.5f, chimes({79, 84, 88, 91}, 0.06f, 0.16f)},
        {Sound::ZombieGroan, 0.55f, groan()},
        {Sound::ZombieHit, 0.6f, thud(95, 0.05f) + groan().atSpeed(2.2f).withPeak(0.6f)},

        {Sound::Oil, 0.55f, bubbles().atSpeed(0.6f) + whoosh(0.4f, 900, 250) * 0.6},
        {Sound::Missile, 0.65f, whoosh(1.2f, 3200, 600) + blast(0.4f) * 0.6},
        {Sound::StopSign, 0.6f, metal(430, 0.16f) + metal(470, 0.1f).delayed(0.14f) * 0.5},
        {Sound::Cannon, 0.8f, blast(0.9f).echoed(0.17f, 0.3f, 2)},
        {Sound::Rocket, 0.65f, whoosh(1.1f, 300, 1900) + burner.driven(3) * 0.6},

        {Sound::Click, 0.35f, sine(0.09f, glide(1100, 700, 0.03f)).decaying(0.016f)},
        {Sound::Blip, 0.4f, chimes({84, 91}, 0.045f, 0.09f)},
        {Sound::Star, 0.5f, chimes({84, 88, 91, 96}, 0.035f, 0.25f)},
        {Sound::CountBeep, 0.35f, beep(69, 0.22f)},
        {Sound::GoBeep, 0.4f, beep(81, 0.7f)},
        {Sound::Alarm, 0.45f, alarmBell()},
        {Sound::Fanfare, 0.55f, fanfare().echoed(0.15f, 0.25f, 2)},
    };
    for (const Effect& effect : effects) {
        // The filter removes rumble and any constant offset, and the short fades bring both ends
        // to silence so that playback does not click. Levelling comes last because the filter and
        // fades can both change the peak.
        const Wave finished = effect.wave.highPassed(25).faded(0.001f, 0.03f).withPeak(effect.peak);
        saveAsset(soundResourceName(effect.sound, 0), monoClip(finished));
    }
}

}  // namespace adeda::content
