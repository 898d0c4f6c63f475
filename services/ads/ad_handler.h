#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace adeda {

class InterstitialAd;

/// What the game calls for adverts: it keeps an interstitial loaded and shows it on request. Its banner
/// operations only keep flags, so screens may ask for banners freely. All is safe without an instance.
class AdHandler : public Component {
public:
    static inline Handle<AdHandler> self;
    static inline bool isEnabled = true;

    std::string bannerID;
    std::string interstitialID;

    static bool interstitialReady();
    static void doPreload();
    /// With `hide` it only loads one; so it does without, when none is loaded.
    static void showInterstitial(bool hide);
    static bool showInterstitialIfReady();

    static void showAdvert(bool /*top*/, bool /*doShow*/) {}
    static void hideAdvert();
    static void destroyAdvertAndPreload();
    static void showLargeBanner(float inOffset, bool doShow);
    static bool bannerIsShowing() { return _bannerIsShowing; }
    static bool bannerIsReady() { return _bannerIsReady; }
    static int getScreenSize();
    static void quickDebug(const std::string& /*inString*/) {}

    void storedFields(Fields& f) override { f(bannerID, interstitialID); }
    void onCreate() override;

private:
    static inline bool _bannerIsShowing = false;
    static inline bool _bannerIsReady = false;
    static inline bool lastWasBig = false;
    static inline bool adShouldShow = false;

    std::shared_ptr<InterstitialAd> client_inter;
};

}  // namespace adeda
