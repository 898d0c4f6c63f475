#pragma once

#include <map>
#include <optional>

#include "engine/adkit/ads.h"
#include "engine/scene/component.h"

namespace adeda {

/// One precondition of an action, with what to say when it does not hold.
struct ActionStateChecks {
    bool State = false;
    std::string LogMessage;
};

struct ActionStateItems {
    std::vector<ActionStateChecks> items;

    void UpdateItems(const std::vector<bool>& inItems);
};

/// Runs one banner and one interstitial by itself, from its settings and the ads' events. A request made in
/// the wrong state is refused with a log line, and the banner stays hidden while an interstitial is open.
class AdMob_Manager : public Component {
public:
    static inline Handle<AdMob_Manager> Instance;

    // Settings

    std::string interstitialID = "unit-0000000000";
    std::string bannerID = "unit-0000000000";
    bool EnableAdMob = true;
    bool EnableTestMode = false;
    std::string TestDeviceID = "SIMULATOR";
    bool IntLoadOnStart = false;
    bool IntAutoReload = false;
    bool BannerLoadOnStart = true;
    bool BannerShowOnStart = true;
    AdPosition BannerLoadOnStartPos = AdPosition::Top;
    bool DebugLogging = false;
    bool ForceBannerState = false;  ///< hides an unwanted banner again every 120 frames
    bool InterstitialWaitScreenEnabled = true;
    Handle<SceneObject> InterstitialWaitScreen;
    float InterstitialWaitTime = 1;  ///< real seconds

    // The interstitial

    bool IntIsReady = false;
    bool IntIsLoading = false;
    bool IntIsVisible = false;
    bool IntWantedVisible = false;

    void LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen);
    void LoadInterstitial(bool DisplayImmediately, bool UseWaitScreen, bool ForcedInternalCall);
    void ShowInterstitial(bool UseWaitScreen);
    void CancelInterstitial();
    void DestroyInterstitial();

    // The banner

    bool BannerIsReady = false;
    bool BannerIsLoading = false;  ///< also between a failure and its retry
    bool BannerIsVisible = false;
    bool BannerWantedVisible = false;
    bool BannerPrevState = false;  ///< the wish as it was when the first overlay hid the banner
    int BannerOverlayDepth = 0;

    void LoadBanner(AdSize AdType, AdPosition AdLayout, bool DisplayImmediately);
    /// With the size and position of the last load.
    void LoadBanner(bool DisplayImmediately, bool ForcedInternalCall);
    void ShowBanner();
    void HideBanner(bool IsOverlay);
    void DestroyBanner();
    void RepositionBanner(int xPos, int yPos, AdPosition AdLayout);

    bool CanPerformAction(const std::string& ActionName,
                          const std::vector<ActionStateChecks>& ActionChecks) const;
    AdRequest GenerateAdRequest() const;
    void DebugLog(const std::string& Message, bool IgnoreDebugSetting = false) const;

    void storedFields(Fields& f) override {
        f(interstitialID, bannerID, EnableAdMob, EnableTestMode, TestDeviceID, IntLoadOnStart, IntAutoReload);
        f(BannerLoadOnStart, BannerShowOnStart, BannerLoadOnStartPos, DebugLogging, ForceBannerState);
        f(InterstitialWaitScreenEnabled, InterstitialWaitScreen, InterstitialWaitTime);
    }
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void buildGuards();
    bool passesGuard(const std::string& action, const std::vector<bool>& states);

    Routine ShowInterstitialAfterDelay();
    void OnReceiveInterstitial();
    void OnFailedReceiveInterstitial(const std::string& message);
    void OnInterstitialVisible();
    void OnInterstitialHidden();
    static void OnInterstitialClick();

    bool leaveOverlay();
    void forgetBanner();
    Routine RetryBannerLoad();
    void OnReceiveBanner();
    void OnFailReceiveBanner(const std::string& message);
    void OnBannerVisible();
    void OnBannerHidden();
    static void OnBannerClick();

    std::optional<BannerView> AdMobBanner;
    std::optional<InterstitialAd> AdMobInterstitial;
    std::optional<AdSize> BannerInMemoryType;
    AdPosition BannerInMemoryLayout = AdPosition::Top;
    float TimescalePrePause = 0;
    std::map<std::string, ActionStateItems> ActionState;
};

}  // namespace adeda
