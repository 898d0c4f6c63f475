#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace adeda {

class MissionHandler;
class RaceHandler;

/// The city's races and missions by number, which races are open, and where a vehicle can be put back.
class LevelManager : public Component {
public:
    static constexpr int maxLevels = 16;  ///< buttons of the race grid

    static inline Handle<LevelManager> self;
    static inline Vec3 lastRestorePoint;
    /// Slot n holds number n, or null. Each list is built on first use in a scene that has any.
    static inline std::vector<Handle<RaceHandler>> sortedRaces;
    static inline std::vector<Handle<MissionHandler>> sortedMissions;

    static Handle<RaceHandler> raceForLevel(int inLevel, bool dbg = false);
    static Handle<MissionHandler> handlerForLevel(int inLevel);
    static int numRaces();
    /// The player's stars over all races.
    static int refreshRaceStars();

    static bool isLevelUnlocked(int inRace);
    /// Every race is open to the tutorial.
    static bool isLevelUnlocked(Handle<RaceHandler> inRace);
    static void setLevelUnlocked(int inRace, bool inVal);
    static void setLevelUnlocked(Handle<RaceHandler> inRace, bool inVal);

    /// Puts the nearest "Respawn" point into `lastRestorePoint`; false when the scene has none.
    static bool getNearestRestorePoint(Vec3 pos);

    void onCreate() override;

private:
    static void sortRaces(bool dbg);

    static inline bool hasSortedRaces = false;
    static inline bool hasSortedMissions = false;
};

}  // namespace adeda
