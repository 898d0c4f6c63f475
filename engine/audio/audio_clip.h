#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/fields.h"

namespace adeda {

/// A recorded sound. Only a clip with one channel can come from a place in the world.
class AudioClip final : public Asset {
public:
    int sampleRate = 22050;
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< channels interleaved

    /// Seconds.
    float length() const {
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
    }

    void storedFields(Fields& f) override;
};

}  // namespace adeda
