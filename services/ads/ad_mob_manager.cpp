/*
 * Starts the ad manager from its settings and holds the checks, request building and logging that
 * its ad operations share. Each action has a named list of conditions in ActionState. passesGuard
 * refreshes that list with the caller's current states, and CanPerformAction then looks for the
 * first one that fails.
 */
#include "services/ads/ad_mob_manager.h"

#include "engine/base/log.h"

namespace adeda {

ADEDA_COMPONENT(AdMob_Manager);

// States are matched to messages by position. If the counts differ, the common part is updated and
// the rest keep their old state.
void ActionStateItems::UpdateItems(const std::vector<bool>& inItems) {
    if (inItems.size() != items.size()) log::info("Invalid inItem count!");
    for (std::size_t i = 0; i < std::min(items.size(), inItems.size()); ++i) items[i].State = inItems[i];
}

void AdMob_Manager::onCreate() {
    if (Instance) {
        log::info(
            "You have duplicate AdMob_Manager scripts in your scene! Admob might not work as expected!");
        return destroyNow(this);
    }
    Instance = this;
    // Must precede the loads below, whose guards would otherwise be empty lists that refuse
    // nothing.
    buildGuards();
    if (!EnableAdMob) return DebugLog("AdMob is NOT enabled! No adverts will be triggered!", true);
    if (EnableTestMode) {
        DebugLog("This build has admob set to debug mode! Remember to disable before release!", true);
    }
    if (IntLoadOnStart) LoadInterstitial(false, false);
    if (BannerLoadOnStart) LoadBanner(AdSize::SmartBanner, BannerLoadOnStartPos, BannerShowOnStart);
}

void AdMob_Manager::onFrame() {
    constexpr int kFramesBetweenChecks = 120;
    // Only ever hides: a wanted banner that is missing is not brought back here. Passing false
    // keeps the overlay count unchanged.
    if (ForceBannerState && time::frameCount() % kFramesBetweenChecks == 0 && !BannerWantedVisible) {
        HideBanner(false);
    }
}

void AdMob_Manager::onDestroy() {
    AdMobBanner.reset();
    AdMobInterstitial.reset();
}

// The states given here are replaced by passesGuard before they are read. What matters is the
// order of the messages, which must match the order in which callers pass their states. A state of
// true means the action may go ahead.
void AdMob_Manager::buildGuards() {
    const auto loadGuard = [](bool loading, bool ready, bool visible) {
        return ActionStateItems{
            {{loading, "Already loading!"}, {ready, "Already ready!"}, {visible, "Already visible!"}}};
    };
    ActionState["LoadInterstitial"] = loadGuard(IntIsLoading, IntIsReady, IntIsVisible);
    ActionState["LoadBanner"] = loadGuard(BannerIsLoading, BannerIsReady, BannerIsVisible);
    ActionState["RepositionBanner"].items = {{BannerIsReady, "Needs to be visible!"}};
    ActionState["ShowInterstitial"].items = {{IntIsVisible, "Already visible!"}};
    ActionState["ShowBanner"].items = {{BannerIsVisible, "Already visible!"}};
}

bool AdMob_Manager::passesGuard(const std::string& action, const std::vector<bool>& states) {
    ActionStateItems& guard = ActionState[action];
    guard.UpdateItems(states);
    return CanPerformAction(action, guard.items);
}

bool AdMob_Manager::CanPerformAction(const std::string& ActionName,
                                     const std::vector<ActionStateChecks>& ActionChecks) const {
    // Only the first failed condition is logged, so the order also decides which reason is
    // reported.
    const auto refusal = std::ranges::find(ActionChecks, false, &ActionStateChecks::State);
    if (refusal != ActionChecks.end()) DebugLog(ActionName + " failed - " + refusal->LogMessage);
    return refusal == ActionChecks.end();
}

AdRequest AdMob_Manager::GenerateAdRequest() const {
    AdRequest request{{"SIMULATOR"}, false};
    if (EnableTestMode) request.testDevices.push_back(TestDeviceID);
    return request;
}

void AdMob_Manager::DebugLog(const std::string& Message, bool IgnoreDebugSetting) const {
    if (DebugLogging || IgnoreDebugSetting) log::info("AdMobManager " + Message);
}

}  // namespace adeda
