// The passengers and the police radio.
#include <flite/flite.h>

#include "content/sound/sounds.h"
#include "content/sound/wave.h"

extern "C" {
cst_voice* register_cmu_us_slt(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_awb(const char* folder);
}

namespace adeda::content {
namespace {

struct Speaker {
    cst_voice* voice;
    float speed;  ///< above 1 is quicker and brighter, as of someone excited
};

// Cuts both ends back to the first and last samples louder than 2% of the peak. A silent wave has
// a threshold of 0 that nothing exceeds, so it comes back empty.
Wave trimmed(Wave wave) {
    const auto isLoud = [threshold = wave.peak() * 0.02f](float sample) {
        return std::abs(sample) > threshold;
    };
    std::vector<float>& samples = wave.samples;
    // The tail goes first. `base()` of the reverse iterator points just past the last loud sample,
    // so that sample stays.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), isLoud).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, isLoud));
    return wave;
}

Wave say(const Speaker& speaker, const char* words) {
    cst_wave* spoken = flite_text_to_wave(words, speaker.voice);
    Wave wave;
    // The samples keep their raw integer scale, since driven() levels them later.
    wave.samples.assign(spoken->samples, spoken->samples + spoken->num_samples);
    // Fits the synthesiser's sample rate to ours and sets the speaker's pace in one step: 1.16 at
    // 16000 samples a second gives 1.16 * 16000 / 24000, about 0.77. The rate has to be read
    // before delete_wave() frees `spoken`.
    const float speed = speaker.speed * static_cast<float>(spoken->sample_rate) / kWaveRate;
    delete_wave(spoken);
    return trimmed(wave.atSpeed(speed)).highPassed(90).driven(1.6f).faded(0.005f, 0.03f);
}

Wave overTheRadio(const Wave& voice) {
    const Wave squelch = noise(0.09f).bandPassed(2400, 1).faded(0.005f, 0.03f) * 0.5;
    const Wave speech =
        (voice + noise(voice.seconds()) * 0.03).bandPassed(1300, 0.9f).driven(4).faded(0.01f, 0.02f);
    // The first squelch lasts 0.09 s, the speech starts at 0.1 s, and the second squelch follows
    // 0.02 s after the speech ends.
    return squelch + speech.delayed(0.1f) + squelch.delayed(voice.seconds() + 0.12f);
}

// Writes takes 0 and 1, the two that takesOf() promises for every sound from Hey onwards.
void saveTakes(Sound sound, const Wave& first, const Wave& second) {
    saveAsset(soundResourceName(sound, 0), monoClip(first.withPeak(0.85f)));
    saveAsset(soundResourceName(sound, 1), monoClip(second.withPeak(0.85f)));
}

}  // namespace

ADEDA_RECIPE(voices) {
    // Flite has to be initialised before the voices are registered.
    flite_init();
    const Speaker woman{register_cmu_us_slt(nullptr), 1.16f};
    const Speaker man{register_cmu_us_awb(nullptr), 1.14f};
    const Speaker dispatcher{register_cmu_us_rms(nullptr), 1.05f};
    const auto radio = [&](const char* words) { return overTheRadio(say(dispatcher, words)); };

    saveTakes(Sound::Hey, say(woman, "Hey! Over here!"), say(man, "Hey, driver!"));
    saveTakes(Sound::LetsGo, say(woman, "Let's go!"), say(man, "Step on it!"));
    saveTakes(Sound::Ouch, say(woman, "Whoa!"), say(man, "Ouch!"));
    saveTakes(Sound::Thanks, say(woman, "Thanks a lot!"), say(man, "Great driving!"));
    saveTakes(Sound::TooBad, say(woman, "Oh, too bad."), say(man, "Maybe next time."));
    saveTakes(Sound::Woo, say(woman, "Woo hoo!"), say(man, "Oh yeah!"));
    saveTakes(Sound::PoliceDoItNow, radio("Return to base. Do it now."), radio("Break off the chase, now."));
    saveTakes(Sound::PoliceGarbled, radio("All units, suspects on the move."),
              radio("Unit nine, stay on them. Over."));
    saveTakes(Sound::PoliceThanks, radio("Suspects in custody. Thank you."), radio("Good work, unit nine."));
}

}  // namespace adeda::content
