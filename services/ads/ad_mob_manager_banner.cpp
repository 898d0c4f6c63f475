/*
 * Loads, shows and hides the banner and reacts to its events. BannerWantedVisible holds the wish
 * and BannerIsVisible what the ad last reported; requests set the wish, and the event handlers
 * bring the ad in line with it. Size and position are remembered so that a failed load can be
 * repeated. Overlays are counted, and the banner returns only after the last one has closed.
 */
#include "engine/base/text.h"
#include "services/ads/ad_mob_manager.h"
#include "services/analytics/google_analytics.h"

namespace adeda {

void AdMob_Manager::LoadBanner(AdSize AdType, AdPosition AdLayout, bool DisplayImmediately) {
    if (!EnableAdMob) return;
    DebugLog("LoadBanner called for " + nameOf(AdType) +
             " - DisplayImmediately: " + text::boolean(DisplayImmediately));
    if (passesGuard("LoadBanner", {!BannerIsLoading, !BannerIsReady, !BannerIsVisible})) {
        BannerIsLoading = true;
        BannerWantedVisible = DisplayImmediately;
        // The handlers are attached before load, so no event of this load can be missed.
        AdMobBanner.emplace(bannerID, AdType, AdLayout).events() = {
            [this] { OnReceiveBanner(); },
            [this](const std::string& message) { OnFailReceiveBanner(message); },
            [this] { OnBannerVisible(); }, [this] { OnBannerHidden(); }, OnBannerClick};
        AdMobBanner->load(GenerateAdRequest());
        BannerInMemoryType = AdType;
        BannerInMemoryLayout = AdLayout;
    } else if (AdType == BannerInMemoryType) {
        if (AdLayout != BannerInMemoryLayout) {
            // Clears the flags that made the guard refuse, so the load at the new position gets
            // through.
            DestroyBanner();
            LoadBanner(AdType, AdLayout, DisplayImmediately);
        }
        if (DisplayImmediately) ShowBanner();
    }
}

void AdMob_Manager::LoadBanner(bool DisplayImmediately, bool ForcedInternalCall) {
    if (!EnableAdMob) return;
    if (BannerInMemoryType) {
        // A forced call comes from ShowBanner. Passing true on would lead back into ShowBanner
        // while the banner is still loading, and the two would call each other without end.
        LoadBanner(*BannerInMemoryType, BannerInMemoryLayout, DisplayImmediately && !ForcedInternalCall);
    }
    // The call above may have set the wish to false, so it is put back here.
    if (ForcedInternalCall) BannerWantedVisible = DisplayImmediately;
}

// While an overlay is open, a call counts as closing one overlay, not as a wish to see the banner.
void AdMob_Manager::ShowBanner() {
    if (!EnableAdMob) return;
    DebugLog("ShowBanner called");
    if (BannerOverlayDepth <= 0) {
        BannerWantedVisible = true;
    } else if (!leaveOverlay()) {
        return;
    }
    if (!passesGuard("ShowBanner", {!BannerIsVisible})) return;
    if (!BannerIsReady) return LoadBanner(true, true);
    if (AdMobBanner) AdMobBanner->show();
}

// True when that was the last overlay and the banner was wanted before the first.
bool AdMob_Manager::leaveOverlay() {
    // After two overlays the first call goes from 2 to 1 and stops here; the second reaches 0 and
    // restores the earlier wish.
    if (--BannerOverlayDepth > 0) return false;
    BannerWantedVisible = BannerPrevState;
    DebugLog("Banner wanted set to prev state: " + text::boolean(BannerWantedVisible));
    return BannerWantedVisible;
}

void AdMob_Manager::HideBanner(bool IsOverlay) {
    if (!EnableAdMob) return;
    // Only the first overlay saves the wish; a second would find it already cleared below and save
    // false.
    if (IsOverlay && BannerOverlayDepth++ == 0) BannerPrevState = BannerWantedVisible;
    DebugLog("Hiding banner!");
    // The wish has to go before hide, or OnBannerHidden would show the banner again.
    BannerIsVisible = BannerWantedVisible = false;
    if (AdMobBanner) AdMobBanner->hide();
}

void AdMob_Manager::DestroyBanner() {
    if (!EnableAdMob) return;
    BannerIsReady = BannerIsLoading = BannerIsVisible = BannerWantedVisible = false;
    forgetBanner();
    DebugLog("Destroying banner!");
    AdMobBanner.reset();
}

void AdMob_Manager::forgetBanner() {
    BannerInMemoryType.reset();
    BannerInMemoryLayout = AdPosition::Top;
}

void AdMob_Manager::RepositionBanner(int /*xPos*/, int /*yPos*/, AdPosition /*AdLayout*/) {
    if (EnableAdMob) DebugLog("RepositionBanner not supported by this plugin!");
}

Routine AdMob_Manager::RetryBannerLoad() {
    constexpr float kRetrySeconds = 5;
    co_await waitSeconds(kRetrySeconds);
    DebugLog("Retrying banner load!");
    if (BannerIsLoading) {
        // Cleared first, because the guard in LoadBanner refuses while a load is marked as
        // running.
        BannerIsLoading = false;
        LoadBanner(false, false);
    } else {
        // The flag is down if the banner was destroyed during the wait, and then nothing is
        // retried.
        forgetBanner();
    }
}

void AdMob_Manager::OnReceiveBanner() {
    // Set before ShowBanner, which would otherwise ask for another load.
    BannerIsReady = true;
    BannerIsLoading = false;
    DebugLog("New banner loaded!");
    if (BannerWantedVisible) {
        ShowBanner();
    } else {
        HideBanner(false);
    }
}

void AdMob_Manager::OnFailReceiveBanner(const std::string& message) {
    // BannerIsLoading stays true, which keeps other loads out until the retry.
    BannerIsReady = false;
    DebugLog("Banner failed to load - Error: " + message);
    analytics::event("AdMob Banner Load Failure", "Error: " + message);
    startRoutine(RetryBannerLoad());
}

void AdMob_Manager::OnBannerVisible() {
    BannerIsVisible = true;
    if (!BannerWantedVisible) HideBanner(false);
}

void AdMob_Manager::OnBannerHidden() {
    // Cleared before ShowBanner, whose guard refuses a banner that counts as visible.
    BannerIsVisible = false;
    if (BannerWantedVisible) ShowBanner();
}

void AdMob_Manager::OnBannerClick() {
    analytics::event("AdMob Banner Clicked", "CLIENT_ID");
}

}  // namespace adeda
