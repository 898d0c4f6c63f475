#pragma once

#include <vector>

#include "engine/uikit/widget.h"

namespace adeda {

inline constexpr float kLeastVisibleAlpha = 0.002f;

/// Maps an object's own UI units to pixels.
struct PixelFrame {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 toPixel(Vec2 local) const { return origin + along(local); }
    Vec2 along(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// Nothing for a frame that is scaled flat.
    std::optional<Vec2> toLocal(Vec2 pixel) const;
    Rect boundsOf(const Rect& local) const;
};

/// A showing widget in one frame.
struct PlacedWidget {
    Handle<Widget> widget;
    PixelFrame frame;
    Rect bounds;  ///< pixels
    Rect clip;    ///< pixels
    /// What the widgets above pass down: their alpha, and the shade of a pressed button.
    Color inherited;
    bool clipped = false;  ///< by a panel, not just by the screen
    bool still = false;

    bool reachesScreen() const;
    /// `slack` widens the widget by that many UI units on all sides.
    bool covers(Vec2 pixel, float slack = 0) const;
};

/// Applies the anchors and lists what shows. Drawing, fingers and queries all read this one list.
class UiLayout {
public:
    static void rebuild();
    /// In drawing order.
    static const std::vector<PlacedWidget>& placed() { return placed_; }
    /// Null when the widget does not show.
    static const PlacedWidget* find(Handle<Widget> widget);
    static Handle<Widget> touchableAt(Vec2 pixel);

private:
    struct Surroundings {
        PixelFrame frame;
        Rect container;
        Rect clip;
        Color inherited;
        bool clipped = false;
    };

    static void placeTree(SceneObject& object, Surroundings around);
    static void place(Widget& widget, const Surroundings& around);

    static inline std::vector<PlacedWidget> placed_;
};

}  // namespace adeda
