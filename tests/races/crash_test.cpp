/*
 * Rams the player's car into opponents and a wall, and checks what each crash does to the takedown
 * count, the boost fuel, the time scale and the restore that follows. The fixture starts a race,
 * switches the opponents' driving off and lets some seconds pass. Since the cars have no engines,
 * every collision comes from ram, which lines both bodies up afresh.
 */
#include "tests/races/race_fixture.h"

namespace adeda {
namespace {

class CrashTest : public RaceTest {
protected:
    static constexpr Vec3 kOpenSpace{0, 0, 0};

    CrashTest() {
        start();
        // Parked opponents would otherwise reverse and be hooked back onto the course.
        for (int slot = 1; slot < RaceManager::MAX_COMPETITORS; ++slot) racer(slot).m_AIEnabled = false;
        runFor(4.1);
    }

    // Puts the target 6 m ahead at the origin. Both cars are 4 m long, which leaves a gap of 2 m,
    // and at 10 m/s the car covers 4 m in the 0.4 s, so they do meet.
    void ram(SceneObject& target, float speed) {
        target.setPose(kOpenSpace + kForward * 6.0f, kNoRotation);
        car(0).object().setPose(kOpenSpace, kNoRotation);
        // Clears what motion is left from the last crash, so the impact has the speed given.
        racer(0).reduceVelocity();
        car(0).body->setVelocity(kForward * speed);
        runFor(0.4);
        // Lifts the target out of the way, each one to a height of its own: the first by 110 m,
        // the second by 120 m.
        target.setPosition(target.position() + kUp * (100.0f + 10 * ++rams_));
        racer(0).reduceVelocity();
    }

private:
    int rams_ = 0;
};

TEST_F(CrashTest, EveryTakedownCountsOnceAndOnlyTheFirstOfASlowMotionSlowsTime) {
    // An impact of 10 is too slow for a takedown; 15 is enough.
    ram(car(1).object(), 10);
    EXPECT_EQ(race->numTakedowns, 0);

    ram(car(2).object(), 15);
    EXPECT_EQ(race->numTakedowns, 1);
    EXPECT_TRUE(racer(2).doingCinematic());
    EXPECT_NEAR(car(0).boostFuel(), 0.6f, 0.01f);
    racer(0).doTakedown(nullptr);
    EXPECT_EQ(race->numTakedowns, 2) << "announced during the slow motion";
    // The second takedown counted but brought no further fuel.
    EXPECT_NEAR(car(0).boostFuel(), 0.6f, 0.01f);
    runFor(0.7);
    EXPECT_NEAR(time::scale(), 0.27f, 0.03f);
    runFor(1.5);
    EXPECT_EQ(time::scale(), 1);

    car(0).useNos(false, false, false, false, false);
    ram(car(3).object(), 15);
    EXPECT_EQ(race->numTakedowns, 3);
    EXPECT_FALSE(race->didBreakage);

    runFor(2.5);
    racer(0).doFlash();
    ram(car(4).object(), 15);
    EXPECT_EQ(race->numTakedowns, 4) << "announced while the car flashed";
    // The takedown counted, but a flashing car does not set off the slow motion.
    EXPECT_EQ(time::scale(), 1);
}

TEST_F(CrashTest, AWallAtSpeedCostsTheBonusAndEndsInAShieldedRestore) {
    const auto wall = spawn<BoxCollider>("wall");
    wall->setSize({20, 20, 1});
    // A wall hit at 20 leaves the bonus intact; 25 breaks it.
    ram(wall->object(), 20);
    EXPECT_FALSE(race->didBreakage);

    ram(wall->object(), 25);
    EXPECT_TRUE(race->didBreakage);
    EXPECT_TRUE(racer(0).doingCinematic());
    runFor(2);
    EXPECT_EQ(racer(0).restoreCount, 1);
    EXPECT_TRUE(racer(0).isFlashing());

    // The same impact that wrecked the car before has no effect while it flashes after the
    // restore.
    ram(wall->object(), 25);
    EXPECT_FALSE(racer(0).doingCinematic());
}

TEST_F(CrashTest, AnOpponentOnItsRoofIsRestoredAtOnce) {
    // Half a turn about the forward axis puts the wheels up.
    car(1).object().setRotation(fromEuler(0, 0, 180));
    runFor(0.1);
    EXPECT_EQ(racer(1).restoreCount, 1);
    EXPECT_GT(car(1).object().up().y, 0.9f);
}

}  // namespace
}  // namespace adeda
