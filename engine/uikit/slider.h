#pragma once

#include "engine/uikit/sprite_widget.h"

namespace adeda {

/// A bar that shows a value by how much of its foreground is filled.
class Slider : public Component {
public:
    Handle<SpriteWidget> foreground;

    float value() const { return value_; }
    /// Clamped to 0..1.
    void setValue(float value);

    void storedFields(Fields& f) override { f(foreground, value_); }

private:
    float value_ = 0;
};

}  // namespace adeda
