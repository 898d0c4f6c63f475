/*
 * Fires weapons from car 0 at cars placed by hand and checks who spins or skids and which weapon
 * is still held. The fixture builds the weapon templates, the pool and the ground before it starts
 * the race, then switches off the other cars' AI so that they stay where put() sets them. Each
 * test arms car 0, launches and lets time run.
 */
#include "tests/races/race_fixture.h"
#include "vehicles/weapons/missile.h"
#include "world/stopper.h"

namespace adeda {
namespace {

using enum Competitor::WeaponType;

class WeaponTest : public RaceTest {
protected:
    WeaponTest() {
        weaponTemplate<Missile>("weapon_missile");
        weaponTemplate<Missile>("weapon_cannon")->isCannon = true;
        weaponTemplate<Stopper>("weapon_oilslick")->isOilSlick = true;
        spawn<PoolManager>();
        spawn<BoxCollider>("ground")->setSize({400, 0.1f, 400});
        start();
        for (int slot = 1; slot < RaceManager::MAX_COMPETITORS; ++slot) racer(slot).m_AIEnabled = false;
        put(0, 0, 0);
    }

    void put(int slot, float x, float z) {
        car(slot).object().setPose({x, 1, z}, kNoRotation);
        racer(slot).reduceVelocity();
    }
    // The racer stores the moment its spin ends, so a time still ahead means that it is spinning.
    bool isSpinning(int slot) { return racer(slot).weaponSpinoutTime() > time::now(); }

private:
    template <class T>
    static Handle<T> weaponTemplate(const std::string& name) {
        const auto root = resources::createTemplate(name);
        root->add<Rigidbody>()->setKinematic(true);
        root->get<Rigidbody>()->useGravity = false;
        const auto box = root->add<BoxCollider>();
        // A trigger reports the cars it overlaps without pushing them.
        box->setTrigger(true);
        box->setSize(Vec3{3});
        return root->add<T>();
    }
};

TEST_F(WeaponTest, AMissileHomesOnTheMostCentralCar) {
    // Car 1 is nearer but about 29 degrees off the line of fire, car 2 only about 10, so the angle
    // has to win over the distance.
    put(1, 25, 45);
    put(2, -14, 80);
    racer(0).setWeapon(weapon_missile, false);
    racer(0).launchCurrentWeapon(false);
    EXPECT_EQ(racer(0).currentWeapon(), weapon_none);
    runFor(2.4);
    EXPECT_FALSE(isSpinning(1));
    EXPECT_TRUE(isSpinning(2));
    EXPECT_EQ(scene::findComponent<Missile>(), nullptr);
}

TEST_F(WeaponTest, AShellThatTouchesAnotherCarStillHitsItsTarget) {
    put(1, 0, 10);
    put(2, 0, 50);
    racer(0).setWeapon(weapon_cannon, false);
    runFrames(2);
    racer(0).launchCurrentWeapon(false);
    runFor(0.3);
    EXPECT_FALSE(isSpinning(1));
    EXPECT_TRUE(isSpinning(2));
}

TEST_F(WeaponTest, ASlickArmsLateAndIgnoresVehiclesOutsideTheRace) {
    racer(0).setWeapon(weapon_oilslick, false);
    racer(0).launchCurrentWeapon(false);
    runFor(0.1);
    // Car 0 leaves before the slick arms, or it could be caught by its own.
    put(0, 0, 30);
    const auto stranger =
        instantiate(VehicleManager::self->opponentVehicles[0]->object(), {30, 1, 0}, kNoRotation);
    runFor(0.3);
    stranger->setPosition({0, 1, -3});
    runFor(0.1);
    EXPECT_FALSE(isSpinning(0));
    ASSERT_TRUE(scene::findComponent<Stopper>());

    // Clears the spot, so that car 1 is the one vehicle on the slick.
    destroyNow(stranger);
    put(1, 0, -3);
    runFor(0.1);
    EXPECT_NEAR(racer(1).weaponSkidTime() - time::now(), 2.15, 0.1);
    EXPECT_EQ(scene::findComponent<Stopper>(), nullptr);
}

TEST_F(WeaponTest, OneWeaponAtATimeHeldUntilThereIsATargetOrPatienceEnds) {
    racer(0).setWeapon(weapon_missile, false);
    // A weapon is already held, so this second one must be ignored.
    racer(0).setWeapon(weapon_cannon, false);
    racer(0).launchCurrentWeapon(true);
    EXPECT_EQ(racer(0).currentWeapon(), weapon_missile);
    runFor(6.1);
    racer(0).launchCurrentWeapon(true);
    EXPECT_EQ(racer(0).currentWeapon(), weapon_none);

    racer(0).setWeapon(weapon_random, false);
    runFor(1.3);
    EXPECT_EQ(racer(0).currentWeapon(), weapon_none);
    runFor(0.2);
    EXPECT_NE(racer(0).currentWeapon(), weapon_none);
}

}  // namespace
}  // namespace adeda
