// A plain immediate-mode GUI for developers' tools, to be called from onGui. It has a font of its own and
// needs no baked data. Areas are pixels from the TOP left corner.
#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace adeda {
class QuadBatch;
}

namespace adeda::gui {

struct Style {
    int fontSize = 16;  ///< pixels from one line to the next, roughly
    Color textColor = kBlack;
    bool framed = false;  ///< centred on a plate, and shrunk to fit it
};
inline constexpr Style kButtonStyle{.textColor = kWhite, .framed = true};

Vec2 measure(std::string_view text, const Style& style);
/// A dark, half-clear plate.
void box(const Rect& area);
void label(const Rect& area, std::string_view text, const Style& style = {});
/// True in the frame in which a finger lifts from it.
bool button(const Rect& area, std::string_view text, const Style& style = kButtonStyle);

/// For the engine: what this frame's calls have drawn.
QuadBatch& quads();

}  // namespace adeda::gui
