/*
 * Decides each frame which playing sources can be heard, and keeps an OpenAL voice for those
 * alone. update works out a gain, has sound start or adjust the voice or release give it up, then
 * advances the source's clock. A new voice starts from that clock, so a sound that fades out and
 * returns is where it would have been. Shorter clips share whole buffers in buffers_; streamed
 * ones refill the channel's own pieces in turn.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

namespace adeda {
namespace {

constexpr float kInaudible = 0.002f;
/// Each of a stream's buffers holds this much; the mixer tops them up once a frame.
constexpr double kPieceSeconds = 0.25;
constexpr float kRestingTimeScale = 0.01f;

}  // namespace

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

void Mixer::add(AudioSource& source) {
    const Handle<AudioSource> handle = source;
    // A source started again keeps its one channel; sound notices the restart by the take.
    if (std::ranges::find(channels_, handle, &Channel::source) == channels_.end())
        channels_.push_back({handle});
}

void Mixer::update(float seconds, bool audible) {
    for (Channel& channel : channels_) {
        const bool playing = channel.source && channel.source->isPlaying();
        channel.gain = playing && audible ? gainOf(*channel.source) : 0;
        if (channel.gain > kInaudible) {
            sound(channel);
        } else {
            release(channel);
        }
        // Stopped, paused or gone. The zero gain has already released the voice, so the channel
        // can be dropped after the loop; play adds a paused source again.
        if (!playing) {
            channel.source = nullptr;
            continue;
        }
        // This may stop the source at the end of its clip; its voice then goes in the next update.
        channel.source->advance(seconds);
    }
    std::erase_if(channels_, [](const Channel& channel) { return !channel.source; });
}

float Mixer::gainOf(const AudioSource& source) const {
    const float volume = source.mute ? 0 : clamp01(source.volume);
    if (!source.positional) return volume;
    if (listeners.empty() || (source.loop && time::scale() < kRestingTimeScale)) return 0;
    const float away = distance(source.object().position(), listeners.back()->object().position());
    // With distances 8 and 120, a source 64 m away gets 8 / 64 = 0.125 for spreading, times 1 -
    // 0.5² = 0.75, so about 0.094 of its volume. The second factor reaches zero at maxDistance,
    // which the first alone never would.
    const float spreading = away > source.minDistance ? source.minDistance / away : 1;
    return volume * spreading * (1 - square(inverseLerp(source.minDistance, source.maxDistance, away)));
}

void Mixer::sound(Channel& channel) {
    // The old voice plays from the wrong place after a restart, or even another clip. Releasing it
    // makes the next test start a new one.
    if (channel.take != channel.source->take_) release(channel);
    if (channel.voice == 0) {
        startVoice(channel);
    } else {
        shapeVoice(channel);
        if (channel.pieces[0] != 0) keepStreaming(channel);
    }
}

void Mixer::startVoice(Channel& channel) {
    const AudioSource& source = *channel.source;
    alGenSources(1, &channel.voice);
    // Without a free voice the channel stays at 0, so the next update tries again.
    if (channel.voice == 0) return;
    channel.take = source.take_;
    // Places are given as seen from the ears, so a source that is not positional stays at the
    // origin, in the middle.
    alSourcei(channel.voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel.voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    shapeVoice(channel);
    if (source.playing_->isStreamed()) return startStream(channel);
    alSourcei(channel.voice, AL_BUFFER, static_cast<ALint>(bufferOf(source.playing_)));
    alSourcef(channel.voice, AL_SEC_OFFSET, static_cast<float>(source.cursor_));
    alSourcePlay(channel.voice);
}

void Mixer::startStream(Channel& channel) {
    const AudioClip& clip = *channel.source->playing_;
    alGenBuffers(static_cast<ALsizei>(channel.pieces.size()), channel.pieces.data());
    if (channel.pieces[0] == 0) return;
    const auto frame = static_cast<std::size_t>(channel.source->cursor_ * clip.sampleRate);
    // Whole frames are counted before the channels, so stereo starts on a left sample: 1.5 s at
    // 22050 Hz is frame 33075, sample 66150.
    channel.nextSample = frame * static_cast<std::size_t>(clip.channels);
    for (const unsigned piece : channel.pieces) {
        if (fillPiece(channel, piece)) alSourceQueueBuffers(channel.voice, 1, &piece);
    }
    alSourcePlay(channel.voice);
}

void Mixer::keepStreaming(Channel& channel) {
    ALint done = 0;
    alGetSourcei(channel.voice, AL_BUFFERS_PROCESSED, &done);
    // Played pieces come off the front of the queue and go to its back refilled. One that finds no
    // more samples stays off the queue, but remains in pieces for release to delete.
    for (; done > 0; --done) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(channel.voice, 1, &piece);
        if (fillPiece(channel, piece)) alSourceQueueBuffers(channel.voice, 1, &piece);
    }
    // A frame long enough to drain every piece stops the voice: it plays on from where it stopped.
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(channel.voice, AL_SOURCE_STATE, &state);
    alGetSourcei(channel.voice, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(channel.voice);
}

bool Mixer::fillPiece(Channel& channel, unsigned piece) {
    const AudioSource& source = *channel.source;
    const AudioClip& clip = *source.playing_;
    // Rounded down to whole frames before the channels are multiplied in: at 22050 Hz 5512 frames,
    // which is 11024 stereo samples.
    const auto length = static_cast<std::size_t>(kPieceSeconds * clip.sampleRate) * clip.channels;
    std::vector<std::int16_t> samples(length);
    std::size_t filled = 0;
    // A looping clip that ends inside a piece is joined to its start there, without a gap. A read
    // that fails midway is tried once more from the start, and ends the loop if that gives nothing
    // either.
    while (filled < length) {
        const std::size_t got = clip.copySamples(channel.nextSample, std::span(samples).subspan(filled));
        filled += got;
        channel.nextSample += got;
        // At the end of the clip, a loop goes back to its start, unless there is nothing to read at all.
        if (filled == length || !source.loop || (got == 0 && channel.nextSample == 0)) break;
        channel.nextSample = 0;
    }
    if (filled == 0) return false;
    // Only the filled part is handed over, so the last piece of a clip is shorter rather than
    // padded with silence.
    alBufferData(piece, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(filled * sizeof(std::int16_t)), clip.sampleRate);
    return true;
}

// Runs every frame for a sounding voice, which is how changes to the source's fields are heard
// while it plays.
void Mixer::shapeVoice(const Channel& channel) {
    const AudioSource& source = *channel.source;
    alSourcef(channel.voice, AL_GAIN, channel.gain);
    // The same limits as in AudioSource::advance, so that the voice and the source's clock run at
    // one speed.
    alSourcef(channel.voice, AL_PITCH, usablePitch(source.pitch));
    // A stream loops by going back to the start as it fills its buffers.
    alSourcei(channel.voice, AL_LOOPING, source.loop && !source.playing_->isStreamed());
    if (source.positional) {
        // There is a listener here: without one gainOf gives a positional source 0, and it gets no
        // voice.
        const SceneObject& ears = listeners.back()->object();
        const Vec3 place = ears.directionToLocal(source.object().position() - ears.position());
        alSource3f(channel.voice, AL_POSITION, place.x, place.y, -place.z);  // OpenAL is right-handed
        alSourcef(channel.voice, AL_SOURCE_RADIUS, source.minDistance / 2);
    }

    const Handle<LowPassFilter> muffler = source.get<LowPassFilter>();
    const bool muffled = muffler && muffler->enabled();
    if (muffled) {
        if (filter_ == 0) alGenFilters(1, &filter_);
        // OpenAL's filter is told its gain at 5 kHz, where a two-pole low-pass would have fallen this far.
        alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        // A cutoff of 800 Hz gives 0.16² = 0.0256; from 5000 Hz up the gain is 1 and nothing is
        // muffled.
        alFilterf(filter_, AL_LOWPASS_GAINHF, clamp01(square(muffler->cutoff / 5000)));
    }
    // OpenAL copies the filter's settings when it is attached. One filter can therefore serve
    // every voice, but it has to be attached again after each change.
    alSourcei(channel.voice, AL_DIRECT_FILTER, muffled ? static_cast<ALint>(filter_) : AL_FILTER_NULL);
}

void Mixer::release(Channel& channel) {
    // The voice goes before its pieces, as OpenAL refuses to delete a buffer that a source still
    // uses.
    if (channel.voice != 0) alDeleteSources(1, &channel.voice);
    channel.voice = 0;
    if (channel.pieces[0] != 0)
        alDeleteBuffers(static_cast<ALsizei>(channel.pieces.size()), channel.pieces.data());
    channel.pieces = {};
}

unsigned Mixer::bufferOf(const Ref<AudioClip>& clip) {
    // The Ref kept with each buffer holds the clip alive, so a match is never a new clip at an old
    // address.
    for (const auto& [known, buffer] : buffers_) {
        if (known == clip) return buffer;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    std::vector<std::int16_t> fromFile;
    if (clip->isLeftInFile()) {
        fromFile.resize(clip->sampleCount());
        clip->copySamples(0, fromFile);
    }
    const std::vector<std::int16_t>& samples = clip->isLeftInFile() ? fromFile : clip->samples;
    // OpenAL copies the samples, so what was read from the file can go when this returns.
    alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    buffers_.emplace_back(clip, buffer);
    return buffer;
}

// Voices go before the shared buffers they play. The reset at the end also forgets channels and
// listeners, so a source is heard again only after another play.
void Mixer::releaseEverything() {
    for (Channel& channel : channels_) release(channel);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    if (filter_ != 0) alDeleteFilters(1, &filter_);
    *this = {};
}

}  // namespace adeda
