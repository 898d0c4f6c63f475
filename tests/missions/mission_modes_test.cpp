/*
 * Plays missions by calling their rules directly: touches of a target, hits between vehicles and
 * flips are reported by hand, and scores, stars and stored results are read back. The fixture sets
 * one player against two partnered opponents, with two pickups and a drop-off for each side at
 * both. Notices sent through MissionManager reach the mission because the fixture has made it the
 * current one, and a mission that has ended is no longer current.
 */
#include "core/tt.h"
#include "engine/physics/colliders.h"
#include "engine/platform/preferences.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "missions/mission_target.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"
#include "world/traffic/c_vehicle.h"

namespace adeda {
namespace {

using Vehicle = Handle<Motorcycle_Controller>;
using State = MissionHandler::MissionState;

class MissionModes : public EngineTest {
protected:
    // Targets, places and teams are filled in before the first frame and before begin. The state
    // is then set by hand, so every test starts with the package waiting to be picked up.
    MissionModes() {
        mission->playerTarget = spawn<MissionTarget>();
        mission->aiTarget = spawn<MissionTarget>();
        mission->aiTarget->isFriendly = false;
        for (const float x : {100, 200}) {
            mission->pickup_locations.push_back(scene::create("pickup", {x, 0, 0}));
            mission->dropoffs_friendly.push_back(scene::create("ours", {x, 0, 50}));
            mission->dropoffs_others.push_back(scene::create("theirs", {x, 0, -50}));
        }
        mission->friendlies = {player};
        mission->others = {blue, red};
        runFrames(1);
        MissionManager::currentMission = mission;
        mission->begin();
        mission->setCurrentState(State::state_get_contraband);
    }

    /// Switched off: the rules are under test, not the driving.
    static Vehicle vehicle(bool isAI, bool isInTeam) {
        const Handle<SceneObject> object = scene::create("vehicle");
        object->setActive(false);
        object->add<BoxCollider>();
        const Vehicle hub = object->add<Motorcycle_Controller>();
        hub->isAI = isAI;
        hub->isInTeam = isInTeam;
        // Follows from isAI, so a vehicle made with (true, false) belongs to neither team and can
        // serve as traffic.
        hub->isPlayerTeam = !isAI;
        return hub;
    }

    // Waits first and touches afterwards, so the time counts from the touch before. The default of
    // 1.1 s is long enough for a steal to count; 0.5 s is not. The side of the toucher picks the
    // target.
    void touchOwnTarget(Vehicle toucher, double afterSeconds = 1.1) {
        runFor(afterSeconds);
        mission->teamHitTarget(toucher->isPlayerTeam ? mission->playerTarget : mission->aiTarget, toucher);
    }

    // Reports a collision as seen by own: the collider of the other vehicle and a velocity along
    // the forward axis, which stands for the force of the impact. The answer is that of notifyHit.
    static bool hit(Vehicle own, Vehicle other, float speed) {
        return MissionManager::notifyHit(own, {other->get<Collider>(), {}, kForward * speed, {}});
    }

