/*
 * Plays finger input into buttons and a scrolling list and checks who hears of it. Recorder writes
 * presses, releases and clicks into one shared string as "+", "-" and "!" with the object's name,
 * so a single comparison covers both the calls and their order. Tests empty the string with taken
 * after each part, and the fixture's finger methods run a frame per action so that the events
 * arrive in sequence.
 */
#include "engine/uikit/button.h"
#include "engine/uikit/scroll_view.h"
#include "tests/engine/uikit/ui_fixture.h"

namespace adeda {
namespace {

std::string events;

class Recorder : public Component, public PressListener, public ClickListener {
public:
    bool destroysItself = false;

    void onPress(bool pressed) override {
        events += (pressed ? " +" : " -") + name();
        // Comes after the name is recorded, since the recorder goes down with its object.
        if (destroysItself) destroyNow(object());
    }
    void onClick() override { events += " !" + name(); }
};

class FingersTest : public UiTest {
protected:
    Handle<Button> addButton(SceneObject& parent, const std::string& name, Rect area) {
        const Handle<Widget> widget = addWidget(parent, name, area);
        widget->touchable = true;
        widget->object().add<Recorder>();
        const Handle<Button> button = widget->object().add<Button>();
        // Lets the new widget be laid out before a finger looks for it.
        runFrames(1);
        return button;
    }

    /// A view 400 wide at x = 100, onto ten buttons of 100 each.
    Handle<ScrollView> addList() {
        const Handle<Panel> window = addWidget<Panel>(screenPanel, "window", {100, 0, 400, 100});
        window->clipsChildren = window->touchable = true;
        const Handle<ScrollView> view = window->object().add<ScrollView>();
        view->content = window->object().addChild("row");
        view->margin = 0;
        // Item i starts out at x = 100 + 100 * i on the screen, so items 0 to 3 lie inside the
        // window and the rest are clipped.
        for (int i = 0; i < 10; ++i)
            addButton(*view->content, "item" + std::to_string(i), {100.0f * i, 0, 100, 100});
        runFor(2);
        return view;
    }

    // Returns what was recorded and leaves the string empty for the next part of the test.
    static std::string taken() { return std::exchange(events, ""); }
};

TEST_F(FingersTest, AClickNeedsTheFingerToLandAndLiftOnTheTopmostWidget) {
    addButton(screenPanel, "under", {0, 0, 300, 100});
    addButton(screenPanel, "over", {0, 0, 100, 100});
    tap({50, 50});
    EXPECT_EQ(taken(), " +over -over !over");

    fingerDown(0, {50, 50});
    EXPECT_LT(boundsOf("over").width, 97) << "the button should sink under the finger";
    // The finger is lifted over "under", which did not see it land and so hears nothing, while
    // "over" gets its release without a click.
    fingerMove(0, {250, 50});
    fingerUp(0);
    EXPECT_EQ(taken(), " +over -over");

    tap({600, 600});
    EXPECT_EQ(taken(), "");
}

TEST_F(FingersTest, SeveralFingersHoldTheirOwnControls) {
    // A slidable button gives up its press when the finger slides off, and one that the finger
    // slides onto takes it.
    addButton(screenPanel, "left", {0, 0, 100, 100})->slidable = true;
    addButton(screenPanel, "right", {100, 0, 100, 100})->slidable = true;
    addButton(screenPanel, "boost", {1000, 0, 100, 100});

    fingerDown(1, {50, 50});
    fingerDown(2, {1050, 50});
    fingerDown(3, {1060, 50});
    fingerMove(1, {150, 50});
    // Two fingers rest on boost, but it was pressed only once, and it is released only when the
    // last of them lifts.
    fingerUp(2);
    EXPECT_EQ(taken(), " +left +boost -left +right") << "boost is still held by the third finger";

    fingerUp(3);
    EXPECT_EQ(taken(), " -boost !boost");
    // Boost is not slidable, so a finger that arrives from elsewhere does not press it.
    fingerMove(1, {1050, 50});
    fingerUp(1);
    EXPECT_EQ(taken(), " -right");
}

// Neither widget hears of a release: one is destroyed within its own press, the other is inactive
// when the finger lifts. The second must also come back at full size, not still sunk from the
// press.
TEST_F(FingersTest, AWidgetMayVanishUnderTheFinger) {
    addButton(screenPanel, "doomed", {0, 0, 100, 100})->get<Recorder>()->destroysItself = true;
    const Handle<Button> shy = addButton(screenPanel, "shy", {200, 0, 100, 100});
    tap({50, 50});
    fingerDown(0, {250, 50});
    shy->object().setActive(false);
    fingerUp(0);
    EXPECT_EQ(taken(), " +doomed +shy");

    shy->object().setActive(true);
    runFrames(1);
    EXPECT_THAT(boundsOf("shy"), IsAbout(Rect{200, 0, 100, 100}));
    EXPECT_EQ(log::errorCount(), 0);
}

TEST_F(FingersTest, ADragScrollsInsteadOfClickingAndTheRowSpringsBackFromItsEnd) {
    addList();
    tap({550, 50});
    EXPECT_EQ(taken(), "") << "what is clipped away cannot be touched";

    fingerDown(0, {450, 50});
    // The finger drags the row 150 to the left, from 100 to -50, and then rests so that hardly any
    // speed is left to carry the row on after the lift.
    for (const float x : {400, 350, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300})
        fingerMove(0, {x, 50});
    fingerUp(0);
    runFor(2);
    EXPECT_EQ(taken(), " +item3 -item3");
    EXPECT_NEAR(boundsOf("item0").x, -50, 2);

    fingerDown(0, {110, 50});
    // Pulls the row past its beginning, where it may follow the finger but has to return once let
    // go.
    for (const float x : {300, 600, 900}) fingerMove(0, {x, 50});
    EXPECT_GT(boundsOf("item0").x, 100);
    fingerUp(0);
    runFor(2);
    EXPECT_NEAR(boundsOf("item0").x, 100, 0.01);
}

TEST_F(FingersTest, CentresOnAnItemAsFarAsTheEndsAllowEvenWhilePaused) {
    addList();
    time::setScale(1e-6f);
    EXPECT_FALSE(uikit::locate("item5")->onScreen);
    // The window's centre is at x = 300. Item5 can reach it, but item9 stops at 450 and item0 at
    // 150, because the row does not scroll past its ends. The game clock almost stands still, so
    // the movement has to follow real time.
    for (const auto& [name, x] : {std::pair{"item5", 300}, {"item9", 450}, {"item0", 150}}) {
        ASSERT_TRUE(uikit::scrollIntoView(name));
        runFor(2);
        EXPECT_NEAR(uikit::locate(name)->pixel.x, x, 0.01) << name;
        EXPECT_TRUE(uikit::locate(name)->canBeTapped()) << name;
    }
}

}  // namespace
}  // namespace adeda
