/*
 * Checks how packages are collected, counted by colour group and remembered, and how the stars of
 * a mission join the yellow count. A test reports a touch through triggerEntered with a collider,
 * or with an empty handle, which counts as a valid taker outside a mission. The fixture places one
 * yellow and two blue packages beside a mission that has not begun, so the expected totals follow
 * from these few objects.
 */
#include "core/tt.h"
#include "engine/physics/colliders.h"
#include "engine/platform/preferences.h"
#include "engine/scene/resources.h"
#include "missions/collecty_coin.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

class Packages : public EngineTest {
protected:
    Packages() {
        // These two looks are for group 0, which is why the look is checked on a yellow package.
        for (const char* look : {"package_0_new", "package_0_collected"}) resources::createTemplate(look);
        Motorcycle_Controller::setPlayerCar(vehicle("player"));
        runFrames(1);
    }

    /// Switched off: only its collider matters.
    static Handle<Motorcycle_Controller> vehicle(const std::string& name) {
        const Handle<SceneObject> object = scene::create(name);
        object->setActive(false);
        // The collider sits on a child, and colliderOf relies on that child being the first.
        object->addChild("CollidersBox")->add<BoxCollider>();
        return object->add<Motorcycle_Controller>();
    }
    static Handle<Collider> colliderOf(const Handle<Motorcycle_Controller>& vehicle) {
        return vehicle->object().child(0)->get<Collider>();
    }

    // Group and name must be set before the next frame, in which a package finds out whether it
    // was collected earlier.
    static Handle<CollectyCoin> place(int group, const std::string& name) {
        const Handle<CollectyCoin> package = spawn<CollectyCoin>(name);
        package->myGroup = group;
        package->myName = name;
        return package;
    }

    Handle<Instructor> ticker = spawn<Instructor>();
    Handle<MissionHandler> mission = spawn<MissionHandler>();
    Handle<CollectyCoin> yellow = place(0, "yellow");
    Handle<CollectyCoin> blue = place(1, "blue");
    Handle<CollectyCoin> otherBlue = place(1, "other blue");
};

TEST_F(Packages, EachCountsOnceWhicheverColourComesFirst) {
    // Repeats and mixed colours in one run: five touches of two packages leave one collected in
    // each group.
    for (const Handle<CollectyCoin> package : {blue, blue, yellow, yellow, blue}) package->triggerEntered({});
    EXPECT_EQ(CollectyCoin::getNumCollectedCoins(0), 1);
    EXPECT_EQ(CollectyCoin::getNumCollectedCoins(1), 1);
    EXPECT_EQ(prefs::getInt("highest_nos_cache1"), 1);
    // One of the two blue packages is taken; the yellow one does not enter into this line.
    EXPECT_EQ(ticker->string1, "  " + TT::blue(1) + TT::white(" of ") + TT::blue(2));
    EXPECT_THAT(yellow->subObject->name(), testing::StartsWith("package_0_collected"));

    // A second object with the same group and name plays the same package after a restart, and
    // learns from what was stored that it is gone.
    const Handle<CollectyCoin> afterRestart = place(0, "yellow");
    runFrames(1);
    EXPECT_TRUE(afterRestart->alreadyCollected);
}

TEST_F(Packages, OnlyThePlayerTakesOneAndNotDuringAMission) {
    // A collider that belongs to no vehicle takes nothing, and neither does the car of an
    // opponent.
    yellow->triggerEntered(spawn<BoxCollider>());
    const Handle<Motorcycle_Controller> rival = vehicle("rival");
    rival->isAI = true;
    blue->triggerEntered(colliderOf(rival));
    EXPECT_FALSE(yellow->alreadyCollected);
    EXPECT_FALSE(blue->alreadyCollected);
    EXPECT_EQ(CollectyCoin::getNumCollectedCoins(1), 0);
    EXPECT_EQ(ticker->string1, "");

    // The package that refused the rival is still there for the player.
    blue->triggerEntered(colliderOf(Motorcycle_Controller::playerCar()));
    EXPECT_TRUE(blue->alreadyCollected);

    MissionManager::currentMission = mission;
    // The empty handle is accepted in the first test, so the refusal here is due to the mission.
    yellow->triggerEntered({});
    EXPECT_FALSE(yellow->alreadyCollected);
}

TEST_F(Packages, AMissionsStarsCountAsYellowAndAreNeverTakenAway) {
    EXPECT_EQ(CollectyCoin::getNumCoins(0, true), 1);
    // One yellow package and the four stars of the one mission; passing true leaves the stars out.
    EXPECT_EQ(CollectyCoin::getNumCoins(0, false), 5);

    mission->begin();
    // Hitting traffic costs one star of four, so the yellow count is 3 with no package taken, and
    // the mission is not yet complete.
    mission->notifyHitTraffic();
    mission->end(false);
    EXPECT_EQ(CollectyCoin::getNumCollectedCoins(0), 3);
    EXPECT_EQ(CollectyCoin::numCompleteMissions(), 0);

    // The first run earns all four stars and is stored as 5. The second is cancelled and must
    // leave that result alone.
    for (const bool cancelled : {false, true}) {
        mission->begin();
        mission->end(cancelled);
        EXPECT_EQ(prefs::getInt("mission_unset"), 5);
        EXPECT_EQ(CollectyCoin::numCompleteMissions(), 1);
    }
}

}  // namespace
}  // namespace adeda
