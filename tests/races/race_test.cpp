/*
 * Drives the cars of one race past its gates and checks gate order, places, stars, restores,
 * lessons and the opponents' power. What a race takes up at its start, such as its bonus type, its
 * gates or a cleared tutorial, is set before start(). After that driveTo and visit move a car by
 * gate id, while runFor and runFrames let time pass.
 */
#include "engine/platform/preferences.h"
#include "races/course/race_selector.h"
#include "races/course/race_selector_manager.h"
#include "tests/races/race_fixture.h"

namespace adeda {
namespace {

using enum RaceHandler::BONUSTYPE;
using enum RaceWaypoint::WaypointLocation;
using Stars = RaceHandler::Stars;

TEST_F(RaceTest, GatesCountOnlyInOrder) {
    start();
    EXPECT_EQ(racer(0).currentID, -1);
    EXPECT_EQ(racer(0).nextWaypoint->m_Index, 0);
    // Gate 3 comes too early, gate 0 counts, gate 2 skips gate 1 and the second 0 is a repeat, so
    // four visits move currentID from -1 to 0.
    for (const int id : {3, 0, 2, 0}) visit(0, id);
    EXPECT_EQ(racer(0).currentID, 0);
    // Ids run on from lap to lap. 3 * kIds - 1 is the last gate of the third lap, so the lap,
    // counted from 0, is 2 and the race still runs.
    driveTo(0, 3 * kIds - 1);
    EXPECT_EQ(racer(0).currentLap(), 2);
    EXPECT_TRUE(RaceManager::midRace());
}

TEST_F(RaceTest, FinishersKeepTheirOrderAndThePlayerEarnsThePlace) {
    start();
    driveTo(2, 3 * kIds);
    // Car 4 drives five gates past the finish but came in after car 2, so it must stay second: the
    // order of finishing decides, not the distance.
    driveTo(4, 3 * kIds + 5);
    driveTo(0, 3 * kIds);
    EXPECT_EQ(RaceManager::currentRace, nullptr);
    EXPECT_EQ(RaceManager::getPositionForCompetitor(2), 0);
    EXPECT_EQ(RaceManager::getPositionForCompetitor(4), 1);
    EXPECT_EQ(RaceManager::getPositionForCompetitor(0), 2);
    // Third place gives star 2 but not stars 0 and 1. Star 3 is the one for the bonus.
    EXPECT_EQ(race->getStarStates()[2], (Stars{false, false, true, true}));
    EXPECT_EQ(prefs::getInt("race_ring_starx_2"), 1);
    EXPECT_EQ(prefs::getInt("raceunlockedx_1"), 1);
    EXPECT_TRUE(racer(0).m_AIEnabled);
}

TEST_F(RaceTest, ACancelledRaceEarnsNothingEvenIfTheCarDrivesOnToTheFinish) {
    start();
    RaceManager::cancelRace(false);
    driveTo(0, 3 * kIds);
    // The racer still records its finish, so stars and unlocks must not hang on m_finishedRace
    // alone.
    EXPECT_TRUE(racer(0).m_finishedRace);
    EXPECT_EQ(race->getStarStates()[0], Stars{});
    EXPECT_FALSE(prefs::has("raceunlockedx_1"));
}

TEST_F(RaceTest, TheBonusAsksForWhatItsTextSays) {
    const struct {
        RaceHandler::BONUSTYPE type;
        void (RaceHandler::*report)();
        int needed;
    } cases[] = {{AIRTIMEx5, &RaceHandler::notifyAirtimeBoost, 5},
                 {DRIFTx5, &RaceHandler::notifyDriftBoost, 5},
                 {NOSBOOSTx5, &RaceHandler::notifyNOSBoost, 5},
                 {TAKEDOWNSx2, &RaceHandler::notifyTakedown, 2}};
    for (const auto& [type, report, needed] : cases) {
        // One report too few must leave the star off and the exact number must light it: for
        // takedowns, 1 and then 2.
        for (const int count : {needed - 1, needed}) {
            race->myBonusType = type;
            start();
            // The unary star binds tighter than .*, so the member function is called on the race
            // behind the handle.
            for (int i = 0; i < count; ++i) (*race.*report)();
            RaceManager::raceEnded(race, false, false);
            EXPECT_EQ(race->getStarStates()[2][3], count == needed) << RaceHandler::stringForBonusType(type);
        }
    }
}

TEST_F(RaceTest, ARestoreNeverGainsGround) {
    start();
    driveTo(0, kIds + 1);
    // Each restore claims its waypoint, so the next one goes a gate further back, here across the start line.
    for (const int expected : {kIds + 1, kIds, kIds - 1, kIds - 2}) {
        car(0).nativeRestore();
        EXPECT_EQ(racer(0).currentID, expected);
        EXPECT_LT(distance(car(0).object().position(), gate(expected) + kUp * 2.0f), 4.1f);
    }
}

TEST_F(RaceTest, ACarOnTheHookWaitsForAClearRoad) {
    start();
    driveTo(1, 2);
    driveTo(2, 2);
    // Car 2 stands at the same gate as car 1 and blocks the spot, so car 1 has to hang on until
    // car 2 moves on to gate 3.
    racer(1).doUnstick(true, true);
    runFor(0.5);
    EXPECT_TRUE(racer(1).isWaitingForRestore());
    visit(2, 3);
    EXPECT_FALSE(racer(1).isWaitingForRestore());
    // A constraint left over from the wait would keep the car from moving once it is back on the
    // road.
    EXPECT_EQ(car(1).body->constraints(), Rigidbody::kFreezeNone);
}

TEST_F(RaceTest, AWedgedOpponentThatReversingCannotFreeIsRestored) {
    start();
    driveTo(1, 3);
    // A sled has no engine: it stays wedged however it is driven, and reversing frees it no more than a wall.
    int reversals = 0;
    bool wasReversing = false;
    for (int step = 0; step < 25 * 50 && racer(1).restoreCount == 0; ++step) {
        runFor(0.02);
        // Counts the change into reversing, so one long reverse over many steps is one attempt.
        reversals += racer(1).isReversing && !wasReversing;
        wasReversing = racer(1).isReversing;
    }
    EXPECT_EQ(racer(1).restoreCount, 1);
    EXPECT_LE(reversals, 1);
}

TEST_F(RaceTest, ACourseWithoutWaypointsIsLoggedAndLeavesTheCarAlone) {
    // Cleared before the start, so a restore has no gate to go to and must leave the position
    // exactly as it was.
    race->clearWaypoints();
    start();
    const Vec3 before = car(0).object().position();
    car(0).nativeRestore();
    EXPECT_EQ(car(0).object().position(), before);
    EXPECT_EQ(timesLogged("having trouble finding a single waypoint"), 1);
    EXPECT_EQ(racer(0).currentLap(), 0);
}

TEST_F(RaceTest, OnlyAnyLaneSearchesErrAndOnlyOnce) {
    const auto laneFound = [&](Vec3 from, auto lane) {
        return race->getClosestWaypoint(from, 0, 1, lane)->m_Location;
    };
    const Vec3 farLeft = gate(0) - kRight * 9.0f;
    EXPECT_EQ(laneFound(farLeft, loc_left), loc_left);
    // The order of these searches matters: the first one for either lane settles for the centre
    // although the left is nearer, and the next one finds the nearest lane.
    EXPECT_EQ(laneFound(farLeft, loc_either), loc_center);
    EXPECT_EQ(laneFound(gate(0) + kRight * 9.0f, loc_either), loc_right);
}

TEST_F(RaceTest, TheTutorialTeachesFourLessonsInOrderAndEndsAfterOneLap) {
    RaceManager::clearTutorial();
    start();
    EXPECT_FALSE(car(1).object().isActive());
    driveTo(0, 2);
    runFor(2);
    EXPECT_TRUE(RaceManager::doingBoostExample);
    EXPECT_LT(time::scale(), 0.001f);
    racer(0).boosted();
    runFrames(2);
    EXPECT_EQ(time::scale(), 1);

    driveTo(0, 4);
    EXPECT_TRUE(RaceManager::doingBoostExample2);
    runFor(8.1);
    EXPECT_TRUE(RaceManager::doneBoostExample2()) << "a lesson that is ignored times out";

    for (const int id : {6, 14}) {
        driveTo(0, id);
        const auto holdBrake = [&](int frames) {
            // Each hold begins with a release, so the second call does not simply continue the
            // first.
            racer(0).doubleBraked(false);
            while (frames-- > 0) racer(0).doubleBraked(true);
        };
        holdBrake(id == 6 ? 6 : 20);
        EXPECT_TRUE(RaceManager::doingTutorialEffect());
        holdBrake(id == 6 ? 10 : 32);
        EXPECT_FALSE(RaceManager::doingTutorialEffect());
        runFrames(2);
    }
    driveTo(0, kIds);
    EXPECT_EQ(RaceManager::currentRace, nullptr);
    EXPECT_EQ(race->getStarStates()[0], Stars{});
}

TEST_F(RaceTest, LeavingInTheMiddleOfALessonUnfreezesTheGame) {
    for (const bool restarting : {true, false}) {
        // Cleared in each pass, or the second one would not meet the lesson again.
        RaceManager::clearTutorial();
        start();
        driveTo(0, 2);
        runFor(1);
        RaceManager::cancelRace(restarting);
        runFrames(3);
        EXPECT_FALSE(RaceManager::doingTutorialEffect());
        EXPECT_EQ(time::scale(), 1);
    }
}

TEST_F(RaceTest, TheRubberBandScalesPowerByPlace) {
    start();
    driveTo(3, 12);
    const auto multiplierWith = [&](float offset) {
        racer(3).myOffset = offset;
        racer(3).calculatePositionAndElasticity();
        return racer(3)._elastic_AI_multiplier;
    };
    // The multipliers below hold for a lead of exactly five places. An offset of 4.5 stays under
    // that lead and weakens the car, while 5.5 exceeds it and strengthens the car.
    ASSERT_EQ(RaceManager::getPositionForCompetitor(0) - RaceManager::getPositionForCompetitor(3), 5);
    EXPECT_FLOAT_EQ(multiplierWith(4.5f), 0.64f);
    EXPECT_FLOAT_EQ(multiplierWith(5.5f), 3.4f);
    EXPECT_FLOAT_EQ(racer(4)._elastic_AI_multiplier, 0.7f) << "still leaving the grid";
    EXPECT_FLOAT_EQ(racer(2)._elastic_AI_multiplier, 2.6f) << "a hare of the first race";
}

TEST_F(RaceTest, ARaceShowsItsOwnScenerySetAndSwitchedOffShowsNone) {
    const auto manager = spawn<RaceSelectorManager>();
    std::array<Handle<RaceSelector>, 2> sets;
    for (int set = 0; set < 2; ++set) {
        sets[set] = spawn<RaceSelector>();
        sets[set]->keepOnlySet(set);
        manager->UpdateStatList(sets[set]);
    }
    runFrames(1);
    race->levelBits = race->object().addChild("levelBits");
    race->raceNumber = 9;
    race->setTriggers(true, false);
    EXPECT_FALSE(sets[0]->object().isActive());
    EXPECT_TRUE(sets[1]->object().isActive());

    race->setTriggers(false, false);
    EXPECT_FALSE(sets[0]->object().isActive());
    EXPECT_FALSE(sets[1]->object().isActive()) << "as in free play";
}

}  // namespace
}  // namespace adeda
