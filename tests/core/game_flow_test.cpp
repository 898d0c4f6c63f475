/*
 * Exercises the flow between screens: the stack of panels the game manager keeps, the transitions
 * of the screen manager, and the shared state that decides whether the world ticks, adverts may
 * show and at what speed time runs. The fixture supplies a GameManager, and the tests spawn the
 * other managers they need, which also shows how the flow copes when one is absent. Results are
 * mostly read back through StateManager's static queries and the panels' active flags.
 */
#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/object_hide.h"
#include "core/rooter.h"
#include "core/screen_manager.h"
#include "core/state_manager.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"
#include "ui/menus/moo_manager.h"
#include "ui/screens/moo_eval.h"
#include "ui/screens/moo_settings.h"
#include "vehicles/cameras/garage_camera.h"

namespace adeda {
namespace {

using testing::ElementsAre;

class GameFlow : public EngineTest {
protected:
    // Panels start inactive, so finding one active later proves that the flow showed it.
    static Handle<SceneObject> panel(const std::string& name) {
        const Handle<SceneObject> object = scene::create(name);
        object->setActive(false);
        return object;
    }

    Handle<GameManager> game = spawn<GameManager>();
};

TEST_F(GameFlow, ASecondManagerRemovesItselfAndCountsNoStart) {
    const Handle<SceneObject> second = scene::create("second");
    second->add<GameManager>();
    // The whole second object goes, not just its component, and totalplays stays at the one start
    // counted for the fixture's manager.
    runFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::Instance, game);
    EXPECT_EQ(prefs::getInt("totalplays"), 1);
}

TEST_F(GameFlow, PanelsStackOnceEachAndComeBackFromHiding) {
    const Handle<SceneObject> a = panel("a");
    const Handle<SceneObject> b = panel("b");
    a->add<ObjectHide>();
    // Showing a panel again moves it to the top instead of listing it twice: a, b, a leaves b, a.
    // It also strips the ObjectHide that a carried.
    for (const Handle<SceneObject> shown : {a, b, a}) game->displayPrefab(shown);
    EXPECT_THAT(game->activeUIPrefabs, ElementsAre(b, a));
    EXPECT_FALSE(a->get<ObjectHide>());

    game->hideAllPrefabs();
    EXPECT_FALSE(a->isActive() || b->isActive());
    game->unHideAllPrefabs();
    // Unhiding brought both back, so this hides just the top one, a, and b stays visible.
    game->hideLastPrefab();
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(b->isActive());

    // b is destroyed while still on the stack, so clearing must get past a dead handle. Hiding the
    // last panel of the now empty stack then logs a message instead of failing.
    destroyNow(b);
    game->removeAllPrefabs();
    game->hideLastPrefab();
    EXPECT_EQ(timesLogged("from empty scene"), 1);
}

TEST_F(GameFlow, TheHudReturnsAfterTheGarageEmptiedTheStack) {
    const Handle<SceneObject> hud = panel("hud");
    spawn<Rooter>()->MobileHUD_Prefab = hud;
    const Handle<Screen_Manager> screens = spawn<Screen_Manager>();
    screens->ShowHud(false, false);
    // Entering the garage empties the stack and hides the HUD. The second ShowHud must therefore
    // display it anew and not assume that it is still up from the first.
    screens->GotoGarage();
    ASSERT_FALSE(hud->isActive());
    screens->ShowHud(false, false);
    EXPECT_TRUE(hud->isActive());
}

TEST_F(GameFlow, TheLevelEndButtonHoldsTheWorldOnlyWhileItsPanelShows) {
    const Handle<Screen_Manager> screens = spawn<Screen_Manager>();
    // With no Rooter, and then with a Rooter whose confirmation is unset, there is nothing to
    // show. The return button must stay available, or the player would be held behind a panel that
    // never came.
    screens->buttonPressed("btn_levelend");
    EXPECT_TRUE(StateManager::returnButtonAvailable()) << "without any panels";
    const Handle<Rooter> panels = spawn<Rooter>();
    screens->buttonPressed("btn_levelend");
    EXPECT_TRUE(StateManager::returnButtonAvailable()) << "without the confirmation";

    panels->ConfirmLevelEnd_Prefab = panel("confirm");
    screens->buttonPressed("btn_levelend");
    EXPECT_FALSE(StateManager::returnButtonAvailable());
    EXPECT_TRUE(panels->ConfirmLevelEnd_Prefab->isActive());
}

TEST_F(GameFlow, TransitionsGoOnWithoutTheGameManager) {
    spawn<Rooter>()->MobileHUD_Prefab = panel("hud");
    const Handle<Screen_Manager> screens = spawn<Screen_Manager>();
    // From here on the transitions have no manager to stack their panels, yet the state they set
    // must still change.
    destroyNow(game->object());

    screens->GotoGarage();
    EXPECT_TRUE(StateManager::isCarSelectOpen());
    screens->ShowHud(true, true);
    EXPECT_FALSE(StateManager::isCarSelectOpen());
    screens->GotoLevelSelect(false);
    EXPECT_FALSE(StateManager::controlSelectAvailable());
    screens->buttonPressed("global_moregames");
    screens->GotoLoading(true);
    screens->GotoMainMenu();
    EXPECT_TRUE(StateManager::backscreenAvailable()) << "nothing is loading";
}

TEST_F(GameFlow, TheLoadInPeriodEndsByItself) {
    const Handle<Screen_Manager> screens = spawn<Screen_Manager>();
    screens->ShowHud(false, false);
    // The two runs bracket the end of the period between 3.7 and 3.9 seconds. A value of -1 marks
    // it as over.
    runFor(3.7);
    EXPECT_GT(screens->loadInFrames, -1);
    runFor(0.2);
    EXPECT_EQ(screens->loadInFrames, -1);
}

TEST_F(GameFlow, TheWorldWaitsForItsCameraAndForMenusButNotForTheResultCard) {
    // In the garage the world stands still until a GarageCamera exists.
    GameManager::setPlayerInGarage(true);
    EXPECT_FALSE(StateManager::shouldThingsTick());
    spawn<GarageCamera>();
    EXPECT_TRUE(StateManager::shouldThingsTick());

    spawn<MooManager>()->showMenu(spawn<Moo_Settings>(), false, "");
    EXPECT_FALSE(StateManager::shouldThingsTick());
    // An open menu stops the world, but the result card lifts that stop. The back screen opened
    // below stops it again even though doingEval is still set.
    Moo_Eval::doingEval = true;
    EXPECT_TRUE(StateManager::shouldThingsTick());

    StateManager::backScreenOpened();
    EXPECT_FALSE(StateManager::shouldThingsTick());
    EXPECT_TRUE(StateManager::backscreenAvailable());
}

TEST_F(GameFlow, AdvertsWaitForTheFirstLoadAndTwoQuietSeconds) {
    // Three seconds are more than the quiet time needed, but no load has finished yet, so adverts
    // stay unavailable.
    runFor(3);
    EXPECT_FALSE(StateManager::advertAvailable());
    StateManager::loadingFinished();
    runFor(2.1);
    EXPECT_TRUE(StateManager::advertAvailable());
    // Closing the car select starts the wait again, and 1.9 seconds fall short of the two
    // required.
    StateManager::carSelectClosed();
    runFor(1.9);
    EXPECT_FALSE(StateManager::advertAvailable());
}

TEST_F(GameFlow, PauseOutranksSlowMotionAndOtherWritersAreOverruled) {
    spawn<FrameTicker>();
    const auto scaleSoon = [this] {
        // The scale is read after a few frames, which gives the ticker time to apply what was
        // asked for.
        runFrames(3);
        return time::scale();
    };
    FrameTicker::doTutorial(0.3f);
    EXPECT_EQ(scaleSoon(), 0.3f);
    FrameTicker::doPause(true);
    EXPECT_EQ(scaleSoon(), FrameTicker::kPausedScale);
    // The slow motion asked for before the pause is remembered, so 0.3 comes back and not 1.
    FrameTicker::doPause(false);
    EXPECT_EQ(scaleSoon(), 0.3f);
    FrameTicker::doTutorial(1);
    // A scale written past the ticker does not last: it is back at 1 within three frames.
    time::setScale(0);
    EXPECT_EQ(scaleSoon(), 1);
}

}  // namespace
}  // namespace adeda
