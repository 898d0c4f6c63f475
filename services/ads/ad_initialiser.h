#pragma once

#include <optional>

#include "engine/adkit/ads.h"
#include "engine/scene/component.h"

namespace adeda {

/// Stands alone: shows one interstitial as soon as it has loaded, and loads a top banner.
class AdInitialiser : public Component {
public:
    std::string bannerID;
    std::string interstitialID;

    void storedFields(Fields& f) override { f(bannerID, interstitialID); }
    void onFirstFrame() override;
    void onFrame() override;

private:
    std::optional<InterstitialAd> interstitial_;
    std::optional<BannerView> banner_;
    bool didOnce = false;
};

/// A leftover that only complains, so that a scene which still carries it is noticed.
class AdvertPlease : public Component {
public:
    void onFirstFrame() override;
};

}  // namespace adeda
