/*
 * Turns a line of text into flat or solid letters. Cairo lays the text out and flattens its curves
 * at one fixed size; the contours are then triangulated or extruded, centred and scaled to the
 * height asked for.
 */
#include "content/kit/lettering.h"

#include <cairo.h>

#include "content/kit/canvas.h"
#include "content/kit/primitives.h"

namespace adeda::content {
namespace {

constexpr float kTracedHeight = 100;
// For capitals 0.5 tall the scale is 0.005, so a curve may stray by about 0.015.
constexpr double kCurveTolerance = 3;  // of kTracedHeight: coarse curves suit the low-poly look

// The text's contours at kTracedHeight, y up from the baseline.
std::vector<Outline> trace(const std::string& text, Typeface face) {
    // Nothing is painted; the canvas just lends a context, and a path may run past its single
    // pixel.
    Canvas canvas(1, 1);
    cairo_t* cairo = canvas.cairo();
    selectTypeface(cairo, face, kTracedHeight);
    // Must come before the path is copied, as the flattening uses it.
    cairo_set_tolerance(cairo, kCurveTolerance);
    cairo_text_path(cairo, text.c_str());
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path_flat(cairo),
                                                                      cairo_path_destroy);

    std::vector<Outline> outlines;
    // An element's length counts its header too, so its point sits at i + 1. A flat path has no
    // curves, hence no element with more than one point.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t step = path->data[i].header.type;
        if (step == CAIRO_PATH_CLOSE_PATH) continue;
        if (step == CAIRO_PATH_MOVE_TO) outlines.emplace_back();
        const Vec2 point(path->data[i + 1].point.x, -path->data[i + 1].point.y);
        // Drops a closing point that repeats the first, as outlines close by themselves. Cairo
        // also adds a move after each close; the one-point outline this leaves is skipped by
        // triangulate().
        if (outlines.back().empty() || point != outlines.back().front()) outlines.back().push_back(point);
    }
    return outlines;
}

}  // namespace

Shape lettering(const std::string& text, float height, float depth, Typeface face) {
    const std::vector<Outline> outlines = trace(text, face);
    const float scale = height / kTracedHeight;
    // Depth is divided by the scale because the scaling below applies to it too: 0.2 at scale
    // 0.005 is extruded as 40 and ends as 0.2.
    const Shape letters = depth > 0 ? extrusion(outlines, depth / scale) : polygon(outlines);
    return letters.at(-letters.bounds().centre().x, -kTracedHeight / 2, 0).scaled(scale);
}

}  // namespace adeda::content
