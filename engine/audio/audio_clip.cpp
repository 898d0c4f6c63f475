#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace adeda {

ADEDA_ASSET(AudioClip);

std::size_t AudioClip::copySamples(std::size_t first, std::span<std::int16_t> out) const {
    const std::size_t count = first < sampleCount() ? std::min(out.size(), sampleCount() - first) : 0;
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), std::int16_t{0});
    if (count == 0) return 0;
    if (!stored_) {
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(first), count, out.begin());
        return count;
    }
    const std::optional<std::string> bytes = files::readPart(
        stored_->file, stored_->offset + first * sizeof(std::int16_t), count * sizeof(std::int16_t));
    if (!bytes || files::sizeOf(stored_->file) != stored_->fileSize) {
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
    if (!f.reading() && stored_) {
        // Written out, or copied: the samples are taken from the file, and this clip stays as it is.
        std::vector<std::int16_t> all(sampleCount());
        copySamples(0, all);
        std::optional<FilePassage> none;
        return f.leavable(all, none, kLeftInFileFrom);
    }
    f.leavable(samples, stored_, kLeftInFileFrom);
    f.require(sampleRate > 0 && sampleRate <= 192000 && (channels == 1 || channels == 2) &&
                  sampleCount() % channels == 0,
              "a sound has an impossible format");
}

}  // namespace adeda
