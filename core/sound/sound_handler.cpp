/*
 * Plays a random clip from the bank that belongs to a sound. playClip goes through randomClip to
 * getClip, and all three work on the handler in self, so callers need no instance. A handler
 * becomes self only if there is none yet, and gets its audio source in the same step.
 */
#include "core/sound/sound_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace adeda {

ADEDA_COMPONENT(SoundHandler);

namespace {

constexpr float kVoiceVolume = 0.44f;

/// In the order of SoundHandler::Sounds.
constexpr SoundHandler::Bank SoundHandler::*kBanks[] = {
    &SoundHandler::clip_hey,          &SoundHandler::clip_letsgo,        &SoundHandler::clip_ouch,
    &SoundHandler::clip_thanks,       &SoundHandler::clip_toobad,        &SoundHandler::clip_woo,
    &SoundHandler::clip_doitnow,      &SoundHandler::clip_garbled,       &SoundHandler::clip_pthanks,
    &SoundHandler::clip_popcone,      &SoundHandler::clip_alarm,         &SoundHandler::clip_weap_oil,
    &SoundHandler::clip_weap_missile, &SoundHandler::clip_weap_stopsign, &SoundHandler::clip_weap_cannon,
    &SoundHandler::clip_weap_rocket,  &SoundHandler::clip_nos,           &SoundHandler::clip_morenos,
    &SoundHandler::clip_smash,
};

}  // namespace

void SoundHandler::onCreate() {
    if (!self) self = this;
    mySource = object().add<AudioSource>();
}

const SoundHandler::Bank& SoundHandler::getClip(Sounds inSound) {
    static const Bank kNoClips;
    const int index = static_cast<int>(inSound);
    // The enum value is the index in kBanks: weap_oil is 11 and clip_smash 18, while 19 gives the
    // shared empty bank.
    return self && isIndexOf(index, kBanks) ? (*self).*kBanks[index] : kNoClips;
}

Ref<AudioClip> SoundHandler::randomClip(Sounds inSound) {
    const Bank& bank = getClip(inSound);
    return bank.empty() ? nullptr : random::shared().pick(bank);
}

void SoundHandler::playClip(Sounds inSound) {
    const Ref<AudioClip> clip = randomClip(inSound);
    if (!clip) return;
    // A clip can only come from a bank of self, so self is set here.
    self->mySource->volume = kVoiceVolume;
    self->mySource->play(clip);
}

}  // namespace adeda
