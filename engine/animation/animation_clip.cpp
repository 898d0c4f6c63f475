/*
 * Reads a track's evenly spaced keys at a phase of 0..1, which phaseAt() derives from the time a
 * clip has played.
 */
#include "engine/animation/animation_clip.h"

namespace adeda {

ADEDA_ASSET(AnimationClip);

namespace {

template <class T>
T sample(const std::vector<T>& keys, float phase, T rest) {
    if (keys.empty()) return rest;
    // With 5 keys, phase 0.3 gives place 1.2, a fifth of the way from key 1 to key 2. At phase 1
    // there is no next key, hence the min.
    const float place = clamp01(phase) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)],
                place - static_cast<float>(before));
}

}  // namespace

Vec3 AnimationClip::Track::positionAt(float phase, Vec3 rest) const {
    return sample(positions, phase, rest);
}

Quat AnimationClip::Track::rotationAt(float phase, Quat rest) const {
    return sample(rotations, phase, rest);
}

float AnimationClip::phaseAt(float time) const {
    if (!(seconds > 0)) return 0;
    // At 5 s, a 2 s clip is at 0.5 if it loops and at 1 if not.
    return loops ? repeat(time, seconds) / seconds : clamp01(time / seconds);
}

}  // namespace adeda
