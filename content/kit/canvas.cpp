/*
 * Paints shapes, ramps and text into an in-memory Cairo image and turns the result into a texture.
 * A drawing method traces a path, sets a colour or pattern and fills or strokes at once, so later
 * calls paint over earlier ones, and it returns the canvas so that calls chain. They share one
 * Cairo context, whose path, source, line width and font outlast a call; each method therefore
 * sets those it depends on. Reading the texture copies the pixels, with the rows turned over and
 * the alpha multiplication undone.
 */
#include "content/kit/canvas.h"

#include <cairo.h>

#include "engine/base/random.h"
#include "engine/render/texture.h"

namespace adeda::content {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)>;

// The caller owns the context, and destroying it also frees the image.
cairo_t* newContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_surface_destroy(surface);  // the context keeps it
    return cairo;
}

// Takes ownership of `newPattern` and fills the path already traced, so the caller must trace
// first. The context holds its own reference to the pattern, so dropping ours at the end is fine.
void fillWithRamp(cairo_t* cairo, cairo_pattern_t* newPattern, Color from, Color to) {
    const Pattern pattern(newPattern, cairo_pattern_destroy);
    cairo_pattern_add_color_stop_rgba(pattern.get(), 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(pattern.get(), 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cairo, pattern.get());
    cairo_fill(cairo);
}

// With no current point after the reset, the first cairo_line_to acts as a move. The path stays
// open: a fill closes it by itself, while a stroke leaves two loose ends, as line() wants.
void trace(cairo_t* cairo, const std::vector<Vec2>& points) {
    cairo_new_path(cairo);
    for (const Vec2& point : points) cairo_line_to(cairo, point.x, point.y);
}

// Without the reset Cairo would draw a line from the last point to the start of the arc.
void traceCircle(cairo_t* cairo, Vec2 centre, float radius) {
    cairo_new_path(cairo);
    cairo_arc(cairo, centre.x, centre.y, radius, 0, 2 * kPi);
}

// Cairo keeps colours multiplied by their alpha. A clear pixel becomes white, so that filtering leaves no
// dark fringe round light shapes.
Color32 straightAlpha(std::uint32_t pixel) {
    // ARGB32 holds alpha in the top byte, then red, green and blue. A pixel of 0x80400000 has
    // alpha 128 and red 64, which becomes 64 * 255 / 128 = 127.
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        return std::uint8_t(alpha ? (pixel >> shift & 0xFF) * 255 / alpha : 255);
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

}  // namespace

void selectTypeface(cairo_t* cairo, Typeface face, float height) {
    // Cairo sizes a font by its em, so capitals 72.75 tall need a font size of 100.
    constexpr float kCapitalHeight = 0.7275f;  // of Inter's em
    const bool black = face == Typeface::black || face == Typeface::blackItalic;
    // Cairo's simple font selection knows just normal and bold, so the black cut has to be asked
    // for as a family of its own.
    cairo_select_font_face(cairo, black ? "Inter Black" : "Inter",
                           face == Typeface::blackItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           face == Typeface::bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, height / kCapitalHeight);

    // The machine's own font settings must not reach the baked data.
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would snap glyphs and advances to whole pixels. Without it widths grow in proportion
    // to height, which text() counts on when it shrinks a line.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), cairo_(newContext(width, height), cairo_destroy) {
    // Set once for the life of the context; line() and ring() stroke with whatever is set here.
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::use(Color color) {
    cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
}

// Paints the whole image whatever the path. A translucent colour blends with what is there instead
// of replacing it.
Canvas& Canvas::fill(Color color) {
    use(color);
    cairo_paint(cairo());
    return *this;
}

// The outline is built about its centre, hence the half size. With no corner radius the points of
// each corner coincide and leave a plain rectangle.
Canvas& Canvas::rect(Vec2 corner, Vec2 size, Color color, float cornerRadius) {
    return polygon(roundedRectangle(corner + size * 0.5f, size, cornerRadius, 12), color);
}

Canvas& Canvas::gradient(Vec2 corner, Vec2 size, Color top, Color bottom) {
    trace(cairo(), rectangle(corner + size * 0.5f, size));
    fillWithRamp(cairo(), cairo_pattern_create_linear(0, corner.y, 0, corner.y + size.y), top, bottom);
    return *this;
}

Canvas& Canvas::circle(Vec2 centre, float radius, Color color) {
    traceCircle(cairo(), centre, radius);
    use(color);
    cairo_fill(cairo());
    return *this;
}

// The stroke straddles the radius: radius 10 with a line width of 4 covers 8 to 12.
Canvas& Canvas::ring(Vec2 centre, float radius, float lineWidth, Color color) {
    traceCircle(cairo(), centre, radius);
    use(color);
    cairo_set_line_width(cairo(), lineWidth);
    cairo_stroke(cairo());
    return *this;
}

Canvas& Canvas::glow(Vec2 centre, float radius, Color inner, Color outer) {
    traceCircle(cairo(), centre, radius);
    fillWithRamp(cairo(), cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius),
                 inner, outer);
    return *this;
}

Canvas& Canvas::polygon(const Outline& outline, Color color) {
    trace(cairo(), outline);
    use(color);
    cairo_fill(cairo());
    return *this;
}

Canvas& Canvas::line(const std::vector<Vec2>& points, float lineWidth, Color color) {
    trace(cairo(), points);
    use(color);
    cairo_set_line_width(cairo(), lineWidth);
    cairo_stroke(cairo());
    return *this;
}

Canvas& Canvas::speckle(int count, float radius, Color color, unsigned seed) {
    Random random(seed + 1);
    const Vec2 size(width_, height_);
    for (int i = 0; i < count; ++i) {
        const Vec2 centre = Vec2{random.value(), random.value()} * size;
        const float speck = radius * random.range(0.5f, 1.f);
        // The copy lies one whole image away, across the nearer edge. In a width of 100 a speck at
        // x = 10 with radius 15 loses 5 pixels on the left; its copy at 110 covers 95 to 125 and
        // puts them back on the right. Pairing both x with both y serves the corners too.
        const Vec2 wrapped = centre + size * Vec2(sign(size.x / 2 - centre.x), sign(size.y / 2 - centre.y));
        for (const float x : {centre.x, wrapped.x})
            for (const float y : {centre.y, wrapped.y}) circle({x, y}, speck, color);
    }
    return *this;
}

Canvas& Canvas::text(const std::string& text, Vec2 position, float height, Color color, Typeface face,
                     Align align, float maxWidth) {
    selectTypeface(cairo(), face, height);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo(), text.c_str(), &extents);
    // The second call leaves `maxWidth` at 0, so this recurs once at most. Text 200 wide and 20
    // tall with a limit of 100 is drawn 10 tall, still centred on the same height.
    if (maxWidth > 0 && extents.width > maxWidth)
        return this->text(text, position, height * maxWidth / float(extents.width), color, face, align);

    // The share of the inked width that goes left of `position`. Taking off the bearing lines up
    // the ink itself, not the pen's start. As y grows downwards, the baseline lies half a capital
    // below `position`.
    const double shareLeft = align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
    cairo_new_path(cairo());
    cairo_move_to(cairo(), position.x - extents.x_bearing - extents.width * shareLeft,
                  position.y + height / 2);
    cairo_text_path(cairo(), text.c_str());
    use(color);
    cairo_fill(cairo());
    return *this;
}

Ref<Texture> Canvas::texture(const std::string& name) const {
    cairo_surface_t* surface = cairo_get_target(cairo_.get());
    // Cairo may still hold drawing back; it must be finished before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<Color32> pixels;
    // Cairo stores the top row first, while the texture is given the bottom row first.
    for (int y = height_ - 1; y >= 0; --y) {
        // Rows may be padded, so they are stepped by the stride in bytes, not by the width.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < width_; ++x) pixels.push_back(straightAlpha(row[x]));
    }
    Ref<Texture> texture = makeAsset<Texture>(width_, height_, std::move(pixels));
    texture->name = name;
    return texture;
}

}  // namespace adeda::content
