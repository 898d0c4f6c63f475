/*
 * Has OpenAL mix into memory through a loopback device and keeps the latest left samples in a ring
 * for latest to read. render runs on the sound card's thread or, without a card, on that of its
 * caller, so historyLock_ guards the ring.
 */
#include "engine/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace adeda {

AudioOutput::AudioOutput(bool soundCard) : device_(alcLoopbackOpenDeviceSOFT(nullptr)) {
    constexpr std::array<ALCint, 9> kFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                            ALC_SHORT_SOFT,           ALC_FREQUENCY,   audio::kSampleRate,
                                            ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    if (device_) context_ = alcCreateContext(device_, kFormat.data());
    if (!context_) {
        log::warning("The sound mixer cannot start; the game is silent");
        return;
    }
    alcMakeContextCurrent(context_);
    // The Mixer works out the fading with distance itself; OpenAL's own would be applied on top.
    alDistanceModel(AL_NONE);
    // Comes last, because the card's thread may call render as soon as the device is unpaused.
    if (soundCard) openSoundCard();
}

AudioOutput::~AudioOutput() {
    // Closing the card ends its callbacks, which use the context and device destroyed below.
    if (card_ != 0) SDL_CloseAudioDevice(card_);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

void AudioOutput::openSoundCard() {
    SDL_AudioSpec format{.freq = audio::kSampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    format.userdata = this;
    format.callback = [](void* self, Uint8* stream, int bytes) {
        static_cast<AudioOutput*>(self)->render(
            {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
    };
    // With no place given for the obtained format, SDL converts to the card's own, so render can
    // count on the one asked for.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) card_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (card_ == 0) return log::info("No sound card ({}); the game is silent", SDL_GetError());
    SDL_PauseAudioDevice(card_, 0);
}

void AudioOutput::render(std::span<std::int16_t> samples) {
    if (!works()) return;
    // OpenAL counts in left and right pairs, hence the half.
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    const std::lock_guard lock(historyLock_);
    for (std::size_t i = 0; i < samples.size(); i += 2) history_[written_++ % history_.size()] = samples[i];
}

void AudioOutput::latest(std::span<float> samples) {
    const std::lock_guard lock(historyLock_);
    // Early on this wraps below zero, which still lands right because 2048 divides the range of
    // the type: after 100 samples, a request for 1024 starts at slot 1124, in zeros. The ring
    // holds no more than 2048.
    std::size_t next = written_ - samples.size();
    for (float& sample : samples) sample = history_[next++ % history_.size()] / 32768.0f;
}

}  // namespace adeda