    Handle<Instructor> ticker = spawn<Instructor>();
    Handle<MissionHandler> mission = spawn<MissionHandler>();
    Vehicle player = vehicle(false, true);
    Vehicle blue = vehicle(true, true);
    Vehicle red = vehicle(true, true);
};

TEST_F(MissionModes, APackageIsStolenRecoveredAndDelivered) {
    mission->chaseMode = false;
    touchOwnTarget(player);
    // The player holds the package since the touch before, and half a second later it can't be
    // stolen yet.
    touchOwnTarget(blue, 0.5);
    EXPECT_EQ(mission->bearer(), player) << "too soon after the pickup";
    touchOwnTarget(blue);
    touchOwnTarget(red);
    EXPECT_EQ(mission->bearer(), blue) << "a partner neither delivers nor steals";
    touchOwnTarget(player);
    EXPECT_FALSE(blue->isBearer());
    // The player has just won the package back, so this touch delivers it and scores.
    touchOwnTarget(player);
    EXPECT_EQ(mission->playerScore, 1);
    // With one delivery made, the next pickup is the second place, at x = 200.
    EXPECT_EQ(mission->aiTarget->object().position().x, 200);
    EXPECT_EQ(mission->currentState(), State::state_get_contraband);
}

TEST_F(MissionModes, LosingADeliveryStillEndsItButWithoutTheTimeAndSafetyStars) {
    mission->chaseMode = false;
    // Two touches make a delivery, a pickup and a drop-off, so four use up both places and end the
    // mission.
    for (int touch = 0; touch < 4; ++touch) touchOwnTarget(blue);
    EXPECT_FALSE(MissionManager::currentMission);
    // The order is done, in time, undamaged, safe.
    EXPECT_EQ(mission->starEndStates, (MissionHandler::Stars{true, false, true, false}));
}

TEST_F(MissionModes, TheStoredResultHoldsNoStarThatWasNotEarned) {
    struct Case {
        bool late, flipped, unsafe;
        // Five values can't express every set of stars, so a set without a number of its own is
        // stored as a smaller one. Late but safe and undamaged earns three stars, yet is stored as
        // 3, which stands for two of them.
        int stored;  // done; done, in time; done, undamaged; all three of those; all four
    };
    for (const auto [late, flipped, unsafe, stored] : {Case{false, false, false, 5},
                                                       {false, false, true, 4},
                                                       {true, false, false, 3},
                                                       {true, false, true, 3},
                                                       {false, true, false, 2},
                                                       {false, true, true, 2},
                                                       {true, true, false, 1},
                                                       {true, true, true, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << "late " << late << ", flipped " << flipped << ", unsafe " << unsafe);
        // Each row starts from no stars, so the number it stores comes from its own flags and not
        // from a better row before it.
        mission->setCurrentCompletion(MissionHandler::CompletionTypes::NoStars);
        mission->begin();
        mission->carArrivedLate = late;
        mission->carGotFlipped = flipped;
        mission->othersFinishedFirst = unsafe;
        mission->end(false);
        EXPECT_EQ(prefs::getInt("mission_unset"), stored);
        mission->getMarkerSprite();
        // A star read back from the stored number may be missing, but none may appear that the run
        // did not earn.
        for (int star = 0; star < 4; ++star) EXPECT_LE(mission->stars[star], mission->starEndStates[star]);
    }
}

TEST_F(MissionModes, OnlyAResetInTheRunCostsTheNoDamageStar) {
    runFor(5.5);  // past the grace after the start
    for (const State before : {State::state_disabled, State::state_ended}) {
        mission->setCurrentState(before);
        MissionManager::notifyFlip();
    }
    EXPECT_FALSE(mission->carGotFlipped);
    EXPECT_NE(ticker->string2, TT::blue("Wrecked it!"));

    mission->setCurrentState(State::state_get_contraband);
    MissionManager::notifyFlip();
    EXPECT_TRUE(mission->carGotFlipped);
    EXPECT_EQ(ticker->string2, TT::blue("Wrecked it!"));
}

TEST_F(MissionModes, AChaseEndsWhenBothAreRammedAndTrafficCostsTheSafetyStar) {
    // Neither partners touching nor the player running into an opponent counts as a hit on
    // traffic, however fast.
    EXPECT_FALSE(hit(blue, red, 50));
    EXPECT_FALSE(hit(player, blue, 50));
    EXPECT_FALSE(mission->othersFinishedFirst);
    const Vehicle traffic = vehicle(true, false);
    traffic->object().add<CVehicle>();
    EXPECT_TRUE(hit(player, traffic, 5));

    // The chase is on here, as chaseMode keeps its default. Blue survives a hit of 20 with 0.52
    // left; the next one, of 30, takes it out and the ticker turns to Red.
    hit(blue, player, 20);
    EXPECT_FLOAT_EQ(blue->carHealth, 0.52f);
    hit(blue, player, 30);
    EXPECT_EQ(ticker->string1, "Now catch Red!");
    // As a bike, Red goes down at a single hit of 16, less than Blue survived.
    red->isBike = true;
    hit(red, player, 16);
    EXPECT_FALSE(MissionManager::currentMission);
    // Done, in time and undamaged make 4; the traffic hit earlier in the run keeps it from being
    // 5.
    EXPECT_EQ(prefs::getInt("mission_unset"), 4);
}

}  // namespace
}  // namespace adeda
