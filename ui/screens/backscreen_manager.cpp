/*
 * Opens and closes the quit dialog and keeps the rest of the game in step with it: the prefab, the
 * window flag, the frame ticker and the state manager change together. The Escape key toggles the
 * dialog, while its buttons reach closeWindow() through Instance.
 */
#include "ui/screens/backscreen_manager.h"

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/rooter.h"
#include "core/state_manager.h"
#include "engine/input/input.h"
#include "services/ads/ad_handler.h"
#include "services/analytics/google_analytics.h"
#include "services/promotion/vexa_manager.h"

namespace adeda {

ADEDA_COMPONENT(Backscreen_Manager);

void Backscreen_Manager::onCreate() {
    // Only an empty Instance is filled, so a second manager does not take over from the first.
    if (!Instance) Instance = this;
}

void Backscreen_Manager::onFrame() {
    if (!input::keyWentDown(Key::Escape)) return;
    // An open window closes whatever the state manager says; it is asked only before opening.
    if (windowState()) {
        report("Return to game (Hardware btn)");
        closeWindow();
    } else if (StateManager::backscreenAvailable()) {
        report("Opened backscreen");
        openWindow();
    }
}

void Backscreen_Manager::openWindow() {
    GameManager::Instance->displayPrefab(Rooter::self->BackScreen_Prefab);
    setWindowState(true);
    FrameTicker::doBackScreen(true);
    AdHandler::hideAdvert();
    StateManager::backScreenOpened();
}

void Backscreen_Manager::closeWindow() {
    // By name: the top of the stack may be the HUD, if that was rebuilt in the frame in which this opened.
    GameManager::Instance->hidePrefab(Rooter::self->BackScreen_Prefab);
    setWindowState(false);
    FrameTicker::doBackScreen(false);
    if (Vexa_Manager::Instance) Vexa_Manager::Instance->ResetBackscreenBanners();
    StateManager::backScreenClosed();
}

void Backscreen_Manager::report(const char* action) {
    analytics::event("Backscreen", action);
}

}  // namespace adeda
