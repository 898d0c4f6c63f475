/*
 * The first click wipes the settings and starts a countdown, which the physics steps run down
 * until the application quits. While ticking is above -1, further clicks do nothing.
 */
#include "core/debug/debug_clear.h"

#include "core/debug/clear_settings.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace adeda {

ADEDA_COMPONENT(DebugClear);

void DebugClear::onClick() {
    if (ticking > -1) return;
    ClearSettings::wipe();
    for (int line = 0; line < 4; ++line) log::info("The game will close momentarily.");
    if (GameManager::Instance) GameManager::Instance->removeAllPrefabs();
    ticking = 4;
}

void DebugClear::onPhysicsStep() {
    if (ticking <= -1) return;
    ticking -= time::delta();
    if (ticking <= -1) application::quit();
}

}  // namespace adeda
