/*
 * Keeps each source's state and its own clock through the clip, and leaves OpenAL to the Mixer.
 * play registers the source there; the Mixer then calls advance each frame while it plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace adeda {

ADEDA_COMPONENT(AudioSource);
ADEDA_COMPONENT(LowPassFilter);
ADEDA_COMPONENT(AudioListener);

void AudioSource::play() {
    if (!clip || clip->sampleCount() == 0 || !isRunning()) return stop();
    // Only a paused source with the same clip resumes; playing one that already plays starts it
    // over.
    if (state_ != State::Paused || playing_ != clip) cursor_ = 0;
    playing_ = clip;
    state_ = State::Playing;
    ++take_;
    Mixer::instance().add(*this);
}

void AudioSource::play(Ref<AudioClip> newClip) {
    clip = std::move(newClip);
    play();
}

void AudioSource::pause() {
    if (isPlaying()) state_ = State::Paused;
}

void AudioSource::stop() {
    state_ = State::Stopped;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::advance(float seconds) {
    cursor_ += seconds * Mixer::usablePitch(pitch);
    if (cursor_ < playing_->length()) return;
    // The remainder copes with a step longer than the clip: at 2.1 s of a 2 s clip, a loop goes on
    // from 0.1 s.
    cursor_ = std::fmod(cursor_, playing_->length());
    if (!loop) stop();
}

void AudioListener::onEnable() {
    Mixer::instance().listeners.emplace_back(this);
}

void AudioListener::onDisable() {
    std::erase(Mixer::instance().listeners, Handle<AudioListener>(this));
}

}  // namespace adeda
