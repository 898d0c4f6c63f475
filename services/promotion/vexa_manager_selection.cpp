#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "services/analytics/google_analytics.h"
#include "services/clock_seed.h"
#include "services/promotion/vexa_manager.h"

namespace adeda {
namespace {

/// 1 to 9, from the last character but one of the slot id; 0 for a slot that names no screen.
int screenOf(const JSON_SlotData& slot) {
    const std::string& id = slot.slotid;
    return id.size() < 2 ? 0 : text::parseInt(id.substr(id.size() - 2, 1)).value_or(0);
}

/// The text after the first "=", up to the next; a link without one is its own package.
std::string packageOf(const std::string& link) {
    const std::vector<std::string> pieces = text::split(link, '=');
    return pieces.size() > 1 ? pieces[1] : link;
}

/// Moves the screen's stored rotation on by one, and returns it.
int nextInRotation(const Vexa_Grouping& grouping, const JSON_SlotData& firstSlot) {
    seedRandomFromClock();
    const std::string key = "Vexa_ADSlot_" + std::to_string(grouping.ScreenID - 1);
    const int last = prefs::getInt(key, random::range(0, firstSlot.fieldCount));
    const int next = last < 0 || last >= countOf(grouping.SlotIDs) - 1 ? 0 : last + 1;
    prefs::setInt(key, next);
    return next;
}

}  // namespace

bool Vexa_Manager::passesFilters(const JSON_SlotData& slot, bool includeInstalled) const {
    const auto isAdvertised = [&](const std::string& package) { return text::contains(slot.adurl, package); };
    return !isAdvertised(BundleID) && (includeInstalled || std::ranges::none_of(InstalledApps, isAdvertised));
}

std::vector<Vexa_Grouping> Vexa_Manager::groupByScreen(const std::vector<bool>& skipInstalledCheck) const {
    std::vector<Vexa_Grouping> groupings;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): grouped only once the feed is read
    for (const JSON_SlotData& slot : *MainRootNode) {
        const int screen = screenOf(slot);
        if (screen == 0) continue;
        while (countOf(groupings) < screen) groupings.push_back({countOf(groupings) + 1});
        if (passesFilters(slot, elementOrEmpty(skipInstalledCheck, screen - 1))) {
            groupings[screen - 1].SlotIDs.emplace_back(1, slot.slotid.back());
        }
    }
    return groupings;
}

std::vector<bool> Vexa_Manager::findEmptyScreens(const std::vector<Vexa_Grouping>& groupings) const {
    std::vector<bool> empty;
    for (const Vexa_Grouping& grouping : groupings) {
        empty.push_back(grouping.SlotIDs.empty());
        if (!empty.back()) continue;
        const std::string screen = std::to_string(grouping.ScreenID);
        DebugLog("All games in slot installed (Main) Screen ID: " + screen);
        analytics::promotionEvent("All games in slot installed (Main)", Vexa_AdURL, "Screen ID " + screen);
    }
    return empty;
}

// A screen with nothing to show keeps its number, as a banner without an image.
void Vexa_Manager::chooseMainBanners(const std::vector<Vexa_Grouping>& groupings,
                                     const std::vector<bool>& skipInstalledCheck) {
    for (const Vexa_Grouping& grouping : groupings) {
        const bool includeInstalled = elementOrEmpty(skipInstalledCheck, grouping.ScreenID - 1);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): chosen only once the feed is read
        Slots eligible = *MainRootNode;
        std::erase_if(eligible, [&](const JSON_SlotData& slot) {
            return screenOf(slot) != grouping.ScreenID || !passesFilters(slot, includeInstalled);
        });
        main_.add(eligible.empty() ? JSON_SlotData{} : eligible[nextInRotation(grouping, eligible.front())]);
    }
}

void Vexa_Manager::gatherBackscreenBanners(bool skipInstalledCheck) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): gathered only once the feed is read
    for (const JSON_SlotData& slot : *BackscreenRootNode) {
        const auto isSameGame = [&](const std::string& link) {
            return text::contains(slot.adurl, packageOf(link));
        };
        if (screenOf(slot) == 1 && passesFilters(slot, skipInstalledCheck) &&
            std::ranges::none_of(Backscreen_BannerURLs, isSameGame)) {
            backscreen_.add(slot);
        }
    }
}

void Vexa_Manager::shuffleBackscreenBanners() {
    const int count = countOf(Backscreen_BannerURLs);
    for (int index = 0; index < count; ++index) {
        const int other = random::range(index, count);
        std::swap(Backscreen_BannerURLs[index], Backscreen_BannerURLs[other]);
        std::swap(Backscreen_BannerImageURLs[index], Backscreen_BannerImageURLs[other]);
    }
}

}  // namespace adeda
