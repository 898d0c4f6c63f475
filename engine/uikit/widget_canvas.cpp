/*
 * Collects each showing widget's quads and passes them to the batch. One canvas serves the widgets
 * in turn: corners become pixel vertices in waiting_, and a flush hands them over under the
 * current style. The style carries over between widgets.
 */
#include "engine/uikit/widget_canvas.h"

namespace adeda {

void WidgetCanvas::paintAll(QuadBatch& batch) {
    WidgetCanvas canvas{batch};
    for (const PlacedWidget& placed : UiLayout::placed()) {
        if (!placed.widget || !placed.widget->isRunning() || !placed.reachesScreen()) continue;
        canvas.placed_ = &placed;
        placed.widget->draw(canvas);
        canvas.flush();
    }
}

void WidgetCanvas::use(const QuadStyle& style) {
    // Waiting quads belong to the old style, so they must leave before style_ changes.
    flush();
    style_ = style;
    if (placed_->clipped) style_.clip = placed_->clip;
}

void WidgetCanvas::quad(const std::array<Corner, 4>& corners) {
    for (const Corner& corner : corners) addCorner(corner, 0.5f);
}

void WidgetCanvas::rect(const Rect& area, const Rect& uv, Color color, float edge) {
    if (area.width <= 0 || area.height <= 0) return;
    for (const Vec2& shares : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        addCorner({pointIn(area, shares), pointIn(uv, shares), color}, edge);
    }
}

void WidgetCanvas::addCorner(const Corner& corner, float edge) {
    // Alpha is clamped before the inherited factor applies: 1.5 under an inherited 0.5 gives 0.5,
    // not 0.75.
    const Color color = corner.color.withAlpha(clamp01(corner.color.a)) * placed_->inherited;
    waiting_.push_back({placed_->frame.toPixel(corner.position), corner.uv, color, edge});
}

void WidgetCanvas::flush() {
    if (!waiting_.empty()) batch_.add(waiting_, style_);
    waiting_.clear();
}

}  // namespace adeda
