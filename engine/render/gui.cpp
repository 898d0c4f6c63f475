/*
 * Turns text and plates into rectangles and adds them straight away, in call order, to one shared
 * batch. Callers measure from the top left, so onScreen turns each area over to measure from the
 * bottom, and fingers are tested in that turned space too. A button keeps no state: one call draws
 * it and answers from the fingers as they are now.
 */
#include "engine/render/gui.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/gui_font.h"
#include "engine/render/quad_batch.h"

namespace adeda::gui {
namespace {

constexpr Color kBoxColor{0.04f, 0.05f, 0.08f, 0.55f};
constexpr Color kPlateColor{0.16f, 0.2f, 0.3f, 0.92f};
constexpr Color kPressedPlateColor{0.3f, 0.45f, 0.7f, 1};
constexpr float kPlateMargin = 6;  // pixels

// On a screen 720 high, an area at y 10 with height 30 comes out at y 680, its lower edge.
Rect onScreen(const Rect& area) {
    return {area.x, static_cast<float>(screen::height()) - area.y - area.height, area.width, area.height};
}

// Size 18 doubles the font's cell, to 12 by 18 pixels.
Vec2 cellSize(const Style& style) {
    return Vec2(font::kCellWidth, font::kCellHeight) *
           (static_cast<float>(style.fontSize) / font::kCellHeight);
}

void write(std::string_view text, Vec2 topLeft, Vec2 cell, Color color) {
    const QuadStyle letters{.texture = &font::texture()};
    Vec2 pen = topLeft;
    for (const char character : text) {
        // Letters that start past the right edge are skipped, but the scan goes on, since a later
        // line break brings the pen back.
        if (character == '\n') {
            pen = {topLeft.x, pen.y + cell.y};
        } else if (pen.x < static_cast<float>(screen::width())) {
            quads().addRect(onScreen({pen.x, pen.y, cell.x, cell.y}), color, letters,
                            font::cellOf(character));
            pen.x += cell.x;
        }
    }
}

void draw(const Rect& area, std::string_view text, const Style& style, Color plateColor) {
    if (!style.framed) return write(text, {area.x, area.y}, cellSize(style), style.textColor);
    quads().addRect(onScreen(area), plateColor);
    const Vec2 size = measure(text, style);
    // Shrinks but never enlarges: text 200 wide on a plate 112 wide has 100 between the margins
    // and gets 0.5. The lower limit of 1 keeps empty text from dividing by zero.
    const float fit = clamp01((area.width - 2 * kPlateMargin) / std::max(size.x, 1.0f));
    write(text, glm::round(area.centre() - size * (fit / 2)), cellSize(style) * fit, style.textColor);
}

bool hasFinger(const Rect& area, Finger::Phase phase) {
    return std::ranges::any_of(input::fingers(), [&](const Finger& finger) {
        return finger.phase == phase && onScreen(area).contains(finger.position);
    });
}

}  // namespace

Vec2 measure(std::string_view text, const Style& style) {
    Vec2 cells;
    for (const std::string& line : text::split(text, '\n')) {
        cells = {std::max(cells.x, static_cast<float>(line.size())), cells.y + 1};
    }
    return cells * cellSize(style);
}

void box(const Rect& area) {
    quads().addRect(onScreen(area), kBoxColor);
}

void label(const Rect& area, std::string_view text, const Style& style) {
    draw(area, text, style, kPlateColor);
}

bool button(const Rect& area, std::string_view text, const Style& style) {
    draw(area, text, style, hasFinger(area, Finger::Phase::Held) ? kPressedPlateColor : kPlateColor);
    // Only the place where a finger lifts counts, not where it came down.
    return hasFinger(area, Finger::Phase::Ended);
}

QuadBatch& quads() {
    static QuadBatch batch;
    return batch;
}

}  // namespace adeda::gui
