#pragma once

// Whether this build runs the leak checker at exit, as the sanitize preset's does.
#if defined(__SANITIZE_ADDRESS__)
#define ADEDA_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADEDA_CHECKS_LEAKS 1
#endif
#endif

namespace adeda {

#ifdef ADEDA_CHECKS_LEAKS
inline constexpr bool kChecksLeaks = true;
#else
inline constexpr bool kChecksLeaks = false;
#endif

}  // namespace adeda
