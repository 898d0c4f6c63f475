/*
 * Tests the 22 by 22 grid that decides which world objects are active around the camera, and the
 * traffic that lives in it. The first cases check the cell arithmetic and the sorting of fence
 * segments by cell. Most `Grid` cases place probes or vehicles around `kHome`, where the camera
 * stands, run frames, and look at what `CObjectManager` has shown, ticked, reset or destroyed.
 * Flags that decide how an object is filed are set after placing it and before the next frame.
 * Others cover growing, flying cones and waypoints, partly with the world paused.
 */
#include "core/frame_ticker.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "tests/support/driving_test.h"
#include "vehicles/cameras/cam_effects.h"
#include "world/c_object_manager.h"
#include "world/fence_collider.h"
#include "world/grid_culling.h"
#include "world/set_pieces/flying_cone.h"
#include "world/traffic/c_vehicle.h"
#include "world/traffic/car_scaler.h"
#include "world/traffic/simple_traffic_point.h"
#include "world/traffic/simple_traffic_spawner.h"

namespace adeda {
namespace {

// The 1200 m square is 22 cells wide, about 54.55 m each, and the index is the second axis's cell
// times 22 plus the first's. (600, 600) lies on a boundary and goes to cell 10 on both axes, 10 *
// 22 + 10 = 230; just past it both are 11, giving 253. Points outside are clamped, so (5000, 5000)
// lands in the last cell, 483.
TEST(GridCulling, APointOnABoundaryOrOutsideIsInTheNearerCellBelow) {
    const std::pair<Vec2, int> cases[] = {{{0, 0}, 0},        {{54.545456f, 0}, 0}, {{54.55f, 0}, 1},
                                          {{600, 600}, 230},  {{-10, -10}, 0},      {{600.1f, 600.1f}, 253},
                                          {{5000, 5000}, 483}};
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(GridCulling::getGridForPosition(point.x, point.y), cell) << point.x;
    EXPECT_EQ(GridCulling::highBoundX, 1200);
}

class GridSorting : public EngineTest {};

TEST_F(GridSorting, PutsFenceSegmentsIntoAGroupForEachCellThatHasAny) {
    EXPECT_EQ(GridCulling::getGridCenter(0, 0), Vec3(600 / 22.0f, 0, 600 / 22.0f));
    const Handle<SceneObject> root = scene::create("fences");
    const auto addSegment = [&](Vec3 position) {
        const Handle<SceneObject> segment = root->addChild("segment", position);
        segment->add<FenceCollider>();
        return segment;
    };
    const Handle<SceneObject> corner = addSegment({10, 0, 10});
    const Handle<SceneObject> middle = addSegment({600.1f, 0, 600.1f});
    // 620 / 54.55 is about 11.4 and 630 / 54.55 about 11.5, so this one shares cell (11, 11) with
    // `middle`.
    const Handle<SceneObject> nearMiddle = addSegment({620, 0, 630});
    root->addChild("not a segment");
    GridCulling::SortObjectsForTransform(*root);

    EXPECT_EQ(corner->parent()->name(), "sub_000(0,0)");
    EXPECT_EQ(middle->parent()->name(), "sub_253(11,11)");
    EXPECT_EQ(nearMiddle->parent(), middle->parent());
    EXPECT_EQ(root->childCount(), 4) << "the two groups, the strays' group and the other object";
    EXPECT_TRUE(root->findChild("Unknown Grid Position"));
    EXPECT_EQ(middle->parent()->position(), GridCulling::getGridCenter(11, 11));
}

// Counts what the manager does to it and, on request, changes cells in the middle of the manager's
// walk. Each request is cleared by `std::exchange` as it is read, so that it is carried out once.
class Probe : public CObject {
public:
    void Tick() override {
        ++ticks;
        if (movesTo >= 0) CObjectManager::moveObject(this, std::exchange(movesTo, -1));
        if (sends) CObjectManager::moveObject(std::exchange(sends, nullptr), 0);
    }
    void ResetObject() override { ++resets; }

