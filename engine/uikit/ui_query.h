// What is on the screen, as of the last frame's layout. All of it works with drawing switched off.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace adeda {

class Widget;

namespace uikit {

struct WidgetSighting {
    Handle<Widget> widget;
    Rect bounds;             ///< pixels from the bottom left corner, before clipping
    Vec2 pixel;              ///< its middle
    bool onScreen = false;   ///< the middle is on the screen and not clipped away
    bool still = false;      ///< where it was a frame before
    bool uncovered = false;  ///< a finger on its middle would reach it

    bool canBeTapped() const { return onScreen && still && uncovered; }
};

/// A showing widget whose object has this name; of several, the topmost that is uncovered.
std::optional<WidgetSighting> locate(std::string_view objectName);
/// Starts the scroll view that holds that widget gliding to it. False when there is none.
bool scrollIntoView(std::string_view objectName);

/// The widget that a finger on this pixel would reach; null over the bare world.
Handle<Widget> widgetAt(Vec2 pixel);
/// Every showing widget, in drawing order.
std::vector<WidgetSighting> showingWidgets();
/// The texts of the labels on screen without their markup, in drawing order; empty ones are left out.
std::vector<std::string> visibleTexts();

}  // namespace uikit
}  // namespace adeda
