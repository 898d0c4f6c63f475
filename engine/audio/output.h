// Private to the audio layer.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

#include <AL/alc.h>

namespace adeda {

/// OpenAL mixes into memory, and the sound card, if any, is fed from there: that way the mix can be looked
/// at.
class AudioOutput {
public:
    explicit AudioOutput(bool soundCard);
    ~AudioOutput();

    bool works() const { return context_ != nullptr; }
    bool hasSoundCard() const { return card_ != 0; }
    /// Mixes the next samples, left and right interleaved. The sound card calls this from its own thread.
    void render(std::span<std::int16_t> samples);
    /// The latest samples of the left channel, -1..1, oldest first.
    void latest(std::span<float> samples);

private:
    void openSoundCard();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::uint32_t card_ = 0;

    std::mutex historyLock_;
    std::array<std::int16_t, 2048> history_{};
    std::size_t written_ = 0;
};

}  // namespace adeda
