#pragma once

#include <optional>
#include <string>

#include "engine/input/input.h"

namespace adeda {

/// A key by SDL's name for it ("Left Shift", "W"). Nothing for an unknown name; Key::None for a key that the
/// engine has no use for.
std::optional<Key> keyNamed(const std::string& name);

}  // namespace adeda
