/*
 * These components share no state. The banner component works in two steps: onCreate() finds the
 * widget and the density figures, and onEnable() needs both to move the anchor. The others react
 * to a single event each, except DestroyPanel, which counts physics steps until it is due.
 */
#include "ui/behaviours/ui_helpers.h"

#include "core/game_manager.h"
#include "core/rooter.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/uikit/panel.h"
#include "engine/uikit/ui_root.h"
#include "services/android/jar_loader.h"

namespace adeda {

ADEDA_COMPONENT(DisplayGoogleBannerSelfPos);
ADEDA_COMPONENT(Click_Handler);
ADEDA_COMPONENT(DestroyPanel);
ADEDA_COMPONENT(UIProp);
ADEDA_COMPONENT(IntroClick);
ADEDA_COMPONENT(MessagePopupManager);

namespace {

constexpr float kBaseDensity = 160;  // dots per inch
constexpr float kBannerHeight = 60;
constexpr int kPanelLifeSteps = 25;

}  // namespace

void DisplayGoogleBannerSelfPos::onCreate() {
    SelfWidget = get<Widget>();
    const int density = JarLoader::GetDensity();
    // A density of zero or less falls back to 160, which makes DP 1. A density of 320 gives DP 2,
    // so a screen of 1920 pixels has a ScrHeight of 960.
    ScrDPI = density > 0 ? static_cast<float>(density) : kBaseDensity;
    DP = ScrDPI / kBaseDensity;
    ScrHeight = static_cast<float>(screen::height()) / DP;
    log::info("Screen density: {}", ScrDPI);
    log::info("DP: {}", DP);
    log::info("Screen height in pixels: {}", screen::height());
    log::info("Screen height in DP: {}", ScrHeight);
}

void DisplayGoogleBannerSelfPos::onEnable() {
    WantedAdHeight = floorToInt(kBannerHeight / DP);
    const Handle<UiRoot> root = Rooter::selfRoot;
    // Without a root or a widget the anchor stays where it was, although WantedAdHeight has
    // already been set.
    if (!root || !SelfWidget) return;
    const double pixelsPerUnit = static_cast<double>(screen::height()) / root->activeHeight();
    WantedAdHeight =
        roundToInt(root->pixelSizeAdjustment() * static_cast<double>(WantedAdHeight) / pixelsPerUnit);
    SelfWidget->bottomAnchor.absolute =
        static_cast<float>(-roundToInt(static_cast<double>(WantedAdHeight) / DP));
    log::info("Banner height: {} at {} pixels a unit", WantedAdHeight, pixelsPerUnit);
}

void Click_Handler::onClick() {
    for (const std::string& message : onClickMessages) {
        // The instance is checked again for each message, since handling the one before may have
        // run arbitrary code.
        if (GameManager::Instance) GameManager::Instance->object().send(message, {}, Receiver::Optional);
    }
}

void DestroyPanel::onPhysicsStep() {
    // The counter rises before the test, so removal happens on the 25th step.
    if (++fc < kPanelLifeSteps) return;
    destroyNow(get<Panel>());
    // This must come last: no member may be touched once the component has destroyed itself.
    destroyNow(this);
}

void UIProp::onFirstFrame() {
    // Only the alpha changes, and only once; the object stays active.
    if (const Handle<Widget> widget = get<Widget>()) widget->setAlpha(0);
}

void IntroClick::onFirstFrame() {
    log::error("TODO: get rid of introclick");
}

}  // namespace adeda
