#pragma once

#include <string>

#include "engine/uikit/widget.h"

namespace adeda {

struct AtlasSprite;
class SpriteAtlas;

/// A picture of an atlas, tinted by the widget's colour. One with a border is stretched in nine slices.
class SpriteWidget : public Widget {
public:
    /// How a fill amount below 1 cuts the picture.
    enum class Fill { Rightwards, Upwards, Clockwise };

    Ref<SpriteAtlas> atlas;
    /// Makes the picture see-through, but unlike the alpha leaves the widgets below it alone.
    float opacity = 1;
    /// Leaves out the middle slice, which saves its pixels where it is empty or covered.
    bool hollow = false;
    Fill fill = Fill::Rightwards;
    /// Where a clockwise fill begins, in degrees clockwise from the top.
    float fillStartAngle = 0;

    const std::string& spriteName() const { return spriteName_; }
    /// An unknown name is logged and draws nothing.
    void setSpriteName(std::string name);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    void draw(WidgetCanvas& canvas) override;
    void storedFields(Fields& f) override {
        Widget::storedFields(f);
        f(atlas, opacity, hollow, fill, fillStartAngle, spriteName_, fillAmount_);
    }

private:
    const AtlasSprite* sprite();

    std::string spriteName_;
    float fillAmount_ = 1;
    std::optional<const AtlasSprite*> found_;
};

}  // namespace adeda
