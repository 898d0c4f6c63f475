/*
 * Runs zombies in a small physics scene and judges them by how far they have moved, which clip
 * plays and what they touch. The player's place is set through static coordinates, apart from the
 * player's car, so a test can lure the zombie without moving anything. The Ticker component drives
 * it at each physics step. The last test puts a package's own zombie in place of the fixture's.
 */
#include "content/figures/figures.h"
#include "core/pool_manager.h"
#include "engine/animation/animation.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/resources.h"
#include "missions/collecty_coin.h"
#include "tests/support/engine_test.h"
#include "vehicles/motorcycle_controller.h"
#include "world/zombies/c_zombie.h"

namespace adeda::content {
namespace {

// Stands in for the world grid, which ticks what is in view.
struct Ticker : Component {
    void onPhysicsStep() override {
        const Handle<CZombie> zombie = get<CZombie>();
        // Skips the steps before the zombie has its transform, and those where showMesh says no.
        if (zombie && zombie->_thisTransform && zombie->showMesh(true)) zombie->Tick();
    }
};

class ZombieTest : public EngineTest {
protected:
    static constexpr Vec3 kHome{630, 0, 620};  // 20 m from its cell's southern edge

    ZombieTest() {
        // The block is 1 m thick around -0.5, so its top is at height 0, and it reaches from 500
        // to 700 both ways, well past kHome.
        addBlock({600, -0.5f, 600}, {200, 1, 200});
        // The hub only has to exist.
        car->add<Motorcycle_Controller>([](Motorcycle_Controller& hub) { hub.setEnabled(false); });
        Motorcycle_Controller::setPlayerCar(car->get<Motorcycle_Controller>());
        zombie->object().add<Ticker>();
    }

    static Handle<SceneObject> addBlock(Vec3 centre, Vec3 size) {
        const Handle<SceneObject> block = scene::create("block", centre);
        block->add<BoxCollider>()->setSize(size);
        return block;
    }
    // Sets where the zombie takes the player to be; the car stays where it is.
    static void lookFrom(Vec3 offset) {
        CObject::lastPlayerX = kHome.x + offset.x;
        CObject::lastPlayerZ = kHome.z + offset.z;
    }
    Vec3 travelled() const { return zombie->object().position() - kHome; }
    std::string clip() const { return std::string(zombie->get<Animation>()->currentClip()); }

