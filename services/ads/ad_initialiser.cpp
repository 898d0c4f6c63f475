/*
 * Requests an interstitial and a top banner on its first frame, then polls every frame until the
 * interstitial can be shown.
 */
#include "services/ads/ad_initialiser.h"

#include "engine/base/log.h"

namespace adeda {

ADEDA_COMPONENT(AdInitialiser);
ADEDA_COMPONENT(AdvertPlease);

void AdInitialiser::onFirstFrame() {
    object().keepAcrossScenes();
    interstitial_.emplace(interstitialID).load({});
    banner_.emplace(bannerID, AdSize::SmartBanner, AdPosition::Top).load({});
}

void AdInitialiser::onFrame() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): onFirstFrame has made it
    if (didOnce || !interstitial_->isLoaded()) return;
    // Allows one show per instance; without it, every frame on which the ad still reports itself
    // loaded would show it again.
    didOnce = true;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): onFirstFrame has made it
    interstitial_->show();
}

void AdvertPlease::onFirstFrame() {
    log::error("TODO: deprecate AdvertPlease");
}

}  // namespace adeda
