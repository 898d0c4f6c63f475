/*
 * Loads a full-screen ad ahead of time and shows it when the game asks. One call does one or the
 * other: a loaded ad is shown, otherwise a load begins and a later call has to show the result.
 * The banner functions change nothing but static flags.
 */
#include "services/ads/ad_handler.h"

#include "core/game_manager.h"
#include "engine/adkit/ads.h"
#include "engine/base/log.h"

namespace adeda {

ADEDA_COMPONENT(AdHandler);

void AdHandler::onCreate() {
    if (self) return log::info("Duplicate AdHandler instance.");
    // With adverts disabled self stays null, so interstitialReady answers false.
    if (!isEnabled) return;
    self = this;
    object().keepAcrossScenes();
}

bool AdHandler::interstitialReady() {
    return self && self->client_inter && self->client_inter->isLoaded();
}

void AdHandler::doPreload() {
    if (!interstitialReady()) showInterstitial(true);
}

void AdHandler::showInterstitial(bool hide) {
    if (!self || !isEnabled) return;
    if (interstitialReady()) {
        // A loaded ad is kept when only a preload was asked for.
        if (!hide) self->client_inter->show();
        return;
    }
    log::info("Loading interstitial..");
    self->client_inter = std::make_shared<InterstitialAd>(self->interstitialID);
    self->client_inter->load({});
}

bool AdHandler::showInterstitialIfReady() {
    if (!interstitialReady()) return false;
    showInterstitial(false);
    // The timer restarts only when an ad was really requested to show, not after a refusal.
    if (GameManager::Instance) GameManager::Instance->resetInterstitialTimer();
    return true;
}

void AdHandler::hideAdvert() {
    if (isEnabled) adShouldShow = _bannerIsShowing = false;
}

void AdHandler::destroyAdvertAndPreload() {
    if (isEnabled) adShouldShow = _bannerIsShowing = _bannerIsReady = false;
}

void AdHandler::showLargeBanner(float /*inOffset*/, bool doShow) {
    if (!isEnabled) return;
    if (!lastWasBig || !_bannerIsReady) {
        lastWasBig = true;
        _bannerIsReady = false;
    }
    adShouldShow = doShow;
}

int AdHandler::getScreenSize() {
    return GameManager::getScreenSize();
}

}  // namespace adeda
