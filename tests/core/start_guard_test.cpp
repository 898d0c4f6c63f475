/*
 * Loads the city scene directly from the baked game and checks that the first scene replaces it
 * and brings a GameManager.
 */
#include "core/game_manager.h"
#include "tests/support/engine_test.h"

namespace adeda {
namespace {

Runtime::Options withTheBakedGame() {
    Runtime::Options options;
    options.bakedFolder = Runtime::defaultBakedFolder();
    return options;
}

class StartGuard : public EngineTest {
protected:
    StartGuard() : EngineTest(withTheBakedGame()) {}
};

TEST_F(StartGuard, TheCityOpenedOnItsOwnGivesWayToTheFirstScene) {
    scene::load("scene_ZivAdeda");
    // After one frame there is still no manager; two more complete the change of scene.
    runFrames(1);
    ASSERT_FALSE(GameManager::Instance);
    runFrames(2);
    EXPECT_EQ(scene::currentName(), "scene_Main");
    EXPECT_TRUE(GameManager::Instance);
}

}  // namespace
}  // namespace adeda
