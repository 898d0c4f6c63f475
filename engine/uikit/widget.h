#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace adeda {

class WidgetCanvas;

/// Where one edge of a widget lies in its container.
struct Anchor {
    static constexpr bool kPlainData = true;

    float relative = 0;  ///< 0 is the container's left or bottom edge, 1 its right or top edge
    float absolute = 0;  ///< UI units from there, rightwards or upwards

    bool operator==(const Anchor&) const = default;
};

/// A rectangle of the interface. This base draws nothing, and serves as a group or as an area to touch.
///
/// Widgets show when there is a Panel at or above them, later siblings over earlier ones. A widget's
/// container is the nearest widget above it, or the screen. Its alpha applies to all below it; disabling it
/// hides only itself.
class Widget : public Component {
public:
    // The edges are applied again whenever they or the container's size change. In between, the object may be
    // moved freely. If the far edge comes before the near one, the widget shrinks to nothing at the near one.
    Anchor leftAnchor{0, 0};
    Anchor rightAnchor{1, 0};
    Anchor bottomAnchor{0, 0};
    Anchor topAnchor{1, 0};
    bool anchored = true;

    /// The point of the rectangle that the object stands at, turns about and scales from.
    Vec2 pivot{0.5f, 0.5f};
    /// Takes fingers, and keeps them from whatever is drawn beneath.
    bool touchable = false;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    /// In UI units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// In the object's own space.
    Rect localRect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }

    /// Applies the anchors now rather than at the end of the frame, and its containers' where they changed.
    void updateAnchors();
    /// Leaves the widget where and as large as it is, for good.
    void clearAnchors();

    /// Enabled, active, not transparent and not concealed.
    bool isVisible() const;
    /// Hides the widget and all below it without touching the states that game code owns.
    void setConcealed(bool concealed) { concealed_ = concealed; }

    virtual void draw(WidgetCanvas&) {}

    void onEnable() override;
    void storedFields(Fields& f) override {
        f(leftAnchor, rightAnchor, bottomAnchor, topAnchor, anchored, pivot, touchable, color_, size_);
    }

private:
    friend class UiLayout;
    friend class Button;
    friend class Entrance;

    struct AnchorInputs {
        Rect container;
        std::array<Anchor, 4> anchors;
        bool operator==(const AnchorInputs&) const = default;
    };

    Rect settledContainerRect();
    void followAnchors(const Rect& container);
    void applyAnchors(const Rect& container);

    Color color_;
    Vec2 size_{100, 100};
    std::optional<AnchorInputs> applied_;
    bool concealed_ = false;
    // Effects on the picture alone, which leave the object's pose and the widget's colour to the game.
    float pressedLook_ = 0;  ///< 0..1
    Vec2 entranceOffset_;
    float entranceScale_ = 1;
    float entranceAlpha_ = 1;

    Rect lastScreenRect_;
    std::int64_t lastPlacedFrame_ = -1;
};

}  // namespace adeda
