#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace adeda {

/// A small generator that gives the same numbers everywhere. Content and effects that only draw keep one of
/// their own, so that they do not disturb the game's sequence.
class Random {
public:
    constexpr explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t next();
    /// 0..1.
    float value();
    float range(float low, float high);
    /// `high` is never returned; an empty range gives `low`.
    int range(int low, int high);
    bool chance(float probability) { return value() < probability; }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t state_;
};

/// The generator that all game code shares.
namespace random {

Random& shared();
inline void seed(std::uint64_t value) {
    shared() = Random(value);
}
inline float value() {
    return shared().value();
}
inline float range(float low, float high) {
    return shared().range(low, high);
}
inline int range(int low, int high) {
    return shared().range(low, high);
}

}  // namespace random
}  // namespace adeda
