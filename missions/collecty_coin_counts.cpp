/*
 * Counts collected and existing packages and mission stars by group. Collected counts are rebuilt
 * from the scene when the cache is dirty and mirrored in the preferences, which answer when the
 * scene yields nothing for group 0. Totals are counted once and then kept.
 */
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "missions/collecty_coin.h"
#include "missions/mission_handler.h"
#include "services/analytics/google_analytics.h"

namespace adeda {
namespace {

constexpr int kStarsPerMission = 4;
constexpr int kCountedGroups[] = {0, 1, 2, 3, 4, CollectyCoin::kMissionGroup};

/// A group that has no count of its own belongs to the first.
int counted(int group) {
    return holds(kCountedGroups, group) ? group : 0;
}

int groupOf(const CollectyCoin& package) {
    // Unlike counted, this does not accept the mission group: a package marked 6 falls into group
    // 0, so group 6 holds missions alone.
    return isIndexOf(package.myGroup, CollectyCoin::typeNames) ? package.myGroup : 0;
}

std::string cacheKey(int group) {
    // Group 0 has no suffix: group 2 is stored under "highest_nos_cache2", while 0 and the unused
    // 5 share "highest_nos_cache".
    return "highest_nos_cache" + (counted(group) == 0 ? "" : std::to_string(group));
}

}  // namespace

void CollectyCoin::setHighestNosCache(int inGroup, int inVal) {
    prefs::setInt(cacheKey(inGroup), inVal);
    log::info("SHNC");
    prefs::save();
}

int CollectyCoin::getHighestNosCache(int inGroup) {
    for (const int group : kCountedGroups) collected_[group] = prefs::getInt(cacheKey(group));
    return collected_[counted(inGroup)];
}

void CollectyCoin::addCoin(int inGroup) {
    // The new item must not be stored yet, as the 1 stands for it: 7 before gives 8. The cache is
    // dirtied last, so the next read recounts with the item stored.
    const int count = getNumCollectedCoins(inGroup) + 1;
    setHighestNosCache(inGroup, count);
    analytics::event("Unlocks_Group" + std::to_string(inGroup), "Items Collected : " + std::to_string(count));
    dirtyCache();
}

int CollectyCoin::getNumCollectedCoins(int inGroup) {
    if (std::exchange(cacheDirty, false)) countCollected();
    return collected_[0] == 0 ? getHighestNosCache(inGroup) : collected_[counted(inGroup)];
}

void CollectyCoin::countCollected() {
    collected_ = {};
    for (const Handle<CollectyCoin> package : scene::findComponents<CollectyCoin>()) {
        collected_[groupOf(*package)] += package->isStoredAsCollected();
    }
    for (const Handle<MissionHandler> mission : scene::findComponents<MissionHandler>()) {
        // Four stars add 4 to group 0 and 1 to the mission group; three stars add 3 and 0.
        const int stars = mission->numStars();
        collected_[0] += stars;
        collected_[kMissionGroup] += stars == kStarsPerMission;
    }
    // Leaving here keeps a scene without packages from overwriting the stored counts with zeros.
    if (collected_[0] == 0) return;
    for (const int group : kCountedGroups) setHighestNosCache(group, collected_[group]);
}

int CollectyCoin::getNumCoins(int inGroup, bool coinsOnly) {
    if (stopCheckingForCoins) return 1;
    if (!std::exchange(checkedAllCoins, true)) countTotals();
    const int group = counted(inGroup);
    // With 50 packages in group 0 and 10 missions this gives 90, or 50 for coinsOnly.
    return totals_[group] + (group == 0 && !coinsOnly ? totals_[kMissionGroup] * kStarsPerMission : 0);
}

void CollectyCoin::countTotals() {
    const std::vector<Handle<CollectyCoin>> packages = scene::findComponents<CollectyCoin>();
    // Adds to totals_ without clearing it, so it must run only once; checkedAllCoins sees to that.
    for (const Handle<CollectyCoin> package : packages) ++totals_[groupOf(*package)];
    totals_[kMissionGroup] = countOf(scene::findComponents<MissionHandler>());

    if (packages.empty()) log::error("Stopping coin check...(coins)");
    if (totals_[kMissionGroup] == 0) log::error("Stopping coin check...(handlers)");
    stopCheckingForCoins = packages.empty() || totals_[kMissionGroup] == 0;
}

}  // namespace adeda
