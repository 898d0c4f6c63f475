/*
 * Builds the tutorial cards that teach boosting and drifting, each with a ring round the pad it
 * speaks of. Four hints are described as data, and addHint is called twice for each, giving one
 * hidden object for the instructor's plain field and one for its _Touch field. Each object holds
 * two texts, for fingers and for keys, and conditions choose between them.
 */
#include "content/screens/hud/hud.h"
#include "missions/instructor.h"

namespace adeda::content {
namespace {

struct Hint {
    std::string title;
    std::string icon;
    Color color;
    Place control;  ///< the pad to press
    std::string forKeys;
};

// For example, gold("S") gives [ffd028]S[-]: a colour tag, the words and the closing tag.
std::string gold(const std::string& words) {
    return "[ffd028]" + words + "[-]";
}

Node addHint(Node hud, const Hint& hint, const std::string& forFingers) {
    const Node node = hud.group("hint").hidden();
    // The entrance is given to the card alone. The ring hangs from the outer node, so it keeps its
    // place on the pad.
    const Node card = entering(addCard(node, at(kTopMiddle, {-20, 150}, {680, 168})), {0, 60});
    card.sprite("disc", at(kLeftMiddle, {kMargin, 0}, 112), hint.color)
        .sprite(hint.icon, at(kMiddle, {}, 72));
    card.label("title", hint.title, kHeading.sized(40).aligned(kLeftMiddle),
               row(20, 48).inset(160, 0, kMargin, 0));

    const TextStyle body = kBody.aligned(kTopLeft).wrapping();
    const Place words = kWhole.inset(160, 84, kMargin, 20);
    // Both texts take the same rectangle, so their conditions must stay opposites.
    shownWhen(ShownWhen::Condition::NoKeyboard, card.label("for_fingers", forFingers, body, words));
    shownWhen(ShownWhen::Condition::Keyboard, card.label("for_keys", hint.forKeys, body, words));

    // A negative inset enlarges: the ring's box reaches 18 units past the pad on each side.
    pulsing(node.sprite("ring", hint.control.inset(-18), hue::kYellow), 0.07f, 9);
    return node;
}

}  // namespace

void addTutorialHints(Node hud, Instructor& instructor) {
    const Hint boost{"BOOST!", "icon_bolt", hue::kOrange, kBoostPlace,
                     "Press " + gold("Left Shift") + " for a burst of speed."};
    const std::string tapBolt = "Tap the " + gold("bolt") + " for a burst of speed.";
    // The two fields get separate objects even where the words are equal, so hiding one leaves the
    // other as it is.
    instructor.boostText = addHint(hud, boost, tapBolt);
    instructor.boostText_Touch = addHint(hud, boost, tapBolt);

    const Hint doubleBoost{"DOUBLE BOOST!", "icon_bolt", hue::kPink, kBoostPlace,
                           "Press " + gold("Left Shift twice") + " to go faster still."};
    const std::string tapTwice = "Tap the " + gold("bolt twice") + " to go faster still.";
    instructor.boostText2 = addHint(hud, doubleBoost, tapTwice);
    instructor.boostText2_Touch = addHint(hud, doubleBoost, tapTwice);

    const Hint drift{
        "DRIFT!", "icon_brake", hue::kRed, kBrakePlace,
        "Steer hard into the bend, and press " + gold("Down") + " or " + gold("S") + " to slide."};
    // The two versions differ in one word, Tilt or Steer; the text for keys is the same.
    instructor.driftText =
        addHint(hud, drift, "Tilt hard into the bend, and press the " + gold("brake") + " to slide.");
    instructor.driftText_Touch =
        addHint(hud, drift, "Steer hard into the bend, and press the " + gold("brake") + " to slide.");

    const Hint refill{
        "DRIFT TO REFUEL", "icon_brake", hue::kPurple, kBrakePlace,
        "Steer and hold " + gold("Down") + " or " + gold("S") + ". A long drift fills your boost."};
    instructor.driftText2 =
        addHint(hud, refill, "Tilt and " + gold("hold the brake") + ". A long drift fills your boost.");
    instructor.driftText2_Touch =
        addHint(hud, refill, "Steer and " + gold("hold the brake") + ". A long drift fills your boost.");
}

}  // namespace adeda::content
