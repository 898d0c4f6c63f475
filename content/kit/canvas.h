#pragma once

#include <memory>
#include <string>

#include "content/kit/lettering.h"

typedef struct _cairo cairo_t;

namespace adeda {
class Texture;
}

namespace adeda::content {

// A picture to draw a texture on. Units are pixels from the top left corner; it starts transparent.
class Canvas {
public:
    enum class Align { left, centre, right };

    Canvas(int width, int height);

    Canvas& fill(Color color);
    Canvas& rect(Vec2 corner, Vec2 size, Color color, float cornerRadius = 0);
    Canvas& gradient(Vec2 corner, Vec2 size, Color top, Color bottom);
    Canvas& circle(Vec2 centre, float radius, Color color);
    Canvas& ring(Vec2 centre, float radius, float lineWidth, Color color);
    Canvas& glow(Vec2 centre, float radius, Color inner, Color outer);
    Canvas& polygon(const Outline& outline, Color color);
    Canvas& line(const std::vector<Vec2>& points, float lineWidth, Color color);
    Canvas& speckle(int count, float radius, Color color, unsigned seed = 0);  // tiles seamlessly
    // `position` is half way up the capitals, which are `height` tall. Text wider than a positive
    // `maxWidth` shrinks to fit.
    Canvas& text(const std::string& text, Vec2 position, float height, Color color,
                 Typeface face = Typeface::black, Align align = Align::centre, float maxWidth = 0);

    cairo_t* cairo() { return cairo_.get(); }  // for anything else
    int width() const { return width_; }
    int height() const { return height_; }

    Ref<Texture> texture(const std::string& name) const;

private:
    void use(Color color);

    int width_;
    int height_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo_;
};

// Makes Inter the context's font, sized so that capitals are `height` tall.
void selectTypeface(cairo_t* cairo, Typeface face, float height);

}  // namespace adeda::content
