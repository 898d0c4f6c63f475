#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/fields.h"

namespace adeda {

/// A recorded sound. Only a clip with one channel can come from a place in the world.
class AudioClip final : public Asset {
public:
    /// The samples of a stored clip this long or longer stay in its file: the mixer's copy of a sound is the
    /// only one held.
    static constexpr std::size_t kLeftInFileFrom = 1 << 12;  // bytes
    /// A clip this long or longer, such as a song, plays from its file a piece at a time: a few seconds of
    /// memory instead of minutes of it.
    static constexpr std::size_t kStreamedFrom = 1 << 20;  // bytes

    int sampleRate = 22050;
    int channels = 1;
    /// Channels interleaved. Empty while the clip is left in its file.
    std::vector<std::int16_t> samples;

    /// Of all the channels, whether held or in the file.
    std::size_t sampleCount() const {
        return stored_ ? stored_->size / sizeof(std::int16_t) : samples.size();
    }
    /// Seconds.
    float length() const {
        return static_cast<float>(sampleCount()) / static_cast<float>(sampleRate * channels);
    }
    /// Its samples are to be read with `copySamples`.
    bool isLeftInFile() const { return stored_.has_value(); }
    /// Plays a piece at a time.
    bool isStreamed() const { return sampleCount() * sizeof(std::int16_t) >= kStreamedFrom; }
    /// Fills `out` with the samples from `first` on, held or read from the file, and gives how many there
    /// were; silence fills the rest. A file that has gone or changed since the clip was read is logged once,
    /// and gives silence.
    std::size_t copySamples(std::size_t first, std::span<std::int16_t> out) const;

    void storedFields(Fields& f) override;

private:
    std::optional<FilePassage> stored_;
    mutable bool reportedMissing_ = false;
};

}  // namespace adeda
