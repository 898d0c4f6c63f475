#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace adeda::base64 {

std::string encode(std::string_view bytes);
/// Nothing for a text that is not Base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace adeda::base64
