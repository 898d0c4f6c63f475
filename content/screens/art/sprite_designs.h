// Every picture of the interface's atlas. Most are white, and take their colour from the widget.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/screens/art/pen.h"

namespace adeda::content {

struct SpriteDesign {
    std::string name;
    Vec2 size;  ///< UI units
    std::function<void(Pen&)> draw;
    Vec2 border;
    /// UI units to a unit of the drawing.
    float drawingScale = 1;
};

/// Buttons, cards, bars, dials, stars and medals.
std::vector<SpriteDesign> shapeDesigns();
/// Plain white symbols, named "icon_...".
std::vector<SpriteDesign> iconDesigns();
/// Outlined symbols that read on the map and over the world, named "marker_...".
std::vector<SpriteDesign> markerDesigns();

/// The speed dial's arc, as parts of a turn clockwise from `kDialStartAngle`.
constexpr float kDialFirstFill = 0.17f;
constexpr float kDialLastFill = 0.9f;
/// Puts the gap of that arc at the bottom.
constexpr float kDialStartAngle = -360 * (kDialFirstFill + kDialLastFill) / 2;

}  // namespace adeda::content
