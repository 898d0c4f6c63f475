/*
 * Opens the console, hides the cameras and deletes the stored preferences, either directly through
 * wipe() or from onFrame once forceClear is set, which then also quits.
 */
#include "core/debug/clear_settings.h"

#include "core/debug/debug_logger.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"

namespace adeda {

ADEDA_COMPONENT(ClearSettings);

void ClearSettings::wipe() {
    DebugLogger::forceOpen();
    DebugLogger::forceHideCameras();
    prefs::removeAll();
    prefs::save();
    wiped_ = true;
}

void ClearSettings::onFrame() {
    if (!forceClear) return;
    wipe();
    log::info("Settings cleared...");
    application::quit();
}

}  // namespace adeda
