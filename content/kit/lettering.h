#pragma once

#include <string>

#include "content/kit/shape.h"

namespace adeda::content {

// The cuts of Inter in use.
enum class Typeface { regular, bold, black, blackItalic };

// One line of text, centred on the origin and read from -Z. `height` is that of a capital; with no
// depth the letters are flat (about 12 triangles each, 50 with depth).
Shape lettering(const std::string& text, float height, float depth = 0, Typeface face = Typeface::black);

}  // namespace adeda::content
