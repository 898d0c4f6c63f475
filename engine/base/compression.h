#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace adeda {

std::string compress(std::string_view bytes);
/// Nothing for bytes that `compress` did not make.
std::optional<std::string> decompress(std::string_view packed);

}  // namespace adeda
