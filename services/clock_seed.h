#pragma once

#include <cstdint>

#include "engine/base/random.h"
#include "engine/platform/application.h"

namespace adeda {

/// Seeds the shared generator with the low 32 bits of the time in 100 ns ticks since the year 1.
inline void seedRandomFromClock() {
    constexpr std::uint64_t kTicksTo1970 = 621'355'968'000'000'000;
    const auto ticks = kTicksTo1970 + static_cast<std::uint64_t>(application::wallClock() * 1e7);
    random::seed(static_cast<std::uint32_t>(ticks));
}

}  // namespace adeda
