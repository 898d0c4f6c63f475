#include "engine/audio/audio_clip.h"

namespace adeda {

ADEDA_ASSET(AudioClip);

void AudioClip::storedFields(Fields& f) {
    f(sampleRate, channels, samples);
    f.require(sampleRate > 0 && sampleRate <= 192000 && (channels == 1 || channels == 2) &&
                  samples.size() % channels == 0,
              "a sound has an impossible format");
}

}  // namespace adeda
