/*
 * Checks how races are found by number, which levels count as unlocked and which restore point is
 * chosen. Races and points are placed in the scene and LevelManager finds them there by itself.
 */
#include "core/level_manager.h"

#include "races/race_handler.h"
#include "races/race_manager.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

class Levels : public EngineTest {
protected:
    static Handle<RaceHandler> addRace(int number, const std::string& name) {
        const Handle<RaceHandler> race = spawn<RaceHandler>(name);
        race->raceNumber = number;
        race->myName = name;
        return race;
    }
};

TEST_F(Levels, RacesAreFiledByNumberOnceThereAreAny) {
    // Asking before there are any races must not fix the answer at none, since the races added
    // next have to be found.
    EXPECT_EQ(LevelManager::numRaces(), 0);
    const Handle<RaceHandler> second = addRace(1, "second");
    const Handle<RaceHandler> first = addRace(0, "first");
    addRace(1, "duplicate")->setStar(0, true);
    addRace(7, "out of range");
    second->setStar(3, true);

    // All four count, but the number decides the slot. Number 1 goes to the race added first, 7
    // lies beyond the four slots, and slot 2 stays empty.
    EXPECT_EQ(LevelManager::numRaces(), 4);
    EXPECT_EQ(LevelManager::raceForLevel(0), first);
    EXPECT_EQ(LevelManager::raceForLevel(1), second);
    for (const int missing : {-1, 2, 4, 7}) EXPECT_FALSE(LevelManager::raceForLevel(missing));
    // Two stars were set, index 0 on the duplicate and index 3 on the second race, and one is
    // counted.
    EXPECT_EQ(LevelManager::refreshRaceStars(), 1);
}

TEST_F(Levels, OnlyTheFirstRaceIsOpenOutsideTheTutorial) {
    const Handle<RaceHandler> race = addRace(2, "third");
    // While the first-race flag is still up, even the third race is open. Once it is lowered, a
    // level other than 0 has to be unlocked explicitly.
    EXPECT_TRUE(LevelManager::isLevelUnlocked(race));
    RaceManager::setIsFirstRace(false);
    EXPECT_FALSE(LevelManager::isLevelUnlocked(race));
    EXPECT_TRUE(LevelManager::isLevelUnlocked(0));
    LevelManager::setLevelUnlocked(2, true);
    EXPECT_TRUE(LevelManager::isLevelUnlocked(race));
}

TEST_F(Levels, TheFirstOfTheNearestRestorePointsWins) {
    EXPECT_FALSE(LevelManager::getNearestRestorePoint(kZero));
    // The points at 5 and -5 are equally near, so the one created first wins. The stored position
    // is raised by 0.1.
    for (const float x : {9.0f, 5.0f, -5.0f}) scene::create("point", {x, 0, 0})->setTag("Respawn");
    ASSERT_TRUE(LevelManager::getNearestRestorePoint(kZero));
    EXPECT_EQ(LevelManager::lastRestorePoint, Vec3(5, 0.1f, 0));
}

}  // namespace
}  // namespace adeda
