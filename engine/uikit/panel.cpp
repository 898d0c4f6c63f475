/*
 * Keeps the shared list of enabled panels, adding at the end when enabled.
 */
#include "engine/uikit/panel.h"

namespace adeda {

ADEDA_COMPONENT(Panel);

void Panel::onEnable() {
    Widget::onEnable();
    running_.emplace_back(this);
}

void Panel::onDisable() {
    std::erase(running_, Handle<Panel>{this});
}

}  // namespace adeda