    Handle<SceneObject> car = scene::create("car", kHome + Vec3(30, 1, 0));
    Handle<CZombie> zombie = addZombie(nullptr, "zombie", kHome + kUp)->get<CZombie>();
};

TEST_F(ZombieTest, WalksUpToThePlayerAndAttacks) {
    lookFrom({0, 0, 8});
    runFor(2);
    // 3.6 m in 2 seconds is about 1.8 m/s. Three more seconds would bring it past the player, so
    // the second check shows that it stopped 1.4 m short.
    EXPECT_NEAR(travelled().z, 3.6f, 0.4f);
    EXPECT_NEAR(travelled().y, 0, 0.05f);
    EXPECT_THAT(clip(), testing::AnyOf("Walk", "Shamble"));

    runFor(3);
    EXPECT_NEAR(travelled().z, 8 - 1.4f, 0.1f);
    EXPECT_THAT(clip(), testing::StartsWith("Attack"));
}

TEST_F(ZombieTest, StopsAtAHighStepAndAtTheEdgeOfItsCell) {
    // The step is 2 m deep around 4 m, so its near face is at 3 m and the zombie halts half a
    // metre before it. Its top is 0.3 m above the ground.
    const Handle<SceneObject> step = addBlock(kHome + Vec3(0, 0, 4), {10, 0.6f, 2});
    lookFrom({0, 0, 9});
    runFor(4);
    EXPECT_NEAR(travelled().z, 2.5f, 0.1f);
    EXPECT_EQ(clip(), "Idle");

    destroyNow(step);
    // Despite its name this bound is a z coordinate. The zombie stops 1.2 m short of it and
    // attacks from there, though the player is still 4.2 m away.
    zombie->highBoundY = kHome.z + 6;
    runFor(4);
    EXPECT_NEAR(travelled().z, 4.8f, 0.1f);
    EXPECT_TRUE(zombie->isAttacking);
}

TEST_F(ZombieTest, ShovesAVehicleThatIsInItsWay) {
    car->setPosition(kHome + Vec3(0, 0.6f, 2));
    car->add<BoxCollider>();
    const Handle<Rigidbody> body = car->add<Rigidbody>();
    body->setMass(1000);
    // Keeps the car from dropping, so that its speed comes from the blow alone: 10,000 N for 0.02
    // s on 1000 kg is 0.2 m/s.
    body->useGravity = false;
    lookFrom({0, 0, 9});
    runFor(1.8);
    EXPECT_NEAR(body->velocity().z, 0.2f, 0.02f) << "one blow of 10 kN for one step";
}

TEST_F(ZombieTest, FlinchesAtANudgeAndThenCarriesOn) {
    lookFrom({0, 0, 1});
    runFor(2);
    const std::string before = clip();
    // Starts 1 m to the side at 3 m/s, so it arrives within a third of a second, before the check
    // at 0.4.
    const Handle<Rigidbody> ball = addBlock(kHome + Vec3(1, 1.2f, 0), Vec3(0.2f))->add<Rigidbody>();
    ball->useGravity = false;
    ball->setVelocity({-3, 0, 0});
    runFor(0.4);
    EXPECT_EQ(clip(), "Hit_Light");
    runFor(1.5);
    EXPECT_EQ(clip(), before);
}

TEST_F(ZombieTest, LaidOnTheGroundItKeepsRoughlyTheWayItFaced) {
    runFrames(1);
    for (const float yaw : {90.0f, -150.0f}) {
        zombie->object().setLocalEulerAngles({0, yaw, 0});
        zombie->placeOnGround(true);
        const Vec3 facing = zombie->object().forward();
        // The difference has to be wrapped before it is compared: facing 170 after a yaw of -150
        // gives 320, which is a turn of -40.
        const float turned = CZombie::fixAngle(std::atan2(facing.x, facing.z) * kRadToDeg - yaw);
        EXPECT_GE(turned, -40.5f) << yaw;
        EXPECT_LT(turned, 39.5f) << yaw;
        EXPECT_NEAR(zombie->object().position().y, 0, 1e-3);
    }
}

TEST_F(ZombieTest, OnlyThePlayersHardHitCollectsThePackageAndLeavesItsCarrierLyingThere) {
    // The package brings its own carrier, so the fixture's zombie has to go first.
    destroyNow(zombie->object());
    spawn<PoolManager>();
    turnIntoZombie(resources::createTemplate("package_3_new"));
    const Handle<CollectyCoin> package = scene::create("package", kHome)->add<CollectyCoin>();
    package->myGroup = 3;
    package->spawnZombie = true;
    // The carrier is there to be picked up after these frames; it then needs a Ticker of its own
    // to walk.
    runFrames(2);
    zombie = package->myZombie;
    zombie->object().add<Ticker>();
    lookFrom({0, 0, 8});
    runFor(5);
    // The carrier must have left the package's place, or the check that the body lies where it was
    // hit would prove little.
    ASSERT_GT(travelled().z, 6);
    // Sets the vehicle 3 m to the side at 10 m/s, so it hits after about 0.3 s and leaves the fall
    // two seconds to finish.
    const auto ram = [&](Handle<SceneObject> vehicle) {
        vehicle->setPosition(zombie->object().position() + Vec3(3, 1, 0));
        vehicle->add<BoxCollider>();
        vehicle->add<Rigidbody>()->setVelocity({-10, 0, 0});
        runFor(2.5);
    };

    // Has the same hub component as the player's car but is not registered with setPlayerCar, so
    // the two rams differ in whose vehicle it is.
    const Handle<SceneObject> traffic = scene::create("traffic car");
    traffic->add<Motorcycle_Controller>([](Motorcycle_Controller& hub) { hub.setEnabled(false); });
    ram(traffic);
    EXPECT_FALSE(package->alreadyCollected) << "not for the player";
    ASSERT_TRUE(zombie);
    EXPECT_FALSE(zombie->knockingOut);
    destroyNow(traffic);
    runFor(0.5);

    // Noted before the hit, as the handle to this zombie is empty afterwards.
    const Vec3 hitAt = zombie->object().position();
    ram(car);
    EXPECT_TRUE(package->alreadyCollected);
    // myZombie now leads to another object, the one left lying there.
    const SceneObject& fallen = package->myZombie->object();
    EXPECT_FALSE(zombie) << "the old carrier is retired";
    EXPECT_LT(distance(fallen.position(), hitAt), 0.1f);
    EXPECT_LT(fallen.findDescendant("head")->position().y, 0.5f);
    EXPECT_EQ(fallen.localScale(), Vec3(1.8f));
    EXPECT_EQ(fallen.getInChildren<SkinnedMeshRenderer>()->sharedMaterial,
              package->myZombie->materialList[4]);
    // Without a collider the body can't be hit again or stop a vehicle.
    EXPECT_FALSE(fallen.getInChildren<Collider>());
}

}  // namespace
}  // namespace adeda::content
