/*
 * Builds the pause screen as one hidden, dimming fill that the caller gets back. Under it lie two
 * versions of the menu card, one beside a key list for players with a keyboard and one alone in
 * the middle. addChoices runs once for each version, so a change made there reaches both.
 */
#include "content/screens/hud/hud.h"
#include "ui/menus/moo_button.h"

namespace adeda::content {
namespace {

using Kind = mobileHUD_handler::hudButtons;
using enum ShownWhen::Condition;

// Three slots end at 68 + 2 * 106 + 96 = 376, inside the height of 404.
constexpr Vec2 kMenuSize{420, 404};
// Seven rows end at 60 + 6 * 46 + 38 = 374; an eighth would end at 420, past the card's 404.
constexpr Vec2 kKeysSize{440, 404};

struct KeyHelp {
    const char* keys;
    const char* action;
};

constexpr KeyHelp kKeys[] = {
    {"\u2190\u2191\u2193\u2192 / WASD", "Drive and brake"},
    {"Space", "Handbrake"},
    {"Left Shift", "Boost"},
    {"R", "Reset"},
    {"C", "Camera"},
    {"P", "Pause"},
    {"Esc", "Back"},
};

void addKeyList(Node parent, const Place& place) {
    const Node card = addCard(parent, place);
    addRibbon(card, "KEYS", 240, hue::kPurple);
    float top = 60;
    for (const KeyHelp& help : kKeys) {
        card.sprite("tile", at(kTopLeft, {kMargin, top}, {184, 38}), hue::kSilver)
            .label("keys", help.keys, kBody.sized(21).tinted(hue::kInk), kWhole.inset(10, 0, 10, 0));
        card.label("action", help.action, kBody.sized(23).aligned(kLeftMiddle),
                   row(top, 38).inset(224, 0, kMargin, 0));
        top += 46;
    }
}

void addChoices(Node parent, const Place& place, Handle<SceneObject> manager) {
    const Node card = addCard(parent, place);
    addRibbon(card, "PAUSED", 300);
    const auto slot = [](int index) { return at(kTopMiddle, {0, 68 + 106.0f * index}, {350, 96}); };
    controlling(Kind::changecontrols,
                addButton(card, "hud_resume", {"RESUME", "icon_play", hue::kYellow}, slot(0)));

    // This group and the free play one both fill slots 1 and 2, so their conditions must not hold
    // together.
    const Node contest = shownWhen(RaceOrMission, card.group("in_contest"));
    controlling(Kind::retry, addButton(contest, "hud_retry", {"RETRY", "icon_retry"}, slot(1)));
    controlling(Kind::exit, addButton(contest, "hud_exit", {"GIVE UP", "icon_cross", hue::kRed}, slot(2)));

    const Node roaming = shownWhen(FreePlay, card.group("in_free_play"));
    controlling(Kind::exit, addButton(roaming, "hud_exit", {"RACES", "icon_flag"}, slot(1)));
    addMenuButton(roaming, "btn_levelend", {"GARAGE", "icon_home", hue::kPurple}, slot(2))
        .get<MooButton>()
        ->targetObject = manager;
}

}  // namespace

Node addPauseItems(Node hud, Handle<SceneObject> manager) {
    const Node items = hud.fill("pause_items", kWhole, hue::kInk.withAlpha(0.6f)).touchable().hidden();
    const Node cards = entering(items.group("cards", kWhole.moved({0, -30})), {0, -40});

    const Node withKeys = shownWhen(Keyboard, cards.group("with_keyboard"));
    // Each card is moved by half of the other's width plus half a margin. That leaves one margin
    // between them and centres the pair, though the cards differ in width.
    addChoices(withKeys, at(kMiddle, {-(kKeysSize.x + kMargin) / 2, 0}, kMenuSize), manager);
    addKeyList(withKeys, at(kMiddle, {(kMenuSize.x + kMargin) / 2, 0}, kKeysSize));

    addChoices(shownWhen(NoKeyboard, cards.group("without_keyboard")), at(kMiddle, {}, kMenuSize), manager);
    return items;
}

}  // namespace adeda::content
