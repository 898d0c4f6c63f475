#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace adeda {

/// The most that `decompress` gives back, in bytes.
inline constexpr unsigned long long kLargestUnpacked = 256 << 20;

std::string compress(std::string_view bytes);
/// Nothing for bytes that `compress` did not make.
std::optional<std::string> decompress(std::string_view packed);

}  // namespace adeda
