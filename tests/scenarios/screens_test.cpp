// Walks through every screen of the baked game, and checks each at five sizes by resizing it live.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/rooter.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/uikit/button.h"
#include "engine/uikit/markup.h"
#include "engine/uikit/scroll_view.h"
#include "engine/uikit/sprite_atlas.h"
#include "engine/uikit/sprite_widget.h"
#include "engine/uikit/text_layout.h"
#include "engine/uikit/ui_query.h"
#include "engine/uikit/ui_root.h"
#include "engine/uikit/widget_canvas.h"
#include "missions/instructor.h"
#include "missions/stunts/combo_handler.h"
#include "tools/playtest/session.h"
#include "ui/menus/moo_manager.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/screens/moo_garage.h"
#include "vehicles/hud/nos_button.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

using uikit::WidgetSighting;

// Measured in UI units rather than pixels, so the limit is the same at every screen size.
constexpr float kLeastTouchSize = 87.5f;  // UI units
constexpr float kLeastFontSize = 16;

// Allows one pixel of overlap for rounding. With a spanning x 0 to 100, b at 99 does not count as
// overlapping, but b at 98 does if they also meet in y.
bool overlap(const Rect& a, const Rect& b) {
    return a.x + 1 < b.x + b.width && b.x + 1 < a.x + a.width && a.y + 1 < b.y + b.height &&
           b.y + 1 < a.y + a.height;
}

bool fitsOnScreen(const WidgetSighting& seen) {
    const Rect& r = seen.bounds;
    // Content of a scroll view may lie beyond the screen's edge, since the player can scroll to
    // it.
    return seen.widget->object().getInParents<ScrollView>() ||
           (r.x >= 0 && r.y >= 0 && r.x + r.width <= screen::width() && r.y + r.height <= screen::height());
}

void checkButtons(const std::vector<WidgetSighting>& all) {
    std::vector<WidgetSighting> before;
    for (const WidgetSighting& seen : all) {
        // A covered button cannot be pressed, so its size and place do not matter.
        if (!seen.widget->get<Button>() || !seen.uncovered) continue;
        SCOPED_TRACE(seen.widget->object().path());
        EXPECT_TRUE(fitsOnScreen(seen));
        // Bounds are in pixels: at 2 pixels per unit, the shorter side needs 175 of them.
        EXPECT_GE(std::min(seen.bounds.width, seen.bounds.height) / uikit::pixelsPerUnit(), kLeastTouchSize);
        // Scrolled buttons are checked for size but neither compared nor remembered, as their
        // bounds may run under buttons outside the view.
        if (seen.widget->object().getInParents<ScrollView>()) continue;
        for (const WidgetSighting& other : before) {
            EXPECT_FALSE(overlap(seen.bounds, other.bounds)) << other.widget->name();
        }
        // Stored after the comparison, so a button never meets itself and each pair is tested
        // once.
        before.push_back(seen);
    }
}

void checkLabel(const Label& label, const WidgetSighting& seen) {
    SCOPED_TRACE(label.object().path() + ": " + label.text());
    // Labels on the move are passed over, because they may be off the screen halfway through an
    // animation.
    if (label.plainText().empty() || !seen.still) return;
    EXPECT_TRUE(fitsOnScreen(seen));
    // A bracket or a name between colons left in the plain text means that markup was not
    // understood and would be shown to the player as typed.
    EXPECT_THAT(label.plainText(), testing::Not(testing::ContainsRegex("\\[|:[a-z]+:")));
    for (const TextItem& item : parseMarkup(label.text(), label.font->symbols)) {
        EXPECT_TRUE(item.symbol || item.code == U'\n' || label.font->glyph(item.code));
    }
    const TextFormat format{label.font.get(), label.fontSize, label.size(), label.alignment, label.overflow};
    // Judges the size that the layout arrives at within the label's box, which can be smaller than
    // the fontSize asked for.
    EXPECT_GE(layOutText(label.text(), format).fontSize, kLeastFontSize);
}

class ScreensTest : public testing::Test {
protected:
    /// Plays the steps, lets the screen settle and checks it.
    void visit(const std::string& steps, const std::string& expectedText) {
        SCOPED_TRACE(steps);
        session.play(steps + "\nwait 0.7\nuntil labels has " + expectedText + " 10");
        // The last size stays in force, so the steps of the next visit are played at 1280 by 720.
        for (const auto& [width, height] :
             {std::pair{800, 480}, {2400, 1080}, {2048, 1536}, {3840, 2160}, {1280, 720}}) {
            SCOPED_TRACE(width);
            screen::setSize(width, height);
            // Gives the layout time to follow the new size before the widgets are read.
            session.wait(0.05);
            const std::vector<WidgetSighting> all = uikit::showingWidgets();
            checkButtons(all);
            for (const WidgetSighting& seen : all) {
                if (const Handle<Label> label = seen.widget.as<Label>()) checkLabel(*label, seen);
            }
        }
    }

    void TearDown() override { EXPECT_EQ(log::errorCount(), 0); }

    playtest::Session session;
};

