/*
 * Traces a character once, in the constructor, into flat edges and answers measurements from them
 * afterwards. The constructor stores the edges before it calls measureRows(), which cuts them at
 * fixed heights and keeps the outermost crossings of each row. gapBefore() compares those rows
 * between two letters, while signedDistance() goes back to the edges themselves.
 */
#include "content/screens/art/letter_shape.h"

#include <cairo.h>

#include "content/kit/canvas.h"

namespace adeda::content {
namespace {

constexpr float kTracedEm = 256;  // pixels: large enough for curves to flatten finely
constexpr int kRowCount = 24;

}  // namespace

LetterShape::LetterShape(const std::string& character, Typeface face) {
    Canvas canvas{1, 1};
    cairo_t* cairo = canvas.cairo();
    selectTypeface(cairo, face, kTracedEm * kCapHeight);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, character.c_str(), &extents);
    const auto ems = [](double pixels) { return static_cast<float>(pixels / kTracedEm); };
    advance_ = ems(extents.x_advance);
    ink_ = {ems(extents.x_bearing), ems(-extents.y_bearing - extents.height), ems(extents.width),
            ems(extents.height)};

    cairo_move_to(cairo, 0, 0);
    cairo_text_path(cairo, character.c_str());
    cairo_path_t* path = cairo_copy_path_flat(cairo);
    Vec2 start;
    Vec2 pen;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t step = path->data[i].header.type;
        // A close step carries no point of its own, so it takes the contour's start instead of
        // reading data[i + 1].
        const Vec2 point = step == CAIRO_PATH_CLOSE_PATH
                               ? start
                               : Vec2{ems(path->data[i + 1].point.x), ems(-path->data[i + 1].point.y)};
        if (step == CAIRO_PATH_MOVE_TO) {
            start = point;
        } else if (point != pen) {
            // Edges of zero length are left out because signedDistance() divides by an edge's
            // squared length.
            edges_.push_back({pen, point});
        }
        pen = point;
    }
    cairo_path_destroy(path);
    measureRows();
}

std::optional<float> LetterShape::Edge::crossing(float y) const {
    // An end exactly at y counts as below, so a contour passing through a shared corner crosses
    // once, not twice. Level edges never cross, which keeps the divisor below from being zero.
    if ((from.y <= y) == (to.y <= y)) return std::nullopt;
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

void LetterShape::measureRows() {
    rows_.resize(kRowCount);
    for (int row = 0; row < kRowCount; ++row) {
        for (const Edge& edge : edges_) {
            const std::optional<float> x = edge.crossing(kCapHeight * (row + 0.5f) / kRowCount);
            if (x) rows_[row] = {std::min(rows_[row].left, *x), std::max(rows_[row].right, *x)};
        }
    }
}

float LetterShape::signedDistance(Vec2 point) const {
    float nearestSquared = INFINITY;
    int winding = 0;
    for (const Edge& edge : edges_) {
        const Vec2 along = edge.to - edge.from;
        const Vec2 away =
            point - edge.from - along * clamp01(dot(point - edge.from, along) / dot(along, along));
        nearestSquared = std::min(nearestSquared, dot(away, away));
        // An empty crossing compares as less than any number, so edges that miss this height add
        // nothing to the winding.
        if (edge.crossing(point.y) > point.x) winding += along.y > 0 ? 1 : -1;
    }
    return std::sqrt(nearestSquared) * (winding != 0 ? 1.0f : -1.0f);
}

float LetterShape::gapBefore(const LetterShape& next) const {
    float gap = INFINITY;
    // A row where either letter has no ink yields INFINITY and cannot narrow the gap; beside a
    // space the result is therefore INFINITY.
    for (int row = 0; row < kRowCount; ++row)
        gap = std::min(gap, advance_ - rows_[row].right + next.rows_[row].left);
    return gap;
}

}  // namespace adeda::content
