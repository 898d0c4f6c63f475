/*
 * Runs the start of the game and stays on as the single manager that others reach by message.
 * onCreate settles which instance survives, and onFirstFrame prepares the device, the play count
 * and the adverts before it shows the loading screen. Interstitials go through a routine that
 * wraps the advert in a waiting panel and in notices to StateManager, while a few small methods
 * adjust the countdown to the next one.
 */
#include "core/game_manager.h"

#include <ranges>

#include "core/layers.h"
#include "core/rooter.h"
#include "core/settings/set_accelerometer.h"
#include "core/state_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "missions/instructor.h"
#include "services/ads/ad_handler.h"
#include "services/android/jar_loader.h"
#include "ui/screens/moo_loading.h"

namespace adeda {

ADEDA_COMPONENT(GameManager);

namespace {

constexpr const char* kTerrainPreviewName = "terrain_editor_preview";
constexpr float kBaseDensity = 160;       // dots per inch
constexpr float kLargeBannerWidth = 738;  // at the base density
constexpr float kSmallBannerWidth = 478;
constexpr float kSecondsBeforeAdvert = 2;
constexpr float kSecondsAfterAdvert = 0.6f;

void countStart() {
    const int starts = prefs::getInt("totalplays") + 1;
    prefs::setInt("totalplays", starts);
    prefs::save();
    log::info("This is your {} play!", starts);
}

void turnTiltOffWithoutSensor() {
    // The key is written only when the player has no stored choice yet, so an existing setting
    // survives.
    if (!input::hasAccelerometer() && !prefs::has(SetAccelerometer::kKey)) {
        prefs::setInt(SetAccelerometer::kKey, 0);
        prefs::save();
    }
}

}  // namespace

void GameManager::onCreate() {
    if (!Instance) {
        Instance = this;
        layers::setUpCollisions();
        return;
    }
    log::info("Destroying second manager instance");
    // The whole object goes, along with its other components and children, not just this manager.
    destroyNow(object());
}

void GameManager::onFirstFrame() {
    DestroyPreview();
    screen::setNeverSleep(true);
    turnTiltOffWithoutSensor();
    countStart();
    AdHandler::doPreload();
    Moo_Loading::show();
}

void GameManager::onMessage(Message& m) {
    m.answer("forceInterstitial", this, &GameManager::forceInterstitial);
    m.answer("resetInterstitialTimer", this, &GameManager::resetInterstitialTimer);
    m.answer("delayInterstitial", this, &GameManager::delayInterstitial);
    m.answer("lowerInterstitialTimer", this, &GameManager::lowerInterstitialTimer);
    // This message is answered by displayChildNamed, not by a method of the same name.
    m.answer("displayPrefab", this, &GameManager::displayChildNamed);
    m.answer("hideLastPrefab", this, &GameManager::hideLastPrefab);
    m.answer("hideAllPrefabs", this, &GameManager::hideAllPrefabs);
    m.answer("unHideAllPrefabs", this, &GameManager::unHideAllPrefabs);
    m.answer("removeAllPrefabs", this, &GameManager::removeAllPrefabs);
}

// The odometer's own object is off in the menus, where it would miss these two.
void GameManager::onAppPause(bool paused) {
    // Written on the way into the background, as a suspended app may be ended without a quit.
    if (paused) Instructor::flushDistanceDriven();
}

void GameManager::onAppQuit() {
    Instructor::flushDistanceDriven();
}

void GameManager::DestroyPreview() {
    const std::vector<Handle<SceneObject>> objects = scene::allObjects();
    // Destroying an object takes its children along, so handles later in the list can turn empty;
    // the check in the loop covers that.
    for (const Handle<SceneObject> object : objects | std::views::reverse) {
        if (object && (object->name() == kTerrainPreviewName || object->hideFlags != 0)) destroyNow(object);
    }
}

int GameManager::getScreenSize() {
    const int density = JarLoader::GetDensity();
    // The limits grow with the density: at 320 the scale is 2, so a width of 1476 or more gives 2
    // and anything below gives 1. A density under 1 counts as unknown and leaves the limits
    // unscaled.
    const float scale = density < 1 ? 1 : static_cast<float>(density) / kBaseDensity;
    const auto width = static_cast<float>(screen::width());
    if (width >= kLargeBannerWidth * scale) return 2;
    if (width < kSmallBannerWidth * scale) log::info("Screen too small! Displaying anyway..");
    return 1;
}

// True means that the routine was started, not that the advert has been seen. If none is ready, a
// preload is requested and the caller has to ask again later.
bool GameManager::forceInterstitial() {
    if (!AdHandler::self) return false;
    if (!AdHandler::interstitialReady()) {
        AdHandler::doPreload();
        return false;
    }
    startRoutine(ShowInterstitial(true));
    return true;
}

Routine GameManager::ShowInterstitial(bool ShowLoadScreen) {
    // The panel is optional: it stays null if the caller wants none or if there is no Rooter.
    const Handle<SceneObject> waitPanel =
        ShowLoadScreen && Rooter::self ? Rooter::self->LoadingAd_Prefab : nullptr;
    StateManager::advertOpened();
    if (waitPanel) displayPrefab(waitPanel);
    // The panel gets two seconds on screen before the advert is requested. The wait after it is a
    // fixed 0.6 s as well, and nothing here checks whether the advert was closed.
    co_await waitSeconds(kSecondsBeforeAdvert);
    AdHandler::showInterstitial(false);
    co_await waitSeconds(kSecondsAfterAdvert);
    hidePrefab(waitPanel);
    StateManager::advertClosed();
    // The ticker and the flashing are cleared only after StateManager has been told that the
    // advert is over.
    Instructor::clearTicker();
    Instructor::stopFlashing();
}

void GameManager::resetInterstitialTimer() {
    interstitialCountdownTimer = interstitialDefaultTime;
}

void GameManager::delayInterstitial() {
    // Only ever lengthens the wait: 4 becomes 10, while 25 stays 25.
    interstitialCountdownTimer = std::max(interstitialCountdownTimer, 10.0f);
}

void GameManager::lowerInterstitialTimer() {
    interstitialCountdownTimer = 6;
}

}  // namespace adeda
