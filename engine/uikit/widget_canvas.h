#pragma once

#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/uikit/ui_layout.h"

namespace adeda {

/// Where a widget draws itself, in its own UI units. It applies the pose, clip and alpha of the layout.
class WidgetCanvas {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Draws every showing widget.
    static void paintAll(QuadBatch& batch);

    /// For the quads that follow.
    void use(const QuadStyle& style);
    void quad(const std::array<Corner, 4>& corners);
    /// `edge` is that of a distance field.
    void rect(const Rect& area, const Rect& uv, Color color, float edge = 0.5f);

private:
    explicit WidgetCanvas(QuadBatch& batch) : batch_(batch) {}
    void addCorner(const Corner& corner, float edge);
    void flush();

    QuadBatch& batch_;
    const PlacedWidget* placed_ = nullptr;
    QuadStyle style_;
    std::vector<QuadVertex> waiting_;
};

/// The point of a rectangle at these shares of its width and height.
inline Vec2 pointIn(const Rect& rect, Vec2 shares) {
    return {rect.x + rect.width * shares.x, rect.y + rect.height * shares.y};
}

/// The part of a rectangle that `shares` is of the unit square.
inline Rect partOf(const Rect& rect, const Rect& shares) {
    const Vec2 corner = pointIn(rect, {shares.x, shares.y});
    return {corner.x, corner.y, rect.width * shares.width, rect.height * shares.height};
}

}  // namespace adeda
