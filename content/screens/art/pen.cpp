/*
 * Turns chained calls into cairo paths and paints them. The outline methods start with
 * beginOutline(), which drops the old path if it has been painted and otherwise adds to it, so
 * several outlines can form one shape. The painting methods go through use(), which marks the path
 * as painted, and they preserve it, so that a fill and several strokes can follow one another on
 * the same outline.
 */
#include "content/screens/art/pen.h"

#include <array>
#include <sstream>

#include <cairo.h>

#include "content/kit/canvas.h"

namespace adeda::content {
namespace {

// Takes over the gradient: cairo_set_source() holds its own reference, so the caller's one is
// released here after the fill.
void paintWith(cairo_t* cairo, cairo_pattern_t* gradient, std::initializer_list<ColorStop> stops) {
    for (const auto& [at, color] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cairo, gradient);
    cairo_fill_preserve(cairo);
    cairo_pattern_destroy(gradient);
}

}  // namespace

// The minus sign puts 0 degrees at the top, as Y runs downwards: with radius 10, 0 degrees gives
// (0, -10) and 90 degrees gives (10, 0) from the centre.
Vec2 around(Vec2 centre, float radius, float degrees) {
    return centre + radius * Vec2{std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad)};
}

void Pen::beginOutline() {
    if (painted_) cairo_new_path(cairo_);
    painted_ = false;
    // Forgets the current point, so that a following arc is not joined to the previous outline by
    // a line, and a following cairo_line_to() acts as a move.
    cairo_new_sub_path(cairo_);
}

void Pen::use(Color color) {
    cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    painted_ = true;
}

// A command letter stays in force until the next one, so "M 8 3 L 12 64 4 64 Z" draws two lines
// and closes. Numbers are separated by white space.
Pen& Pen::path(std::string_view commands) {
    beginOutline();
    std::istringstream in{std::string{commands}};
    const auto point = [&in] {
        Vec2 p;
        in >> p.x >> p.y;
        return p;
    };
    char command = 'M';
    while (in && !(in >> std::ws).eof()) {
        if (std::isalpha(in.peek())) in >> command;
        if (command == 'Z') {
            cairo_close_path(cairo_);
        } else if (const Vec2 p = point(); command == 'M') {
            cairo_move_to(cairo_, p.x, p.y);
            // Further points after a move are joined by lines.
            command = 'L';
        } else if (command == 'L') {
            cairo_line_to(cairo_, p.x, p.y);
        } else {
            // Braces evaluate from left to right, so the second control point is read before the
            // end point.
            const std::array rest{point(), point()};
            cairo_curve_to(cairo_, p.x, p.y, rest[0].x, rest[0].y, rest[1].x, rest[1].y);
        }
    }
    return *this;
}

Pen& Pen::circle(Vec2 centre, float radius) {
    arc(centre, radius, 0, 360);
    // Closing joins the ends, so that a stroke has no caps where the circle meets itself.
    cairo_close_path(cairo_);
    return *this;
}

Pen& Pen::arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    beginOutline();
    // Cairo measures angles from the right, hence the 90 degrees taken off.
    cairo_arc(cairo_, centre.x, centre.y, radius, (fromDegrees - 90) * kDegToRad,
              (toDegrees - 90) * kDegToRad);
    return *this;
}

Pen& Pen::box(Rect rect, float cornerRadius, float lean) {
    beginOutline();
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    // Clockwise from the top left. A box at x 0, 96 wide with a lean of 16, has its top from 16 to
    // 96 and its bottom from 0 to 80.
    const std::array<Vec2, 4> corners{
        {{rect.x + lean, rect.y}, {right, rect.y}, {right - lean, bottom}, {rect.x, bottom}}};
    constexpr float kHandle = 0.448f;  // makes a quarter circle of a square corner
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& corner = corners[i];
        // `in` points back along the side that arrives and `out` along the side that leaves. With
        // a radius of 0 both vanish and the curve shrinks to the sharp corner.
        const Vec2 in = normalized(corners[(i + 3) % 4] - corner) * cornerRadius;
        const Vec2 out = normalized(corners[(i + 1) % 4] - corner) * cornerRadius;
        cairo_line_to(cairo_, corner.x + in.x, corner.y + in.y);
        cairo_curve_to(cairo_, corner.x + in.x * kHandle, corner.y + in.y * kHandle,
                       corner.x + out.x * kHandle, corner.y + out.y * kHandle, corner.x + out.x,
                       corner.y + out.y);
    }
    cairo_close_path(cairo_);
    return *this;
}

Pen& Pen::line(std::span<const Vec2> points, bool closed) {
    beginOutline();
    for (const Vec2& point : points) cairo_line_to(cairo_, point.x, point.y);
    if (closed) cairo_close_path(cairo_);
    return *this;
}

Pen& Pen::star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    beginOutline();
    for (int i = 0; i < 2 * points; ++i) {
        // Even steps are tips and odd ones notches, starting with a tip at the top. Five points
        // put 36 degrees between neighbours.
        const Vec2 p = around(centre, i % 2 ? innerRadius : outerRadius, 180.0f * i / points);
        cairo_line_to(cairo_, p.x, p.y);
    }
    cairo_close_path(cairo_);
    return *this;
}

Pen& Pen::letters(const std::string& text, Vec2 centre, float capHeight) {
    beginOutline();
    selectTypeface(cairo_, Typeface::blackItalic, capHeight);
    cairo_text_extents_t ink;
    cairo_text_extents(cairo_, text.c_str(), &ink);
    // Taking off the bearing centres the ink rather than the advance. Vertically the capitals are
    // centred, whatever the text's own ink reaches.
    cairo_move_to(cairo_, centre.x - ink.x_bearing - ink.width / 2, centre.y + capHeight / 2);
    cairo_text_path(cairo_, text.c_str());
    return *this;
}

Pen& Pen::fill(Color color) {
    use(color);
    cairo_fill_preserve(cairo_);
    return *this;
}

Pen& Pen::fill(Vec2 from, Vec2 to, std::initializer_list<ColorStop> stops) {
    // The white is replaced by the gradient at once; the call is needed for the fill rule and to
    // mark the path as painted.
    use(kWhite);
    paintWith(cairo_, cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
    return *this;
}

Pen& Pen::glow(Vec2 centre, float radius, std::initializer_list<ColorStop> stops) {
    use(kWhite);
    paintWith(cairo_, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
    return *this;
}

Pen& Pen::stroke(float width, Color color) {
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    return drawLine(width, color);
}

Pen& Pen::band(float width, Color color) {
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
    return drawLine(width, color);
}

Pen& Pen::drawLine(float width, Color color) {
    use(color);
    cairo_set_line_width(cairo_, width);
    cairo_stroke_preserve(cairo_);
    return *this;
}

Pen& Pen::erase() {
    // With this operator the fill's colour does not matter. It must be set back, or later painting
    // would erase as well.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_CLEAR);
    fill();
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
    return *this;
}

}  // namespace adeda::content
