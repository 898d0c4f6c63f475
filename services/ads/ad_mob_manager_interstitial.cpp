/*
 * Takes a full-screen ad from load to display and back, with four flags as shared state: loading,
 * ready, visible and wanted visible. A load builds a new ad object whose callbacks move the flags
 * on. A show request that finds no ready ad becomes a load that remembers the wish, and the ad
 * then opens when it arrives. The banner is hidden when the ad opens and asked for again when it
 * closes.
 */
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/ads/ad_mob_manager.h"
#include "services/analytics/google_analytics.h"

namespace adeda {

void AdMob_Manager::LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen) {
    if (!EnableAdMob) return;
    DebugLog("LoadInterstitial called - DisplayImmediately: " + text::boolean(DisplayImmediately));
    // A load already under way ends here too. ShowInterstitial then finds nothing ready and calls
    // the three-argument overload, which is turned away here again but sets IntWantedVisible, so
    // the running load opens its ad on arrival.
    if (!passesGuard("LoadInterstitial", {!IntIsLoading, !IntIsReady, !IntIsVisible})) {
        if (DisplayImmediately) ShowInterstitial(UseWaitScreen);
        return;
    }
    IntIsLoading = true;
    IntWantedVisible = DisplayImmediately;
    AdMobInterstitial.emplace(interstitialID).events() = {
        [this] { OnReceiveInterstitial(); },
        [this](const std::string& message) { OnFailedReceiveInterstitial(message); },
        [this] { OnInterstitialVisible(); }, [this] { OnInterstitialHidden(); }, OnInterstitialClick};
    AdMobInterstitial->load(GenerateAdRequest());
}

void AdMob_Manager::LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen, bool ForcedInternalCall) {
    if (!EnableAdMob) return;
    // The wish to display is held back on a forced call, which comes from ShowInterstitial. Passed
    // on, it would send a refused load back to ShowInterstitial, and the two would call each other
    // without end.
    LoadInterstitial(DisplayImmediately && !ForcedInternalCall, UseWaitScreen);
    if (ForcedInternalCall) IntWantedVisible = DisplayImmediately;
}

void AdMob_Manager::ShowInterstitial(bool UseWaitScreen) {
    if (!EnableAdMob) return;
    DebugLog("ShowInterstitial called");
    if (!passesGuard("ShowInterstitial", {!IntIsVisible})) return;
    if (!IntIsReady) return LoadInterstitial(true, UseWaitScreen, true);
    if (UseWaitScreen && InterstitialWaitScreenEnabled) {
        if (InterstitialWaitScreen) {
            startRoutine(ShowInterstitialAfterDelay());
            return;
        }
        DebugLog("Wait screen was enabled but no gameobject was set! Interstitial will not be delayed..",
                 true);
    }
    if (AdMobInterstitial) AdMobInterstitial->show();
}

Routine AdMob_Manager::ShowInterstitialAfterDelay() {
    constexpr float kSettleSeconds = 0.3f;
    constexpr float kLongestWaitToOpen = 3;
    TimescalePrePause = time::scale();
    time::setScale(0);
    InterstitialWaitScreen->setActive(true);
    // Counted in real seconds, since game time stands still at scale 0.
    co_await waitRealSeconds(InterstitialWaitTime);

    if (AdMobInterstitial) AdMobInterstitial->show();
    co_await waitRealSeconds(kSettleSeconds);
    // OnInterstitialVisible clears IntIsReady, which ends this wait early. An ad that does not
    // open holds the game for about 3.3 s after show(): 0.3 s to settle and 3 s here.
    for (float waited = 0; IntIsReady && waited < kLongestWaitToOpen; waited += time::unscaledDelta()) {
        co_await waitFrame();
    }

    CancelInterstitial();
    if (InterstitialWaitScreen) InterstitialWaitScreen->setActive(false);
    time::setScale(TimescalePrePause);
}

// Withdraws the wish to show and nothing else: a running load goes on, and a ready ad stays ready.
void AdMob_Manager::CancelInterstitial() {
    if (!EnableAdMob) return;
    IntWantedVisible = false;
    DebugLog("Cancelling interstitial!");
}

void AdMob_Manager::DestroyInterstitial() {
    if (!EnableAdMob) return;
    IntIsReady = IntIsLoading = IntIsVisible = IntWantedVisible = false;
    AdMobInterstitial.reset();
    DebugLog("Destroying interstitial!");
}

void AdMob_Manager::OnReceiveInterstitial() {
    log::info("Recieved interstitial");
    IntIsReady = true;
    IntIsLoading = false;
    if (IntWantedVisible) ShowInterstitial(false);
}

void AdMob_Manager::OnFailedReceiveInterstitial(const std::string& message) {
    IntIsReady = IntIsLoading = false;
    DebugLog("Interstitial failed to load - Error: " + message);
    analytics::event("AdMob Interstitial Load Failure", "Error: " + message);
}

void AdMob_Manager::OnInterstitialVisible() {
    IntIsVisible = true;
    IntIsReady = false;
    HideBanner(true);
}

void AdMob_Manager::OnInterstitialHidden() {
    // Cleared before the reload, because LoadInterstitial turns a load away while an ad counts as
    // visible.
    IntIsVisible = false;
    if (IntAutoReload) LoadInterstitial(false, false);
    ShowBanner();
}

void AdMob_Manager::OnInterstitialClick() {
    analytics::event("AdMob Interstitial Clicked", "CLIENT_ID");
}

}  // namespace adeda
