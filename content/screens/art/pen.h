#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/color.h"

typedef struct _cairo cairo_t;

namespace adeda::content {

struct ColorStop {
    float at = 0;
    Color color;
};

/// Draws vector shapes: trace one or more outlines, then paint them as often as needed. The next outline
/// after a painting begins a new shape. Y runs downwards, and angles clockwise from the top.
class Pen {
public:
    explicit Pen(cairo_t* cairo) : cairo_(cairo) {}

    /// Absolute commands: "M x y", "L x y ...", "C x1 y1 x2 y2 x y ..." and "Z".
    Pen& path(std::string_view commands);
    Pen& circle(Vec2 centre, float radius);
    Pen& arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    /// `lean` shifts the top edge to the right of the bottom one, within the same width.
    Pen& box(Rect rect, float cornerRadius = 0, float lean = 0);
    Pen& line(std::span<const Vec2> points, bool closed);
    Pen& polygon(std::initializer_list<Vec2> corners) { return line(corners, true); }
    Pen& star(Vec2 centre, float outerRadius, float innerRadius, int points);
    /// In the display face, centred.
    Pen& letters(const std::string& text, Vec2 centre, float capHeight);

    /// Overlapping outlines leave holes.
    Pen& fill(Color color = kWhite);
    Pen& fill(Vec2 from, Vec2 to, std::initializer_list<ColorStop> stops);
    Pen& glow(Vec2 centre, float radius, std::initializer_list<ColorStop> stops);
    Pen& stroke(float width, Color color = kWhite);
    /// A stroke with flat ends.
    Pen& band(float width, Color color = kWhite);
    /// Filled, with its corners rounded off by this radius.
    Pen& soft(float radius, Color color = kWhite) { return fill(color).stroke(2 * radius, color); }
    Pen& erase();

private:
    void beginOutline();
    void use(Color color);
    Pen& drawLine(float width, Color color);

    cairo_t* cairo_;
    bool painted_ = false;
};

/// The point at that distance and clockwise angle from the top.
Vec2 around(Vec2 centre, float radius, float degrees);

}  // namespace adeda::content
