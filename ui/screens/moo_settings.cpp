/*
 * Runs the settings menu: its back button leads to the last menu or to the garage, and the panel
 * anchors are refreshed on each update and again when the menu has popped up.
 */
#include "ui/screens/moo_settings.h"

#include "core/frame_ticker.h"
#include "core/screen_manager.h"
#include "engine/base/log.h"
#include "ui/menus/moo_manager.h"
#include "ui/screens/moo_garage.h"

namespace adeda {

ADEDA_COMPONENT(Moo_Settings);

void Moo_Settings::show() {
    MooManager::show("moo_settings");
}

void Moo_Settings::buttonPressed(std::string_view inString) {
    if (inString != "btn_back") return;
    log::info("btn_back");
    if (Moo_Garage::hasOpenedOnce) return MooManager::self->showLastMenu();
    Screen_Manager::Instance->GotoGarage();
}

void Moo_Settings::safeUpdate() {
    FrameTicker::uiAnimated();
    updatePanelAnchors();
}

void Moo_Settings::didPopUp() {
    updatePanelAnchors();
    MooMenu::didPopUp();
}

}  // namespace adeda
