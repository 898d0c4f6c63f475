#pragma once

#include "engine/uikit/widget.h"

namespace adeda {

/// A plain fill or gradient: the cheapest way to cover a large area.
class ColorWidget : public Widget {
public:
    /// Multiply the widget's colour: bottom left, top left, top right, bottom right.
    std::array<Color, 4> cornerColors;

    void draw(WidgetCanvas& canvas) override;
    void storedFields(Fields& f) override {
        Widget::storedFields(f);
        f(cornerColors);
    }
};

}  // namespace adeda
