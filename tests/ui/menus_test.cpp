/*
 * Runs the menu manager, its menus, the message box, the tween and the quality screen through
 * simulated frames and checks what they have become. The fixture owns one manager; a menu reaches
 * it by being hung under its object and pushed onto menuList, after which the static
 * MooManager::show finds it by name. Pops and tweens progress with the frames that runFor and
 * runFrames let pass, so how long a case runs decides what it sees.
 */
#include "core/game_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "tests/support/engine_test.h"
#include "ui/menus/moo_button.h"
#include "ui/menus/moo_manager.h"
#include "ui/menus/tweenie.h"
#include "ui/screens/moo_detect.h"
#include "ui/screens/moo_message_box.h"

namespace adeda {
namespace {

using State = MooMenu::stateType;

struct Listener : MooBase {
    std::string heard;

    void parentPoppingUp() override { heard += "rising "; }
    void parentPoppedUp() override { heard += "up "; }
    void parentPoppingDown(bool) override { heard += "falling "; }
    void parentPoppedDown() override { heard += "down "; }
};

class Menus : public EngineTest {
protected:
    template <class Screen = MooMenu>
    Handle<Screen> addMenu(const std::string& name) {
        // Switched off before the screen is added, so that a menu's life starts with show; one
        // left active without being shown turns itself off within a frame.
        const Handle<SceneObject> object = manager->object().addChild(name);
        object->setActive(false);
        const Handle<Screen> menu = object->add<Screen>();
        manager->menuList.push_back(menu);
        return menu;
    }

    Handle<MooManager> manager = spawn<MooManager>();
};

TEST_F(Menus, AMenuTakesHalfASecondEachWayAndTellsItsParts) {
    const Handle<MooMenu> menu = addMenu("Moo_One");
    const Handle<Listener> part = menu->object().addChild("part")->add<Listener>();
    // The name is matched whatever its case: moo_ONE finds Moo_One.
    MooManager::show("moo_ONE");
    runFor(0.45);
    EXPECT_EQ(menu->state(), State::popping_up);
    runFor(0.15);
    EXPECT_EQ(menu->getScale(), Vec2(1, 1));

    menu->popDown(false);
    EXPECT_FALSE(MooManager::activeMenus());
    runFor(0.6);
    EXPECT_FALSE(menu->object().isActive());
    // The leading "down" is told before the first rise, so a part must accept parentPoppedDown
    // without a fall before it.
    EXPECT_EQ(part->heard, "down rising up falling down ");
    EXPECT_FALSE(scene::find("Tweener"));
}

TEST_F(Menus, GoingBackRetracesTheWayIn) {
    for (const char* name : {"a", "b", "c"}) {
        addMenu(name);
        MooManager::show(name);
    }
    // Three menus were shown, yet the stack holds one entry and the way back still leads to b and
    // then a, so its size is not the number of steps back.
    EXPECT_EQ(manager->menuStack.size(), 1u);
    manager->showLastMenu();
    EXPECT_EQ(manager->getCurrentMenuName(), "b");
    manager->showLastMenu();
    EXPECT_EQ(manager->getCurrentMenuName(), "a");
    MooManager::show("nothing");
    EXPECT_EQ(manager->getCurrentMenuName(), "a");
}

TEST_F(Menus, AMenuThatWasNeverShownSwitchesItselfOff) {
    const Handle<MooMenu> menu = addMenu("stray");
    menu->object().setActive(true);
    runFrames(1);
    EXPECT_FALSE(menu->object().isActive());
}

TEST_F(Menus, AMessageBoxAnswerMayOpenTheNextBox) {
    const Handle<Moo_MessageBox> box = addMenu<Moo_MessageBox>("moo_messagebox");
    box->btn_yes = box->object().addChild("row")->addChild("yes")->add<MooButton>();
    box->btn_yes->myString = "yes";
    std::string answers;
    const auto thank = [&] {
        manager->messageBoxOK("Thanks", "", nullptr, "OK");
        answers += "yes";
    };
    manager->messageBoxYesNo("Sure?", "", nullptr, "No", thank, "Yes");
    // The click runs thank, which opens the OK box in the same Moo_MessageBox. Closing the box
    // after the callback instead of before it would take the new message away.
    box->btn_yes->onClick();
    EXPECT_EQ(answers, "yes");
    EXPECT_TRUE(box->isShown());
    box->buttonPressed("ok");
    EXPECT_FALSE(box->isShown());
}

TEST_F(Menus, ATweenOvershootsEndsExactlyAndRemovesItself) {
    std::vector<float> values;
    const Handle<Tweenie> tween = Tweenie::makeTweenie()->tween(
        0, 1, [&](float value) { values.push_back(value); }, false, 99, "");
    runFor(1.2);
    // The easing peaks near 1.78 on its way to 1, so a receiver must bear values past the end.
    EXPECT_NEAR(std::ranges::max(values), 1.78f, 0.01f);
    EXPECT_EQ(values.back(), 1);
    EXPECT_FALSE(tween);
}

TEST_F(Menus, TheFrameRatePicksTheQuality) {
    const std::pair<double, int> cases[] = {
        {30, Moo_Detect::kHigh}, {22, Moo_Detect::kMedium}, {15, Moo_Detect::kLow}};
    for (const auto& [framesPerSecond, level] : cases) {
        prefs::remove("quality");  // a first start: a stored level would be kept rather than measured
        const Handle<Moo_Detect> screen = addMenu<Moo_Detect>("moo_detect");
        Moo_Detect::show();
        // The screen stops counting at 90, so 130 frames leave 40 to spare at each rate; at 15
        // frames a second the 90 take six seconds.
        for (int frame = 0; frame < 130; ++frame) loop::runFrame(1 / framesPerSecond);
        EXPECT_EQ(screen->framesCounted, 90);
        EXPECT_EQ(Moo_Detect::qualityLevel, level);
    }
}

TEST_F(Menus, TheLowLevelWaitsForEverySecondRefreshOnlyWhileTheGameIsPlaying) {
    spawn<GameManager>()->setEnabled(false);
    const struct {
        int level;
        bool inGame;
        int frameRate;
        int vSyncCount;
    } cases[] = {{Moo_Detect::kLow, false, 60, 0},
                 {Moo_Detect::kLow, true, 45, 2},
                 {Moo_Detect::kMedium, true, 60, 0},
                 {Moo_Detect::kHigh, true, 60, 0}};
    for (const auto& c : cases) {
        GameManager::setPlayerInGame(c.inGame);
        Moo_Detect::setQuality(c.level, false);
        EXPECT_EQ(application::targetFrameRate(), c.frameRate) << c.level << c.inGame;
        EXPECT_EQ(application::vSyncCount(), c.vSyncCount) << c.level << c.inGame;
    }
    // Set through a static call, so it is put back for whatever runs next.
    GameManager::setPlayerInGame(false);
}

}  // namespace
}  // namespace adeda
