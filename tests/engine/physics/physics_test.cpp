/*
 * Builds small scenes of blocks, sheets and bodies, lets them run, and checks where things come to
 * rest, what listeners are told and what rays hit. Time advances in seconds through `runFor`, or
 * through `step` where the number of physics steps matters. Contacts and trigger visits are
 * gathered by `Witness` components while time runs, so these are attached before the event they
 * are to record.
 */
#include "engine/physics/physics.h"

#include "engine/physics/joint.h"
#include "tests/support/engine_test.h"
#include "tests/support/physics_scenes.h"

namespace adeda {
namespace {

using namespace testing_ground;
using testing::ElementsAre;

class Physics : public EngineTest {
protected:
    // Each frame is a hair longer than a physics step, so rounding cannot leave it just short and
    // skip the step. The surplus stays harmless: 200 calls gather 0.00002 s.
    void step(int count = 1) {
        while (count-- > 0) runtime.runFrame(time::kPhysicsStep + 1e-7);
    }
};

TEST_F(Physics, EveryFormComesToRestOnBoxesAndTrianglesAndFallsAsleep) {
    addBlock({0, -1, 0}, {20, 2, 20});
    // The triangle site lies about 800 m out, where neighbouring floats are some 0.00006 m apart,
    // so contacts are also tried at coarser precision.
    addSheet({790, 0, 790}, {20, 0, 0}, {0, 0, 20}, 7);
    std::vector<std::pair<Handle<Rigidbody>, float>> restHeights;
    for (const Vec3& site : {Vec3(0, 3, 0), Vec3(800, 3, 800)}) {
        restHeights.emplace_back(addBody<BoxCollider>(site), 0.5f);
        // The tilted box has to topple flat onto a face, or its centre would stay higher than 0.5.
        restHeights.back().first->setRotation(fromEuler(20, 30, 10));
        restHeights.emplace_back(addBody<SphereCollider>(site + kRight * 4.0f), 0.5f);
        const Handle<Rigidbody> hull = addBody<MeshCollider>(site - kRight * 4.0f);
        hull->get<MeshCollider>()->setMesh(Mesh::cube());
        hull->get<MeshCollider>()->setConvex(true);
        restHeights.emplace_back(hull, 0.5f);
    }
    runFor(6);
    for (const auto& [body, height] : restHeights) EXPECT_NEAR(body->position().y, height, 0.03);
    EXPECT_EQ(physics::awakeBodyCount(), 0);
}

TEST_F(Physics, AStackSleepsAsOneAndFallsWhenItsFloorGoes) {
    const Handle<BoxCollider> floor = addFloor();
    addBody({0, 0.5f, 0});
    const Handle<Rigidbody> top = addBody({0.2f, 1.6f, 0});
    runFor(3);
    ASSERT_EQ(physics::awakeBodyCount(), 0);
    EXPECT_NEAR(top->position().y, 1.5, 0.03);
    // Both bodies are asleep by now, so losing the floor has to wake them; otherwise the top one
    // would hang at 1.5.
    floor->setEnabled(false);
    runFor(1);
    EXPECT_LT(top->position().y, -2);
}

TEST_F(Physics, ForceModesConstraintsAndTheSpinCap) {
    // Expected speeds for a push of 100 on a mass of 10 with a step of 0.02 s: 100 / 10 * 0.02 =
    // 0.2, 100 * 0.02 = 2, 100 / 10 = 10, and 100 unchanged.
    const std::pair<ForceMode, float> speedAfterOneStep[] = {{ForceMode::Force, 0.2f},
                                                             {ForceMode::Acceleration, 2},
                                                             {ForceMode::Impulse, 10},
                                                             {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : speedAfterOneStep) {
        const Handle<Rigidbody> body = addBody({0, 0, 0}, 10);
        body->setConstraints(Rigidbody::kFreezePositionY);
        body->addForce({100, 100, 0}, mode);
        body->setAngularVelocity({400, 0, 0});
        // Two steps run but the speeds are those of one, which shows that a force is spent in a
        // single step and does not linger.
        step(2);
        EXPECT_NEAR(body->velocity().x, speed, 1e-4);
        EXPECT_EQ(body->position().y, 0);
        EXPECT_NEAR(length(body->angularVelocity()), 7, 0.05);
        destroyNow(body->object());
    }
}

TEST_F(Physics, AnImpactReachesColliderAndBodyWithItsClosingSpeed) {
    const Handle<BoxCollider> wall = addBlock({0, 0, 10}, {10, 10, 1});
    const Handle<Witness> onWall = wall->object().add<Witness>();
    const Handle<SceneObject> root = scene::create("root");
    const Handle<Rigidbody> body = root->add<Rigidbody>();
    const Handle<BoxCollider> nose = root->addChild("nose")->add<BoxCollider>();
    const Handle<Witness> onRoot = root->add<Witness>(), onNose = nose->object().add<Witness>();
    // A disabled listener is still expected to be told: the loop below asks for one record on this
    // one too.
    onRoot->setEnabled(false);
    body->useGravity = false;
    body->setVelocity({0, 0, 30});
    runFor(1);

    for (const Handle<Witness> witness : {onWall, onRoot, onNose}) {
        ASSERT_EQ(witness->begun.size(), 1u);
        const Collision& hit = witness->begun.front();
        // Normal and relative velocity both turn round with the point of view, so their product is
        // +30 for the wall as well as for the body.
        EXPECT_NEAR(dot(hit.contacts.front().normal, hit.relativeVelocity), 30, 0.1);
        EXPECT_TRUE(hit.collider == (witness == onWall ? nose : wall));
        // The wall sees the moving body, while the root and the nose see none, since the wall has
        // no rigid body.
        EXPECT_TRUE(hit.body == (witness == onWall ? body : nullptr));
    }
    // The wall's near face is at 9.5 and the box reaches 0.5 ahead of its centre, so it stops at
    // 9.
    EXPECT_NEAR(body->position().z, 9, 0.1);
}

TEST_F(Physics, AFrozenBodyStandsFastUnlessItsListenerSetsItLoose) {
    for (const bool setLoose : {false, true}) {
        const Vec3 lane(setLoose * 20, 0, 0);
        const Handle<Rigidbody> fence = addBody(lane + kForward * 5.0f, 20), ram = addBody(lane, 1000);
        fence->setConstraints(Rigidbody::kFreezeAll);
        fence->object().add<Witness>()->onTouch = [=] {
            // The fence is freed from inside the collision callback, and the same impact must
            // already treat it as free.
            if (setLoose) fence->setConstraints(Rigidbody::kFreezeNone);
        };
        fence->useGravity = ram->useGravity = false;
        ram->setVelocity({0, 0, 20});
        runFor(1);
        // Sharing the momentum gives 1000 * 20 / 1020 = 19.6; against a frozen fence the ram stops
        // dead.
        EXPECT_NEAR(ram->velocity().z, setLoose ? 19.6 : 0, 0.5);
    }
}

TEST_F(Physics, TriggersNeedABodyAndMeetingLayers) {
    const Handle<BoxCollider> zone = addBlock(kZero, Vec3(4));
    zone->setTrigger(true);
    const Handle<Witness> witness = zone->object().add<Witness>();
    // This block sits inside the zone without a rigid body, and the ghost below is on a layer that
    // does not meet the zone's, so neither may be reported.
    addBlock(kZero, kOne);
    physics::setLayersCollide(0, 7, false);
    const Handle<Rigidbody> ghost = addBody(kZero), carried = addBody({0, 0, 10});
    ghost->object().setLayer(7);
    carried->setKinematic(true);
    const Handle<Collider> visitor = carried->get<Collider>();
    visitor->setTrigger(true);
    step(5);
    EXPECT_TRUE(witness->entered.empty());

    carried->setPosition({0, 0, 1});
    step(5);
    EXPECT_THAT(witness->entered, ElementsAre(visitor));
    EXPECT_TRUE(witness->left.empty());
    // Here the zone moves and the visitor stays put, and the exit must be noticed all the same.
    zone->object().setPosition({50, 0, 0});
    step();
    EXPECT_THAT(witness->left, ElementsAre(visitor));
}

TEST_F(Physics, ASmallFastBodyMissesNoTriggerAndPassesNoSheet) {
    const Handle<BoxCollider> gate = addBlock({0, 0, 10.4f}, {5, 5, 0.05f});
    gate->setTrigger(true);
    const Handle<Witness> witness = gate->object().add<Witness>();
    addSheet({-5, -5, 20}, {10, 0, 0}, {0, 10, 0});
    const Handle<Rigidbody> shell = addBody<SphereCollider>(kZero);
    shell->get<SphereCollider>()->setRadius(0.1f);
    shell->useGravity = false;
    // A step of 0.02 s carries the shell 1.48 m, far beyond the gate's 0.05 m and its own 0.2 m
    // width, so the path between steps has to count. It must stop one radius short of the sheet,
    // at 19.9.
    shell->setVelocity({0, 0, 74});
    runFor(1);
    EXPECT_EQ(witness->entered.size(), 1u);
    EXPECT_EQ(witness->left.size(), 1u);
    EXPECT_NEAR(shell->position().z, 19.9, 0.05);
}

TEST_F(Physics, ListenersMayDestroyWhatTouches) {
    const Handle<Witness> floor = addFloor()->object().add<Witness>();
    // Both bodies start at the same height and so land together. The first touch destroys both
    // while the second may still be waiting to be told, which is why one record is expected.
    const Handle<Rigidbody> first = addBody({0, 1, 0}), second = addBody({3, 1, 0});
    floor->onTouch = [=] {
        for (const Handle<Rigidbody> body : {first, second}) destroyNow(body->object());
    };
    runFor(1);
    EXPECT_EQ(floor->begun.size(), 1u);
    EXPECT_EQ(log::errorCount(), 0);
}

TEST_F(Physics, ACollidersBodyFollowsItsParentsAndComponents) {
    addFloor();
    const Handle<Rigidbody> carrier = addBody({0, 0.5f, 0});
    const Handle<BoxCollider> part = carrier->object().addChild("part", {0, 3, 0})->add<BoxCollider>();
    step();
    EXPECT_TRUE(part->body() == carrier);
    part->object().setParent(nullptr);
    part->object().setPosition({5, 3, 0});
    // A rigid body on the collider's own object takes it over; when that component is destroyed
    // below, the detached part belongs to no body.
    const Handle<Rigidbody> own = part->object().add<Rigidbody>();
    runFor(2);
    EXPECT_TRUE(part->body() == own);
    EXPECT_NEAR(own->position().y, 0.5, 0.03);
    destroyNow(own);
    step();
    EXPECT_FALSE(part->body());
}

TEST_F(Physics, RaysFindTheNearestSolidOfTheirLayers) {
    addSheet({-5, 0, -5}, {10, 0, 0}, {0, 0, 10})->object().setLayer(9);
    addBlock({0, 8, 0}, kOne)->setTrigger(true);
    scene::create("ball", {0, 2, 0})->add<SphereCollider>()->object().setLocalScale(Vec3(2));

    // The ball has radius 1 around a height of 2, so its top is at 3 and the ray from 10 travels
    // 7. The trigger at 8 lies in the way and is passed over.
    const auto ball = physics::raycast({0, 10, 0}, -kUp);
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->distance, 7, 0.01);
    EXPECT_NEAR(ball->normal.y, 1, 0.01);
    EXPECT_NEAR(physics::raycast({0, 10, 0}, -kUp, INFINITY, maskOf(9)).value().distance, 10, 0.01);
    // A ray that starts inside a collider does not hit it, so this one goes on to the sheet 2 m
    // below.
    EXPECT_NEAR(physics::raycast({0, 2, 0}, -kUp).value().distance, 2, 0.01) << "from inside the ball";
    EXPECT_FALSE(physics::raycast({0, 10, 0}, -kUp, 6));
}

TEST_F(Physics, AProbeWheelFeelsTheGroundAndCarriesNothing) {
    addFloor();
    const Handle<Rigidbody> body = addBody({0, 1, 0});
    const Handle<WheelCollider> probe = body->object().addChild("probe", {0, -0.6f, 0})->add<WheelCollider>();
    probe->probeOnly = true;
    // Asked before a step has run, so the probe must find the ground on demand. It hangs below the
    // box, which must still rest on its own underside at 0.5.
    EXPECT_NEAR(probe->groundHit().value().point.y, 0, 1e-4);
    runFor(2);
    EXPECT_NEAR(body->position().y, 0.5, 0.03);
}

TEST_F(Physics, NestedJointedLimbsHangTogetherWithinTheirLimits) {
    Handle<Rigidbody> limb = addBody<SphereCollider>({0, 10, 0});
    limb->setKinematic(true);
    for (int i = 0; i < 2; ++i) {
        const Handle<SceneObject> next = limb->object().addChild("limb", kRight);
        // Spheres of 0.6 set 1 m apart overlap their neighbours, so jointed bodies must not push
        // each other away.
        next->add<SphereCollider>()->setRadius(0.6f);
        const Handle<Rigidbody> body = next->add<Rigidbody>();
        body->drag = 2;
        next->add<Joint>([&](Joint& joint) {
            joint.connectedBody = limb;
            joint.anchor = kRight * -0.5f;
            joint.axis = kRight;
            joint.swingLimit = 20;
        });
        limb = body;
    }
    runFor(4);
    // The joint sits 0.5 from both centres. Bent by 20 degrees, they are 2 * 0.5 * cos(10) = 0.985
    // apart; two such bends add up to the 40 degrees checked next.
    EXPECT_NEAR(length(limb->object().localPosition()), std::cos(10 * kDegToRad), 0.05);
    EXPECT_NEAR(angleBetween(limb->object().right(), kRight), 40, 8);
}

TEST_F(Physics, ThePileUpOfOneRunIsThatOfTheNext) {
    const auto pileUp = [this] {
        addSheet({-20, 0, -20}, {40, 0, 0}, {0, 0, 40}, 9);
        for (int i = 0; i < 20; ++i) addBody({0.13f * float(i % 4), 1 + 1.2f * float(i), 0.07f * float(i)});
        step(200);
        const std::uint64_t hash = physics::stateHash();
        for (const Handle<SceneObject> root : scene::roots()) destroyNow(root);
        step();
        return hash;
    };
    const std::uint64_t first = pileUp();
    EXPECT_EQ(pileUp(), first);
    // The emptied world must hash differently, or equal hashes of the two runs would prove
    // nothing.
    EXPECT_NE(physics::stateHash(), first);
}

}  // namespace
}  // namespace adeda