    int ticks = 0;
    int resets = 0;
    int movesTo = -1;
    Handle<CObject> sends;  ///< to the far corner, in its next tick
};

class Grid : public DrivingTest {
protected:
    static constexpr Vec3 kHome{620, 0, 620};

    Grid() {
        camera->add<Camera>();
        camera->add<CamEffects>();
        spawn<CObjectManager>();
    }

    /// Starts something on a frame of a paused world, lets `frames` more go by, and reads it before the world
    /// runs again: the scale outlives the case, so it is put back before anything can fail.
    template <class Start, class Read>
    auto whilePaused(int frames, Start start, Read read) {
        time::setScale(FrameTicker::kPausedScale);
        runFrames(1);
        start();
        runFrames(frames);
        const auto seen = read();
        time::setScale(1);
        return seen;
    }

    // The manager keeps dynamic objects in `zombieObjects` and static ones in `gridObjects`, so
    // the flag is set before a frame can file the object.
    template <class T>
    Handle<T> place(Vec3 position, bool dynamic = true) {
        const Handle<T> object = scene::create("thing", position)->add<T>();
        object->isZombie = dynamic;
        return object;
    }
    void step(int steps = 1) {
        while (steps-- > 0) runtime.runFrame(0.020001);
    }

    Handle<SceneObject> camera = scene::create("camera", kHome);
};

TEST_F(Grid, StaticObjectsLingerAndDynamicOnesAreResetWhenTheCellIsGivenUp) {
    const Handle<Probe> scenery = place<Probe>(kHome, false);
    const Handle<Probe> actor = place<Probe>(kHome);
    const Handle<Probe> distant = place<Probe>(kZero, false);
    step(3);
    EXPECT_TRUE(actor->object().isActive());
    EXPECT_FALSE(distant->object().isActive());
    EXPECT_EQ(scenery->ticks, 0);

    camera->setPosition({900, 0, 900});
    // The camera is now five cells away on both axes. The home cell is given up between 2.2 s and
    // 2.4 s after the move: until then the static scenery is still active, and the actor, though
    // already hidden, has not been reset.
    step(110);
    EXPECT_FALSE(actor->object().isActive());
    EXPECT_TRUE(scenery->object().isActive());
    EXPECT_EQ(actor->resets, 0);
    step(10);
    EXPECT_FALSE(scenery->object().isActive());
    EXPECT_EQ(actor->resets, 1);
}

TEST_F(Grid, NoNeighbourIsSkippedWhenAnObjectMovesCellOrDies) {
    const Handle<Probe> doomed = place<Probe>(kHome);
    const Handle<Probe> mover = place<Probe>(kHome);
    const Handle<Probe> neighbour = place<Probe>(kHome);
    step(3);
    const int before = neighbour->ticks;
    // In one step the list loses two entries, the dead one and the mover, which leaves for the
    // next cell in its own tick. The neighbour behind them must still be ticked exactly once.
    mover->movesTo = mover->myGridValue - 1;
    destroyNow(doomed->object());
    step();
    EXPECT_EQ(neighbour->ticks, before + 1);
    EXPECT_THAT(CObjectManager::zombieObjects[neighbour->myGridValue], testing::ElementsAre(neighbour));

    // Sent out of view by the object before it, the mover is not ticked as if it were still here.
    mover->movesTo = neighbour->myGridValue;
    step();
    neighbour->sends = mover;
    const int ticksBeforeSent = mover->ticks;
    step();
    EXPECT_EQ(mover->ticks, ticksBeforeSent);
    EXPECT_EQ(mover->myGridValue, 0);
    step();
    EXPECT_FALSE(mover->object().isActive());
    EXPECT_EQ(mover->ticks, ticksBeforeSent);
}

TEST_F(Grid, CleanupDestroysOnlyWhatIsMarkedAndTheNearestPickupMustBeStrictlyWithinReach) {
    const auto placeMarked = [&](Vec3 position, bool always, bool marked) {
        const Handle<Probe> probe = place<Probe>(position, false);
        probe->m_alwaysEnabled = always;
        probe->m_mustDestroyOnClear = marked;
        return probe;
    };
    const Handle<Probe> marked = placeMarked(kHome, false, true);
    const Handle<Probe> kept = placeMarked(kHome, false, false);
    const Handle<Probe> markedAlways = placeMarked(kHome, true, true);
    const Handle<Probe> pickup = placeMarked(kHome + kRight * 10.0f, true, false);
    pickup->m_isCollectable = true;
    step();
    // The pickup is exactly 10 m from the camera, so a reach of 10 misses it and 10.01 finds it.
    EXPECT_FALSE(CObjectManager::findNearestPickup(camera, 10));
    EXPECT_EQ(CObjectManager::findNearestPickup(camera, 10.01f), pickup);
    pickup->setState(CObject::PickupState::state_regenerating);
    EXPECT_FALSE(CObjectManager::findNearestPickup(camera, 20));

    CObjectManager::Cleanup();
    EXPECT_FALSE(marked);
    EXPECT_FALSE(markedAlways);
    EXPECT_TRUE(kept && pickup);
    EXPECT_THAT(CObjectManager::gridObjects[kept->myGridValue], testing::ElementsAre(kept));
    EXPECT_THAT(CObjectManager::objects, testing::ElementsAre(pickup));
    EXPECT_GE(CObjectManager::numActiveGrids(), 9);
}

TEST_F(Grid, AVehicleAppearsOnlyFarAheadAndThenStaysWhileInViewOrClose) {
    const Handle<CVehicle> vehicle = place<CVehicle>(kHome + kForward * 30.0f);
    struct Stage {
        float ahead;
        bool shown;
        bool detailed;
    };
    // The order matters, as each stage starts from the last one's outcome: 30 m ahead is too near
    // to appear but fine for staying. At 8 m behind the camera the vehicle is kept for being
    // close; at 30 m behind it goes.
    const Stage stages[] = {
        {30, false, false}, {60, true, false}, {30, true, true}, {-8, true, true}, {-30, false, false}};
    for (const Stage& stage : stages) {
        vehicle->object().setPosition(kHome + kForward * stage.ahead);
        step(3);
        EXPECT_EQ(vehicle->object().isActive(), stage.shown) << stage.ahead;
        EXPECT_EQ(vehicle->subStateVisible, stage.detailed) << stage.ahead;
    }
    CObjectManager::ResetTraffic();
    EXPECT_EQ(vehicle->object().position(), kHome + kForward * 30.0f);
}

// The last body variant is kept for the spawner to ask for; a draw of it becomes the one before.
TEST_F(Grid, AVehicleDrawsItsBodyFromAllButTheLastVariant) {
    const std::vector<Ref<Mesh>> four(4, makeAsset<Mesh>());
    int drawn[4] = {};
    for (int i = 0; i < 800; ++i) {
        const Handle<CVehicle> vehicle = place<CVehicle>(kHome + kRight * float(i % 40));
        vehicle->hiSharedMeshes = four;
        runFrames(1);
        ++drawn[vehicle->meshID];
        destroyNow(vehicle->object());
    }
    // Each of the four draws comes up about 200 times in 800, and those of variant 3 are added to
    // variant 2, which makes 400. The margins are some five standard deviations, about 12 and 14
    // here, so chance alone hardly ever fails the case.
    EXPECT_NEAR(drawn[0], 200, 60);
    EXPECT_NEAR(drawn[1], 200, 60);
    EXPECT_NEAR(drawn[2], 400, 70);
    EXPECT_EQ(drawn[3], 0);

    // A forced index may name the last variant. With a single variant there is none before it to
    // fall back to, so an unforced draw, -1, has to give 0.
    const std::pair<std::vector<Ref<Mesh>>, int> forced[] = {{four, 3}, {{makeAsset<Mesh>()}, -1}};
    for (const auto& [variants, force] : forced) {
        const Handle<CVehicle> vehicle = place<CVehicle>(kHome);
        vehicle->hiSharedMeshes = variants;
        vehicle->forceMeshID = force;
        runFrames(1);
        EXPECT_EQ(vehicle->meshID, force < 0 ? 0 : force);
    }
}

TEST_F(Grid, AVehicleThatAppearsOnItsRoofIsTurnedOverAndGrowsIn) {
    const Handle<CVehicle> vehicle = place<CVehicle>(kHome + kForward * 60.0f);
    vehicle->object().setRotation(fromEuler(0, 0, 180));
    vehicle->object().add<CarScaler>();
    const Handle<SceneObject> distant = vehicle->object().addChild("distant");
    vehicle->lowQualityObjects = {distant};
    step(3);
    ASSERT_TRUE(vehicle->object().isActive());
    EXPECT_GT(vehicle->object().up().y, 0.99f);
    EXPECT_TRUE(distant->isActive());
    EXPECT_GT(distant->localScale().x, 0);
    EXPECT_LT(distant->localScale().x, 0.5f);
    step(100);
    EXPECT_EQ(distant->localScale(), kOne);
}

TEST_F(Grid, AVehicleGrowsInOnlyWhileTheWorldRuns) {
    const Handle<CarScaler> scaler = spawn<CarScaler>();
    const Handle<SceneObject> distant = scaler->object().addChild("distant");
    // 120 frames would be twice the time needed, since 60 running frames are enough to finish
    // growing below.
    const float pausedScale = whilePaused(
        120, [&] { scaler->scaleObjects({distant}); }, [&] { return distant->localScale().x; });
    EXPECT_LT(pausedScale, 0.01f);
    runFrames(30);
    EXPECT_GT(distant->localScale().x, 0.5f);
    EXPECT_LT(distant->localScale().x, 0.99f);
    runFrames(30);
    EXPECT_EQ(distant->localScale(), kOne);
}

TEST_F(Grid, AKnockedConeHangsStillWhileTheWorldStands) {
    const Handle<FlyingCone> cone = spawn<FlyingCone>();
    const Vec3 paused = whilePaused(
        60,
        [&] {
            // The second vector is a distance per frame, so ten frames at 0.1 carry x from 1 to 2.
            cone->doBlip({1, 2, 3}, {0.1f, 0, 0}, {0, 5, 0});
        },
        [&] { return cone->object().position(); });
    EXPECT_EQ(paused, Vec3(1, 2, 3));
    runFrames(10);
    EXPECT_NEAR(cone->object().position().x, 2, 1e-4f) << "a tenth of a metre a frame";
}

TEST_F(Grid, TheSpawnerSkipsBadPointsAndNeverReturnsALoopsLast) {
    const Handle<SimpleTrafficSpawner> spawner = spawn<SimpleTrafficSpawner>();
    spawner->templateList = {scene::create("model")};
    const auto addPoint = [&](int group, int id, float x) {
        const auto point = spawner->object().addChild("point", kRight * x)->add<SimpleTrafficPoint>();
        point->loopGroup = group;
        point->ID = id;
        point->spawnType = SimpleTrafficPoint::SpawnType::NEVER_SPAWN;
    };
    addPoint(0, 0, 5);
    // Added out of order at x = 10 + ID, so the loop holds 10, 11 and 12. The point at 12 is never
    // returned, and the index wraps over the other two.
    for (const int id : {2, 0, 1}) addPoint(1, id, 10.0f + id);
    // The four skipped points are a repeated ID, an ID that leaves a gap after 2, a group number
    // that is too high, and a child without the component.
    addPoint(1, 1, 99);
    addPoint(1, 7, 99);
    addPoint(20, 0, 99);
    spawner->object().addChild("not a point");
    // Before the first frame no points are known, and the answer is the origin.
    EXPECT_EQ(SimpleTrafficSpawner::posForWaypoint(1, 0), kZero);
    runFrames(2);

    EXPECT_EQ(timesLogged("Skipping traffic point"), 4);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(SimpleTrafficSpawner::posForWaypoint(1, n).x, 10 + n % 2);
    // A group of one gives its only point, although that is also its last.
    EXPECT_EQ(SimpleTrafficSpawner::posForWaypoint(0, 3).x, 5);
    EXPECT_EQ(spawner->parentiser()->childCount(), 1);  // a parking spot is filled whatever its type
}

}  // namespace
}  // namespace adeda
