/*
 * Shows the title menu and, once it has been fully up for over a second, calls GotoGame a single
 * time.
 */
#include "ui/screens/moo_loading.h"

#include "core/screen_manager.h"
#include "ui/menus/moo_manager.h"

namespace adeda {

ADEDA_COMPONENT(Moo_Loading);

constexpr double kTitleSeconds = 1;

void Moo_Loading::show() {
    MooManager::show("moo_loading");
}

void Moo_Loading::popUp() {
    MooMenu::popUp();
    skipGrowing();
    self = this;
}

void Moo_Loading::didPopUp() {
    popupTime = time::now();
    MooMenu::didPopUp();
}

void Moo_Loading::safeUpdate() {
    if (calledInit || popupTime < 0 || time::now() <= popupTime + kTitleSeconds) return;
    // Tested before calledInit is set, so a missing Screen_Manager only postpones the load to a
    // later frame.
    if (!Screen_Manager::Instance) return;
    calledInit = true;
    Screen_Manager::Instance->GotoGame();
}

}  // namespace adeda
