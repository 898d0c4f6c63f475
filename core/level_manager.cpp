/*
 * Files the scene's race and mission handlers under their numbers, in static lists built on
 * demand, and stores which races are open in the preferences. Race lookups, counts and star totals
 * call sortRaces first, so callers need no set-up call. Restore points are searched for afresh at
 * each request.
 */
#include "core/level_manager.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "missions/mission_handler.h"
#include "races/race_handler.h"
#include "races/race_manager.h"

namespace adeda {

ADEDA_COMPONENT(LevelManager);

namespace {

constexpr int kStarsPerRace = 4;
constexpr float kRestoreLift = 0.1f;  // m

std::string unlockKey(int race) {
    return "raceunlockedx_" + std::to_string(race);
}

/// One slot for each item. An item whose number is out of range, or taken, is left out.
template <class T>
std::vector<Handle<T>> fileByNumber(const std::vector<Handle<T>>& found, int T::*number) {
    std::vector<Handle<T>> slots(found.size());
    for (const Handle<T> item : found) {
        const int slot = (*item).*number;
        // Three items numbered 0, 2 and 2 give slot 0 its item, leave slot 1 null and give slot 2
        // the first of the pair found. A number 3 would have no slot.
        if (isIndexOf(slot, slots) && !slots[slot]) slots[slot] = item;
    }
    return slots;
}

}  // namespace

void LevelManager::onCreate() {
    self = this;
}

void LevelManager::sortRaces(bool dbg) {
    if (hasSortedRaces) return;
    if (dbg) log::info("B");
    const std::vector<Handle<RaceHandler>> found = scene::findComponents<RaceHandler>();
    // The flag stays down here, so a later call searches again once there are races.
    if (found.empty()) return;
    if (dbg) {
        log::info("C");
        log::info("D");
        for (int i = 0; i < countOf(found); ++i) log::info("E");
    }
    sortedRaces = fileByNumber(found, &RaceHandler::raceNumber);
    // Raised before refreshRaceStars, which calls sortRaces itself and would otherwise recurse
    // without end.
    hasSortedRaces = true;
    refreshRaceStars();
}

Handle<RaceHandler> LevelManager::raceForLevel(int inLevel, bool dbg) {
    if (dbg) log::info("A");
    sortRaces(dbg);
    return elementOrEmpty(sortedRaces, inLevel);
}

Handle<MissionHandler> LevelManager::handlerForLevel(int inLevel) {
    if (!hasSortedMissions) {
        sortedMissions =
            fileByNumber(scene::findComponents<MissionHandler>(), &MissionHandler::missionNumber);
        hasSortedMissions = !sortedMissions.empty();
    }
    return elementOrEmpty(sortedMissions, inLevel);
}

// Counts slots, null ones included: it is the number of handlers found, even if one was left out
// for its number.
int LevelManager::numRaces() {
    sortRaces(false);
    return countOf(sortedRaces);
}

int LevelManager::refreshRaceStars() {
    sortRaces(false);
    int total = 0;
    for (const Handle<RaceHandler> race : sortedRaces) {
        for (int star = 0; race && star < kStarsPerRace; ++star) total += race->getStar(star);
    }
    return total;
}

bool LevelManager::isLevelUnlocked(int inRace) {
    return inRace == 0 || prefs::getInt(unlockKey(inRace)) > 0;
}

bool LevelManager::isLevelUnlocked(Handle<RaceHandler> inRace) {
    // While isFirstRace holds, even a null handle counts as unlocked; otherwise null means locked.
    return RaceManager::isFirstRace() || (inRace && isLevelUnlocked(inRace->raceNumber));
}

void LevelManager::setLevelUnlocked(int inRace, bool inVal) {
    prefs::setInt(unlockKey(inRace), inVal);
    prefs::save();
    log::info("SLU");
}

void LevelManager::setLevelUnlocked(Handle<RaceHandler> inRace, bool inVal) {
    if (inRace) setLevelUnlocked(inRace->raceNumber, inVal);
}

bool LevelManager::getNearestRestorePoint(Vec3 pos) {
    const std::vector<Handle<SceneObject>> points = scene::findAllWithTag("Respawn");
    if (points.empty()) return false;
    // min needs a non-empty range, which the check above ensures. Squared lengths rank the points
    // as lengths would, without a root.
    const Handle<SceneObject> nearest = std::ranges::min(
        points, {}, [pos](Handle<SceneObject> point) { return lengthSquared(point->position() - pos); });
    lastRestorePoint = nearest->position() + kUp * kRestoreLift;
    return true;
}

}  // namespace adeda
