#pragma once

#include <string>

namespace adeda::content {

inline const std::string kTrafficTemplate = "traffic";
/// The last body, which is never drawn at random.
inline constexpr int kTaxiVariant = 8;

}  // namespace adeda::content
