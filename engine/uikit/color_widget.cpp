/*
 * Fills the widget's rectangle with a single quad, multiplying the widget's colour into each
 * corner's own; corner order and colour order must stay the same.
 */
#include "engine/uikit/color_widget.h"

#include "engine/uikit/widget_canvas.h"

namespace adeda {

ADEDA_COMPONENT(ColorWidget);

void ColorWidget::draw(WidgetCanvas& canvas) {
    const auto corner = [this](Vec2 shares, std::size_t index) {
        return WidgetCanvas::Corner{pointIn(localRect(), shares), {}, color() * cornerColors[index]};
    };
    canvas.use({});
    canvas.quad({corner({0, 0}, 0), corner({0, 1}, 1), corner({1, 1}, 2), corner({1, 0}, 3)});
}

}  // namespace adeda
