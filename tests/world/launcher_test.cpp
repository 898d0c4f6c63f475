/*
 * Sends boxes through a flipper and a portal and checks that these react to the vehicle registered
 * as the player's and not to another. The stranger goes through both first, while the player stays
 * parked and must not be moved; then the player goes through each. The vehicles are little more
 * than a body and a box collider, carried along by the physics at the velocity they are given.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"
#include "world/pads/c_flipper.h"
#include "world/pads/c_portal.h"

namespace adeda {
namespace {

// A flipper and a pair of portals in open space, and two weightless boxes that drive into them.
class Launchers : public EngineTest {
protected:
    static constexpr Vec3 kFlipper{0, 0, 0};
    static constexpr Vec3 kPortal{100, 0, 0};
    static constexpr Vec3 kExit{200, 0, 0};
    static constexpr Vec3 kParking{0, 0, -300};

    Launchers() {
        flipper->forcedExitSpeed = 30;
        flipper->object().add<SphereCollider>()->setTrigger(true);
        entry->isStart = true;
        entry->target = exit;
        entry->object().add<BoxCollider>()->setTrigger(true);
        Motorcycle_Controller::setPlayerCar(player);
        runFrames(1);
    }

    static Handle<Motorcycle_Controller> vehicle(const std::string& name) {
        const Handle<SceneObject> root = scene::create(name, kParking);
        // Without gravity it keeps to the straight line that takes it through the trigger.
        root->add<Rigidbody>()->useGravity = false;
        root->addChild("CollidersBox")->add<BoxCollider>()->setSize({2, 1.5f, 4});
        return root->add<Motorcycle_Controller>([](Motorcycle_Controller& hub) {
            hub.setEnabled(false);  // only its body is wanted
            hub.body = hub.get<Rigidbody>();
        });
    }
    /// Drives it through the spot, and out of the way again.
    void driveThrough(Motorcycle_Controller& car, Vec3 spot) {
        // It starts 5 m short and covers 10 m in half a second at 20 m/s, so undisturbed it ends 5
        // m past the spot.
        car.object().setPosition(spot + Vec3(-5, 0, 0));
        car.body->setVelocity({20, 0, 0});
        runFor(0.5);
        // Counting from 1 leaves the first slot, `kParking` itself, to the player.
        car.object().setPosition(kParking + Vec3(50, 0, 0) * float(++trips_));
        car.body->setVelocity(kZero);
        runFrames(1);
    }

    Handle<CFlipper> flipper = spawn<CFlipper>("flipper");
    Handle<CPortal> entry = scene::create("entry", kPortal)->add<CPortal>();
    Handle<CPortal> exit = scene::create("exit", kExit)->add<CPortal>();
    Handle<Motorcycle_Controller> player = vehicle("player");
    Handle<Motorcycle_Controller> stranger = vehicle("stranger");

private:
    int trips_ = 0;
};

TEST_F(Launchers, OnlyThePlayersVehicleSetsThemOffAndThenItIsThePlayerThatGoes) {
    for (const Vec3& spot : {kFlipper, kPortal}) {
        const Vec3 parked = player->object().position();
        driveThrough(*stranger, spot);
        EXPECT_EQ(player->object().position(), parked) << spot.x;
        EXPECT_EQ(player->body->velocity(), kZero) << spot.x;
    }
    EXPECT_EQ(flipper->state, CFlipper::CollectableState::state_ready);
    EXPECT_EQ(entry->state, CPortal::CollectableState::state_ready);

    player->object().setPosition(kFlipper + Vec3(-5, 0, 0));
    player->body->setVelocity({20, 0, 0});
    runFor(0.3);
    // The speed is the flipper's `forcedExitSpeed`, not the 20 m/s it came in with.
    EXPECT_NEAR(length(player->body->velocity()), 30, 0.1f) << "the flipper";
    player->object().setPosition(kPortal + Vec3(-5, 0, 0));
    player->body->setVelocity({20, 0, 0});
    runFor(0.3);
    // Entry and exit are 100 m apart and 0.3 s of driving covers 6 m, so the player can be this
    // near only by being moved.
    EXPECT_LT(distance(player->object().position(), kExit), 10) << "the portal";
}

}  // namespace
}  // namespace adeda
