/*
 * Builds the HUD parts that a mission uses: package plates, quarry health bars, the start prompt
 * and the GO label. One MissionStarter is put on the mission_hud group first, and the helpers then
 * hang widgets under that group and store handles to them in the starter's fields. The plates, the
 * prompt's parts and the GO label start hidden, so none shows until code with those handles
 * activates it. blinkySprites fills in call order: four package markers, then the blue and the red
 * car icon.
 */
#include "content/screens/hud/hud.h"
#include "engine/uikit/button.h"
#include "engine/uikit/follow_target.h"
#include "engine/uikit/slider.h"
#include "missions/mission_starter.h"
#include "ui/menus/moo_button.h"

namespace adeda::content {
namespace {

// The four plates take the same place, so two shown at once would cover each other. The words
// begin at 76, clear of the marker, which spans 18 to 70.
Node addPackageState(Node parent, MissionStarter& starter, const std::string& words, Color color) {
    const Node plate =
        parent.sprite("plate", at(kTopMiddle, {-30, kMargin}, {440, 60}), color).named("package_state");
    starter.blinkySprites.push_back(plate.sprite("marker_parcel", at(kLeftMiddle, {18, 0}, 52)));
    plate.label("words", words, kShout.sized(27), kWhole.inset(76, 0, 24, 0));
    return plate.hidden();
}

struct HealthGroup {
    Node group;
    Node bar;
};

// With x as the plate's middle, -180 gives a span of -315 to -45 and 96 gives -39 to 231, so the
// two plates stand 6 units apart.
HealthGroup addQuarryHealth(Node parent, MissionStarter& starter, const std::string& name, Color color,
                            float x) {
    const Node plate =
        parent.sprite("plate", at(kTopMiddle, {x, kMargin}, {270, 56}), color).named(name).hidden();
    starter.blinkySprites.push_back(plate.sprite("icon_car", at(kLeftMiddle, {20, 0}, 38)));
    return {plate, addBar(plate, kWhole.inset(68, 15, 22, 15), kWhite, 1)};
}

void addStartPrompt(Node parent, MissionStarter& starter) {
    const Node preview =
        parent.sprite("card", at(kBottomMiddle, {0, 124}, {360, 116}), hue::kNight.withAlpha(0.92f));
    starter.previewObject = preview.named("mission_preview").hidden();
    starter.infoLabel = preview.label("info", "", kHeading.sized(28), row(14, 36, kGap));
    const StarRow stars = addStars(preview, kBottomMiddle, {0, 12}, 48);
    // The copies write through plain iterators, so the starter's arrays must hold at least as many
    // stars as addStars returns.
    std::ranges::copy(stars.lit, starter.sub_star_on.begin());
    std::ranges::copy(stars.unlit, starter.sub_star_off.begin());
    starter.superPosition = Curve::linear({{0, 0}, {0.3f, 0.3f}, {1, 1}});

    const auto button = [&](const char* action, const ButtonLook& look, int slot) {
        const Node node = addMenuButton(parent, action, look, buttonSlot(slot, 2, 240)).hidden();
        // The target is the group that carries the starter.
        node.get<MooButton>()->targetObject = parent;
        return node;
    };
    starter.cancelObject = button("btn_mission_cancel", {"CANCEL", "icon_cross", hue::kRed}, 0);
    starter.startObject = button("btn_mission_start", {"START", "icon_play", hue::kYellow}, 1);

    const Node dot = parent.sprite("marker_flag", at(kMiddle, {}, 48)).named("giver_dot").loose().hidden();
    starter.dotObject = dot;
    const Handle<FollowTarget> follower = dot.add<FollowTarget>();
    follower->hideOffScreen = true;
    follower->worldOffset = {0, 3, 0};
    // The starter turns the arrow's +X away from the dot.
    const Node arrow = parent.group("giver_arrow", at(kMiddle, {}, 1)).hidden();
    // The picture sits on the -X side, which therefore faces the dot. Turning the group swings it
    // round the middle at a radius of 110.
    arrow.sprite("marker_friend", at(kMiddle, {-110, 0}, 56)).tilted(90);
    starter.arrowObject = arrow;
}

void addGoLabel(Node parent, MissionStarter& starter) {
    starter.goSprite =
        parent.label("go", "GO!", kTitle.sized(150).tinted(hue::kGreen), at(kMiddle, {0, -10}, {500, 130}))
            .hidden();
    // X and Y share their keys up to 0.15, where both are 1.2, and then part: by 0.4 X has doubled
    // to 2.4 and Y has dropped to 0.1. Z holds 1 until 0.2 and is halfway down at 0.3.
    starter.goXCurve = Curve::smooth({{0, 1}, {0.15f, 1.2f}, {0.4f, 2.4f}});
    starter.goYCurve = Curve::smooth({{0, 1}, {0.15f, 1.2f}, {0.4f, 0.1f}});
    starter.goZCurve = Curve::linear({{0, 1}, {0.2f, 1}, {0.4f, 0}});
}

}  // namespace

void addMissionWidgets(Node hud) {
    const Node node = shownWhen(ShownWhen::Condition::NoMissionBriefing, hud.group("mission_hud"));
    MissionStarter& starter = *node.add<MissionStarter>();
    starter.getContraSprite = addPackageState(node, starter, "GRAB THE PACKAGE!", hue::kOrange);
    starter.gotContraSprite = addPackageState(node, starter, "YOU HAVE IT. DELIVER!", hue::kGreen);
    starter.teamieGotContraSprite = addPackageState(node, starter, "COVER YOUR PARTNER!", hue::kBlue);
    starter.otherTeamGotContraSprite = addPackageState(node, starter, "STEAL IT BACK!", hue::kRed);

    const HealthGroup blue = addQuarryHealth(node, starter, "blue_quarry", hue::kBlue, -180);
    const HealthGroup red = addQuarryHealth(node, starter, "red_quarry", hue::kRed, 96);
    starter.enemyHealthSprites = blue.group;
    starter.enemyHealthBar = blue.bar;
    starter.enemyHealthSprites2 = red.group;
    starter.enemyHealthBar2 = red.bar;

    addStartPrompt(node, starter);
    addGoLabel(node, starter);
}

}  // namespace adeda::content
