/*
 * Checks how PoolManager hands out copies of templates, takes them back and recovers when its
 * holder is lost. The reset count of the Probe on each template tells a pooled copy from a fresh
 * one: cone_source has a pool, car_source has none.
 */
#include "core/pool_manager.h"

#include "core/poolable.h"
#include "engine/scene/resources.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

struct Probe : Poolable {
    int resets = 0;
    int starts = 0;

    void resetPoolable() override { ++resets; }
    void started() { ++starts; }
    // Counts the PoolStart message, which reaches pooled and fresh copies alike, whereas only
    // pooled ones are reset.
    void onMessage(Message& m) override { m.answer("PoolStart", this, &Probe::started); }
};

class Pools : public EngineTest {
protected:
    Pools() {
        // The templates come before the manager, and the frame after it gives it time to fill its
        // pools from them.
        resources::createTemplate("cone_source")->add<Probe>();
        resources::createTemplate("car_source")->add<Probe>();
        spawn<PoolManager>();
        runFrames(1);
    }
};

TEST_F(Pools, APooledCopyIsResetAndAFreshOneIsNot) {
    const Handle<SceneObject> pooled = PoolManager::make("cone_source");
    EXPECT_EQ(pooled->name(), "cone_source");
    EXPECT_TRUE(pooled->isActive() && !pooled->parent());
    EXPECT_EQ(pooled->get<Probe>()->resets, 1);
    EXPECT_EQ(pooled->get<Probe>()->starts, 1);

    const Handle<SceneObject> fresh = PoolManager::make("car_source");
    EXPECT_EQ(fresh->get<Probe>()->resets, 0);
    EXPECT_EQ(fresh->get<Probe>()->starts, 1);
    EXPECT_FALSE(PoolManager::make("no_such_thing"));
}

TEST_F(Pools, ARetiredObjectGoesInTheNextFrameOrBackIntoAPoolWithRoom) {
    const Handle<SceneObject> first = PoolManager::make("cone_source");
    PoolManager::unMake(first);
    // Retiring an object twice must do no harm. It stays alive until the next frame, so handles
    // used in this one still work.
    PoolManager::unMake(first);
    EXPECT_TRUE(first);
    runFrames(1);
    EXPECT_FALSE(first);

    // A higher limit leaves room in the pool, so the object is switched off and kept, and the next
    // request gets the same one back.
    PoolManager::poolMax = 2;
    const Handle<SceneObject> second = PoolManager::make("cone_source");
    PoolManager::killGameObject(second);
    EXPECT_FALSE(second->isActive());
    EXPECT_EQ(PoolManager::make("cone_source"), second);
}

TEST_F(Pools, LosingTheHolderLosesNothing) {
    destroyNow(PoolManager::poolHolder);
    EXPECT_TRUE(PoolManager::make("cone_source"));
    spawn<PoolManager>();
    runFrames(1);
    EXPECT_EQ(PoolManager::pooledObjects.size(), 18u);
    // One reset shows that this copy came from a refilled pool and was not made fresh.
    EXPECT_EQ(PoolManager::make("cone_source")->get<Probe>()->resets, 1);
}

}  // namespace
}  // namespace adeda
