#pragma once

#include "engine/base/math.h"

namespace adeda {

class Texture;

/// The dot-matrix letters of the immediate-mode GUI.
namespace gui::font {

// Of one character with the space round it, in dots.
inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 9;

const Texture& texture();
/// Where a character is in the texture. Any that is not printable ASCII shows as '?'.
Rect cellOf(char character);

}  // namespace gui::font
}  // namespace adeda