// Each visit starts on the screen that the one before it left open, so the steps cannot be
// reordered or dropped on their own.
TEST_F(ScreensTest, TheMenusFitEverySize) {
    visit("until menu == moo_detect 30", "SETTINGS");
    visit("tap btn_no", "Steering");
    visit("tap btn_back", "GARAGE");
    visit("tap btn_gotoLevels", "COMING");
    visit("tap gotoMain\ntap btn_gotoCars\ntap car8", "Unlocked!");
    EXPECT_EQ(Moo_Garage::currentCarID, 8);
    visit("tap btn_cancelCar\ntap btn_gotoRaces", "TUTORIAL");
    visit("tap btn_notutorial", "FREE");
    visit("tap vs15", "star");
    visit("key down Escape\nkey up Escape", "QUIT");
    session.tap("btn_stay");

    bool answered = false;
    MooManager::self->messageBoxYesNo(
        "Start again?", "This wipes every star, package and record that you have earned so far.", {},
        "Keep them", [&] { answered = true; }, "Wipe them");
    // With no steps to play, visit checks what is already on show, here the box opened from code.
    visit("", "again?");
    session.tap("yes");
    EXPECT_TRUE(answered);
    // Answering must also close the box and return to the menu beneath it.
    EXPECT_EQ(MooManager::self->getCurrentMenuName(), "moo_select");

    GameManager::Instance->displayPrefab(Rooter::self->LoadingAd_Prefab);
    visit("", "moment");
}

TEST_F(ScreensTest, ARaceFitsEverySizeAndItsHudTakesFewDrawCalls) {
    visit("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap vs0\ntap btn_play\nwait 2", "Top");
    visit("until race.playing == true 10\nbot on", "LAP");

    session.play("bot off\ntap hud_nos\nwait 0.3");
    // Fills the HUD with an alert and combo entries on top of the boost, so that the draw calls
    // are counted while it is busy.
    Instructor::flash(":alert: Wrong way!");
    Combo_Handler::Instance->addBoost();
    Combo_Handler::Instance->addBackFlip();
    session.wait(0.1);
    QuadBatch batch;
    // Paints into a batch of its own; each run in it stands for one draw call.
    WidgetCanvas::paintAll(batch);
    EXPECT_LE(batch.runs().size(), 10u);

    visit("tap hud_changecontrols", "Handbrake");
    visit("tap hud_exit", "RESULTS");
}

TEST_F(ScreensTest, TwoThumbsSteerAndBoostAtOnceAndFreePlayCanEndInTheGarage) {
    visit("tap btn_yes\ntap btn_gotoRaces\ntap btn_notutorial\ntap btn_freeplay\nwait 1", "km/h");
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    const float heading = player->object().eulerAngles().y;
    session.play("press hud_left\npress hud_nos\nwait 0.5\nexpect player.boostLevel == 2");
    // deltaAngle takes the short way round, so a heading that goes from 2 to 352 degrees reads as
    // -10, a turn to the left.
    EXPECT_LT(deltaAngle(heading, player->object().eulerAngles().y), -5);
    session.play("release hud_nos\nrelease hud_left");

    visit("tap hud_changecontrols\ntap btn_levelend", "DRIVE?");
    visit("tap btn_levelend_no", "PAUSED");
    // The pause must not outlast the level: timeScale has to be back at 1 in the garage.
    session.play("tap btn_levelend\ntap btn_levelend_yes\nuntil menu == moo_garage 5\nexpect timeScale == 1");
}

TEST_F(ScreensTest, EverySpriteThatIsNamedExists) {
    session.boot();
    const Handle<SceneObject> root = UiRoot::current()->object();
    // Inactive widgets are included, so sprites of screens that have not been opened are checked
    // too.
    const std::vector<Handle<SpriteWidget>> sprites = root->getAllInChildren<SpriteWidget>(Inactive::Include);
    const Handle<NosButton> fuel = root->getInChildren<NosButton>(Inactive::Include);

    std::vector<std::string> names = MinimapManager::Instance->MarkerSpriteNames;
    // Ties the list to the enum: a name added or removed without its enumerator changes the size
    // and fails here.
    EXPECT_EQ(names.size(),
              static_cast<std::size_t>(MinimapManager::MarkerSprites::ng_tex_car_contraband) + 1);
    names.insert(names.end(), fuel->ringStrings.begin(), fuel->ringStrings.end());
    names.insert(names.end(), fuel->numberStrings.begin(), fuel->numberStrings.end());
    for (const Handle<SpriteWidget>& sprite : sprites) names.push_back(sprite->spriteName());
    for (const Handle<Label>& label : root->getAllInChildren<Label>(Inactive::Include)) {
        for (const Font::Symbol& symbol : label->font->symbols) names.push_back(symbol.spriteName);
    }
    // All names are looked up in the first widget's atlas, so a sprite that exists only in another
    // atlas would fail.
    for (const std::string& name : names) EXPECT_TRUE(sprites.front()->atlas->find(name)) << name;
}

}  // namespace
}  // namespace adeda
