// Private to the audio layer.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace adeda {

/// Follows the playing sources, and gives an OpenAL voice to each that can be heard.
class Mixer {
public:
    static Mixer& instance();
    static float usablePitch(float pitch) { return pitch > 0.01f ? std::min(pitch, 8.0f) : 0.01f; }

    void add(AudioSource& source);
    /// With `audible` false the sources only keep their time, at no cost in OpenAL.
    void update(float seconds, bool audible);
    /// Must come before the output closes.
    void releaseEverything();

    std::vector<Handle<AudioListener>> listeners;

private:
    struct Channel {
        Handle<AudioSource> source;
        unsigned voice = 0;
        int take = 0;
        float gain = 0;
        /// For a clip that is left in its file: the buffers that take turns, and the next sample to go into
        /// one.
        std::array<unsigned, 3> pieces{};
        std::size_t nextSample = 0;
    };

    float gainOf(const AudioSource& source) const;
    void sound(Channel& channel);
    void startVoice(Channel& channel);
    void shapeVoice(const Channel& channel);
    void release(Channel& channel);
    void startStream(Channel& channel);
    void keepStreaming(Channel& channel);
    /// False once a clip that does not loop has no more.
    bool fillPiece(Channel& channel, unsigned piece);
    unsigned bufferOf(const Ref<AudioClip>& clip);

    std::vector<Channel> channels_;
    std::vector<std::pair<Ref<AudioClip>, unsigned>> buffers_;
    unsigned filter_ = 0;
};

}  // namespace adeda
