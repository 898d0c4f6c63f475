#pragma once

#include "engine/uikit/widget.h"

namespace adeda {

class Texture;

/// A whole texture, tinted by the widget's colour. Without one it draws nothing.
class TextureWidget : public Widget {
public:
    enum class Shape {
        Stretched,
        Cropped,  ///< keeps the texture's proportions and fills the rectangle
        Disc,
        Frame,  ///< leaves out the middle: a full-screen effect then costs only its edges
    };

    Shape shape = Shape::Stretched;
    /// The thickness of a frame, as a part of the width and height.
    float frameThickness = 0.2f;
    /// Adds light, so that black shows nothing.
    bool additive = false;

    const Ref<Texture>& texture() const { return texture_; }
    void setTexture(Ref<Texture> texture) { texture_ = std::move(texture); }

    void draw(WidgetCanvas& canvas) override;
    void storedFields(Fields& f) override {
        Widget::storedFields(f);
        f(shape, frameThickness, additive, texture_);
    }

private:
    Ref<Texture> texture_;
};

}  // namespace adeda
