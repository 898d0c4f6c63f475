/*
 * Gives out a clip's samples in one way whether they are held in memory or still in the stored
 * file, and checks the format of a clip as it is listed.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/log.h"

namespace adeda {

ADEDA_ASSET(AudioClip);

std::size_t AudioClip::copySamples(std::size_t first, std::span<std::int16_t> out) const {
    // With 1000 samples, a read of 256 from 900 on gives 100 and 156 of silence. The comparison
    // comes first so that the subtraction cannot wrap below zero.
    const std::size_t count = first < sampleCount() ? std::min(out.size(), sampleCount() - first) : 0;
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), std::int16_t{0});
    if (count == 0) return 0;
    if (!stored_) {
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(first), count, out.begin());
        return count;
    }
    const std::optional<std::string> bytes =
        stored_->read(first * sizeof(std::int16_t), count * sizeof(std::int16_t));
    if (!bytes) {
        if (!std::exchange(reportedMissing_, true))
            log::error("The sound \"{}\" is silent: {} has changed since it was read", name, stored_->file);
        std::fill(out.begin(), out.end(), std::int16_t{0});
        return 0;
    }
    std::memcpy(out.data(), bytes->data(), bytes->size());
    return count;
}

void AudioClip::storedFields(Fields& f) {
    f(sampleRate, channels);
    f.leavable(samples, stored_, kLeftInFileFrom);
    // The channel test must precede the remainder, which would otherwise divide by zero. A stereo
    // clip needs an even count, or its last pair would lack a side.
    f.require(sampleRate > 0 && sampleRate <= 192000 && (channels == 1 || channels == 2) &&
                  sampleCount() % channels == 0,
              "a sound has an impossible format");
}

}  // namespace adeda
