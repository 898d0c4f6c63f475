/*
 * Answers questions about the interface from the list of the last layout. Entries whose widgets
 * have stopped running are passed over, and the rest become sightings that say where a widget is
 * and whether a finger would reach it. Changes made since that layout do not show in the bounds.
 */
#include "engine/uikit/ui_query.h"

#include "engine/uikit/label.h"
#include "engine/uikit/scroll_view.h"
#include "engine/uikit/ui_layout.h"

namespace adeda::uikit {
namespace {

bool isShowing(const PlacedWidget& placed) {
    return placed.widget && placed.widget->isRunning();
}

// Reads through the widget's handle, so callers check isShowing first.
WidgetSighting sight(const PlacedWidget& placed) {
    const Vec2 pixel = placed.bounds.centre();
    // A caption is reached through the button that carries it.
    const Handle<Widget> hit = UiLayout::touchableAt(pixel);
    return {.widget = placed.widget,
            .bounds = placed.bounds,
            .pixel = pixel,
            .onScreen = placed.covers(pixel),
            .still = placed.still,
            .uncovered = hit && placed.widget->object().isWithin(hit->object())};
}

}  // namespace

std::optional<WidgetSighting> locate(std::string_view objectName) {
    std::optional<WidgetSighting> best;
    for (const PlacedWidget& placed : UiLayout::placed()) {
        if (!isShowing(placed) || placed.widget->name() != objectName) continue;
        const WidgetSighting sighting = sight(placed);
        // Later entries lie on top, so a later one wins unless it is covered and the best so far
        // is not. Covered then uncovered gives the second, uncovered then covered the first, and
        // two covered ones the second.
        if (!best || sighting.uncovered || !best->uncovered) best = sighting;
    }
    return best;
}

bool scrollIntoView(std::string_view objectName) {
    const std::optional<WidgetSighting> sighting = locate(objectName);
    if (!sighting) return false;
    const Handle<ScrollView> view = sighting->widget->object().getInParents<ScrollView>();
    // Bounds in the list change only with a later rebuild, so the widget has to be located again
    // after this.
    if (view) view->centerOn(sighting->widget->object());
    return static_cast<bool>(view);
}

Handle<Widget> widgetAt(Vec2 pixel) {
    return UiLayout::touchableAt(pixel);
}

std::vector<WidgetSighting> showingWidgets() {
    std::vector<WidgetSighting> sightings;
    for (const PlacedWidget& placed : UiLayout::placed()) {
        if (isShowing(placed)) sightings.push_back(sight(placed));
    }
    return sightings;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const PlacedWidget& placed : UiLayout::placed()) {
        const Handle<Label> label = placed.widget.as<Label>();
        // A label that shows only in part counts here, while onScreen asks for its middle.
        if (!label || !isShowing(placed) || !placed.reachesScreen()) continue;
        std::string text = label->plainText();
        // Text of nothing but spaces and newlines counts as empty.
        if (text.find_first_not_of(" \n") != std::string::npos) texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace adeda::uikit
