/*
 * Checks where widgets end up on the screen and what the queries report about them. Tests set
 * anchors, transforms, depth or alpha, run frames so that the layout follows, and compare the
 * bounds, in pixels, with values worked out by hand. The queries also have to tell whether a
 * widget is still, uncovered or visible, which takes its ancestors and other panels into account.
 */
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/uikit/entrance.h"
#include "engine/uikit/follow_target.h"
#include "engine/uikit/label.h"
#include "tests/engine/uikit/ui_fixture.h"

namespace adeda {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, ACornerWidgetKeepsItsCornerThroughResizes) {
    const Handle<Widget> corner = addWidget(screenPanel, "corner", {});
    // Both sides hang on the top right corner, 120 and 20 units inside it, which makes a square of
    // 100.
    corner->leftAnchor = corner->bottomAnchor = {1, -120};
    corner->rightAnchor = corner->topAnchor = {1, -20};

    struct Case {
        int width, height;
        float pixelsPerUnit;
    };
    // The scale is the smaller of height / 720 and width / 1200. At 2048 by 1536 the height alone
    // would give 2.13, so the width decides with 1.71 and the root becomes 900 units high.
    for (const auto [width, height, scale] :
         {Case{1280, 720, 1}, Case{800, 480, 2 / 3.0f}, Case{2400, 1080, 1.5f},
          Case{2048, 1536, 2048 / 1200.0f}, Case{3840, 2160, 3}}) {
        screen::setSize(width, height);
        runFrames(1);
        EXPECT_THAT(boundsOf("corner"),
                    IsAbout(Rect{width - 120 * scale, height - 120 * scale, 100 * scale, 100 * scale}));
        EXPECT_EQ(root->activeHeight(), roundToInt(height / scale));
    }
}

TEST_F(UiLayoutTest, AScaledMenuKeepsItsLayoutAndAMovedWidgetStaysUntilItsAnchorsChange) {
    const Handle<Widget> item = addWidget(screenPanel, "item", {40, 60, 200, 100});
    screenPanel.setLocalScale({0.5f, 0.5f, 1});
    runFrames(1);
    // The panel shrinks about the screen's centre at (640, 360): 640 + (40 - 640) / 2 is 340, and
    // 360 + (60 - 360) / 2 is 210.
    EXPECT_THAT(boundsOf("item"), IsAbout(Rect{340, 210, 100, 50}));

    screenPanel.setLocalScale(kOne);
    item->object().setLocalPosition(kZero);
    runFrames(1);
    // The widget is now centred on the screen, and its unchanged anchors do not pull it back.
    EXPECT_THAT(boundsOf("item"), IsAbout(Rect{540, 310, 200, 100}));

    item->leftAnchor.relative = 0.5f;  // past the right edge
    runFrames(1);
    // The left side moves to 640 + 40 = 680 while the right stays at 240, so the width stops at 0
    // instead of turning negative. The change also puts the vertical anchors back in force.
    EXPECT_THAT(boundsOf("item"), IsAbout(Rect{680, 60, 0, 100}));
}

TEST_F(UiLayoutTest, AWidgetCanBeTappedOnlyOnceItIsStillAndUncovered) {
    const Handle<Widget> button = addWidget(screenPanel, "button", {100, 100, 100, 100});
    button->touchable = true;
    button->object().add<Entrance>([](Entrance& entrance) { entrance.offset = {0, 50}; });
    // Four frames in, the entrance is still sliding the button, so it is in place but not yet fit
    // to be tapped.
    runFrames(4);
    EXPECT_FALSE(uikit::locate("button")->still);
    runFor(0.5);
    EXPECT_TRUE(uikit::locate("button")->canBeTapped());

    // The deeper panel covers, although it comes earlier in the scene.
    const Handle<Panel> cover = spawn<Panel>("cover");
    cover->touchable = true;
    cover->depth = -1;
    runFrames(1);
    EXPECT_TRUE(uikit::locate("button")->uncovered);
    cover->depth = 1;
    runFrames(1);
    EXPECT_FALSE(uikit::locate("button")->uncovered);
    // A panel that is wholly transparent covers nothing, even though it is touchable and deeper.
    cover->setAlpha(0);
    runFrames(1);
    EXPECT_TRUE(uikit::locate("button")->uncovered);
    EXPECT_FALSE(uikit::locate("nothing"));
}

TEST_F(UiLayoutTest, ListsOnlyTheTextsThatShow) {
    const auto addLabel = [](SceneObject& parent, const std::string& text, float x = 0) {
        const Handle<Label> label = addWidget<Label>(parent, "label", {x, 0, 100, 40});
        label->setText(text);
        return label;
    };
    addLabel(screenPanel, "LAP [ffff60]2[-]/3");
    // Without its markup this is only a space, which does not count as text.
    addLabel(screenPanel, "[88FFFFFF] [-]");
    addLabel(screenPanel, "off the screen", 2000);
    addLabel(screenPanel, "inactive")->object().setActive(false);
    const Handle<Label> faded = addLabel(screenPanel, "faded");
    faded->setAlpha(0.00001f);
    // Its own alpha is full, but it is multiplied by that of the parent.
    addLabel(faded->object(), "under a faded one");
    runFrames(1);
    EXPECT_THAT(uikit::visibleTexts(), testing::ElementsAre("LAP 2/3"));
}

TEST_F(UiLayoutTest, AFollowerStandsOverItsTargetAndWaitsAtTheEdgeOrHides) {
    spawn<Camera>("camera")->fieldOfView = 90;
    const Handle<SceneObject> target = scene::create("target", {5, 2, 10});
    const Handle<Widget> marker = addWidget(screenPanel, "marker", {0, 0, 20, 20});
    // Leaves the marker's place to the follower alone.
    marker->clearAnchors();
    const Handle<FollowTarget> follower = marker->object().add<FollowTarget>();
    follower->target = target;
    runFrames(1);
    // With a view of 90 degrees, 360 pixels span 10 units at distance 10, so a unit is 36 pixels.
    // The target is at (640 + 180, 360 + 72), and the marker is centred there.
    EXPECT_THAT(boundsOf("marker"), IsAbout(Rect{810, 422, 20, 20}));
    EXPECT_TRUE(follower->isTargetOnScreen());

    target->setPosition({-5, 0, -10});
    runFrames(1);
    // Behind the camera the marker keeps to the target's side, at x = 640 - 180, and waits at the
    // lower edge with its centre 40 pixels inside.
    EXPECT_THAT(boundsOf("marker"), IsAbout(Rect{450, 30, 20, 20}));

    follower->hideOffScreen = true;
    runFrames(1);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_FALSE(uikit::locate("marker"));
}

}  // namespace
}  // namespace adeda
