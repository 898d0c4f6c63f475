// What frames a race or mission: the intro before it, and the result card after it.
#include "content/screens/menus/menus.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/uikit/entrance.h"
#include "ui/screens/moo_eval.h"
#include "ui/screens/moo_mission_start.h"

namespace adeda::content {
namespace {

using enum ShownWhen::Condition;

// The edges are left, right, bottom and top, measured here from the middle of the screen. The card
// is 600 by 470 and starts 30 left of centre, which leaves the left side free for the medal.
constexpr Place kResultPlace{{0.5f, -30}, {0.5f, 570}, {0.5f, -250}, {0.5f, 220}};
// The medal is 300 wide, so at rest it spans -480 to -180 and stays clear of the card's left edge
// at -30.
constexpr Vec2 kMedalRest{-330, 110};

// The number and its ending are kept apart because the medal draws them at different sizes.
struct Placing {
    const char* number;
    const char* ending;
    const char* cheer;
    Color color;
};

// The entries are in finishing order, so index 0 is first place. The result card uses the same
// index for its medals, so a change of order here changes which medal a place gets.
constexpr Placing kPlacings[] = {
    {"1", "st", "WINNER!", hue::kYellow},     {"2", "nd", "SO CLOSE!", hue::kSilver},
    {"3", "rd", "PODIUM!", hue::kBronze},     {"4", "th", "NEARLY!", hue::kBlue},
    {"5", "th", "KEEP AT IT!", hue::kPurple}, {"6", "th", "NEXT TIME!", hue::kPink},
};

Node addMedal(Node parent, const Placing& placing) {
    const Node medal = parent.sprite("medal", at(kMiddle, {}, 300), placing.color).loose().hidden();
    medal.named(std::string{"place_"} + placing.number);
    // The number is aligned right in a box that ends at 15, and the ending is aligned left in one
    // that starts at 22, so the two read as one word whatever the digit's width.
    medal.label("number", placing.number, kTitle.sized(170).aligned(kRightMiddle).spilling(),
                at(kMiddle, {-60, 4}, 150));
    medal.label("ending", placing.ending, kTitle.sized(62).aligned(kLeftMiddle).spilling(),
                at(kMiddle, {62, 30}, 80));
    medal.sprite("plate", at(kBottomMiddle, {0, -14}, {330, 68}), hue::kRed)
        .label("cheer", placing.cheer, kShout.sized(40), kWhole.inset(26, 0, 26, 0));
    return medal;
}

// The slots must be at least as long as the row, since the copy does not check the space in its
// target. Only the lit stars get an Entrance, so the unlit ones simply stand in place beneath the
// effect.
void wireStars(const StarRow& row, Moo_Eval::StarSlots& on, Moo_Eval::StarSlots& off) {
    std::ranges::copy(row.lit, on.begin());
    std::ranges::copy(row.unlit, off.begin());
    for (const Node star : row.lit) star.add<Entrance>()->scale = 2.2f;
}

Node addScorePanel(Node card, Moo_Eval& eval) {
    const Node panel = card.group("scores");
    // The stars of this result and those of the best result go to separate pairs of slots, so each
    // row can be lit on its own.
    wireStars(addStars(panel, kTopMiddle, {0, 62}, 116), eval.starSpritesOn, eval.starSpritesOff);
    eval.bonusText = shownWhen(NoLastMission, panel.label("bonus", "", kBody, row(196, 36, 32)));

    const Node best = panel.sprite("plate", at(kTopMiddle, {0, 256}, {440, 72}), hue::kInk).named("best");
    best.label("heading", "YOUR BEST", kCaption.sized(24).aligned(kLeftMiddle),
               at(kLeftMiddle, {34, 0}, {150, 30}));
    wireStars(addStars(best, kRightMiddle, {30, 0}, 48), eval.alltimeOn, eval.alltimeOff);
    return panel;
}

Node addTutorialPanel(Node card) {
    // It takes the place of the scores on the same card, so it starts hidden.
    const Node panel = card.group("tutorial_done").hidden();
    panel.sprite("disc", at(kTopMiddle, {0, 66}, 104), hue::kGreen).sprite("icon_tick", at(kMiddle, {}, 64));
    panel.label("heading", "Tutorial over!", kHeading.sized(42).tinted(hue::kYellow), row(184, 52, 32));
    panel.label("body", "Now take on five rivals, and earn :star: to open new races.", kBody.wrapping(),
                row(246, 76, 64));
    return panel;
}

}  // namespace

// It sits between the driving controls, which appear during a race's countdown.
void addIntroScreen(Node menus) {
    // The last argument is false, as in the garage, so the screen does not catch stray touches and
    // the driving controls around the card stay usable.
    const Node screen = addMenu(menus, "moo_missionstart", depth::kIntro, false);
    Moo_MissionStart& intro = *screen.add<Moo_MissionStart>();
    intro.minUpdateTime = 0.01f;

    const Node card = addCard(screen, at(kBottomMiddle, {12, 20}, {530, 132}));
    intro.titleLabel = addRibbon(card, "", 500, hue::kPurple);
    card.sprite("icon_radio", at(kBottomLeft, {20, 20}, 60), hue::kCyan);
    intro.descriptionLabel = card.label("description", "", kBody.sized(25).aligned(kTopLeft).wrapping(),
                                        kWhole.inset(92, 54, kMargin, 18));

    // This hint and the choice below have opposite conditions, so a plain race shows the blinking
    // text and a mission shows its two buttons.
    const Node hint = shownWhen(NoMission, screen.group("race_hint", at(kTopMiddle, {0, 32}, {360, 50})));
    intro.blinkText = hint.label("blink", "GET READY!", kShout.sized(40).tinted(hue::kYellow));

    const Node choice = shownWhen(Mission, screen.group("mission_choice"));
    addMenuButton(choice, "btn_cancel", {"CANCEL", "icon_cross", hue::kRed},
                  at(kBottomLeft, {kMargin, kMargin}, {280, 96}));
    addMenuButton(choice, "btn_play", {"START", "icon_play", hue::kYellow},
                  at(kBottomRight, {kMargin, kMargin}, {280, 96}));
}

void addResultCard(Node menus) {
    const Node screen = addMenu(menus, "moo_eval", depth::kMenu);
    Moo_Eval& eval = *screen.add<Moo_Eval>();
    screen.add<AudioSource>()->clip = soundClip(Sound::Star);

    const Node card = addCard(screen, kResultPlace);
    addRibbon(card, "RESULTS", 400);
    // A braced list is evaluated from left to right, so the scores are entry 0 and the tutorial
    // panel entry 1.
    eval.panels = {addScorePanel(card, eval), addTutorialPanel(card)};
    eval.buttons = {
        addMenuButton(card, "btn_eval_retry", {"RETRY", "icon_retry"}, buttonSlot(0, 2, 272)),
        addMenuButton(card, "btn_eval_close", {"GARAGE", "icon_home", hue::kYellow}, buttonSlot(1, 2, 272))};

    for (std::size_t place = 0; place < std::size(kPlacings); ++place) {
        // Medals belong to the screen and not to the card, so they can travel outside the card's
        // bounds.
        eval.img_eval_sources[place] = addMedal(screen, kPlacings[place]);
    }
    // These two bare objects only mark a position and a turn. The first lies far to the left at
    // 120 degrees, the second at the medal's resting place with a tilt of 6.
    eval.img_eval_start = screen.object().addChild("medal_start", {-1100, 260, 0}, fromEuler(0, 0, 120));
    eval.img_eval_end = screen.object().addChild("medal_end", Vec3{kMedalRest, 0}, fromEuler(0, 0, 6));
    eval.img_eval_speed = 6;
}

}  // namespace adeda::content
