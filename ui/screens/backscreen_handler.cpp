/*
 * Carries out a press on one button of the quit dialog. Each choice is reported to analytics
 * first, and then closes the dialog, quits the application or opens the store page.
 */
#include "ui/screens/backscreen_handler.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "ui/screens/backscreen_manager.h"

namespace adeda {

ADEDA_COMPONENT(Backscreen_Handler);

namespace {

void openStorePage() {
    const application::Settings& settings = application::settings();
    // With no store URL the press ends in a log line and no page is opened; the "Rate" report has
    // gone out by then.
    if (settings.storeUrl.empty()) return log::info("This build names no store");
    application::openUrl(settings.storeUrl + "/store/apps/details?id=" + settings.identifier);
}

}  // namespace

void Backscreen_Handler::onClick() {
    switch (button) {
        case buttons::no:
            Backscreen_Manager::report("Return to game");
            Backscreen_Manager::Instance->closeWindow();
            break;
        case buttons::yes:
            Backscreen_Manager::report("Quit");
            application::quit();
            break;
        case buttons::rate:
            Backscreen_Manager::report("Rate");
            openStorePage();
            break;
    }
}

}  // namespace adeda
