// From the start of the program to the garage: the title, the city's load, and the frame-rate test.
#include "content/screens/menus/menus.h"
#include "engine/uikit/slider.h"
#include "ui/screens/loading_scroller.h"
#include "ui/screens/moo_detect.h"
#include "ui/screens/moo_loading.h"

namespace adeda::content {
namespace {

// Both progress bars, the loading panel's and the detection screen's, take their size from here.
constexpr Vec2 kProgressSize{560, 30};

void addTitleLogo(Node screen) {
    addLogo(screen, at(kMiddle, {0, 130}, {640, 240}));
}

Node addProgress(Node screen, const std::string& words, Color color) {
    screen.label("words", words, kShout.sized(30), at(kBottomMiddle, {0, 104}, {800, 40}));
    // The track is returned, not the label, because it carries the Slider: the loading panel puts
    // its LoadingScroller on it, and the detection screen keeps it as mySlider.
    return addBar(screen, at(kBottomMiddle, {0, 64}, kProgressSize), color);
}

// All three badges lie in the same spot on the card and start hidden, so no more than one of them
// should be shown at a time.
Node addQualityBadge(Node card, const std::string& level, Color color) {
    const Node badge = card.sprite("plate", at(kTopMiddle, {128, 24}, {200, 52}), color).named(level);
    badge.label("level", level, kHeading.sized(30).tinted(hue::kInk));
    return badge.hidden();
}

}  // namespace

void addLoadingScreen(Node menus) {
    // With the last argument off, addMenu leaves out the "clickguard" that would otherwise take
    // touches meant for what lies behind.
    const Node screen = addMenu(menus, "moo_loading", depth::kMenu, false);
    screen.add<Moo_Loading>()->topBanner = false;
    addBackdrop(screen, 1);
    addTitleLogo(screen);
}

// The title screen stays up behind it.
Node addLoadingPanel(Node root) {
    const Node panel = root.panel("loading_panel", depth::kLoading).hidden();
    addProgress(panel, "Building the city\u2026", hue::kYellow).add<LoadingScroller>();
    return panel;
}

void addDetectionScreen(Node menus) {
    const Node screen = addMenu(menus, "moo_detect", depth::kMenu, false);
    const Handle<Moo_Detect> detect = screen.add<Moo_Detect>();
    detect->topBanner = false;
    // The screen destroys every child but its last.
    const Node content = screen.group("content").touchable();

    // From here on the parts go into `content`, not onto `screen`. Another child added to the
    // screen after `content` would become the last one, and `content` would be destroyed with the
    // rest.
    detect->backgroundScrollyBit = addBackdrop(content, 1);
    detect->bgAlpha = 1;
    detect->bgAlphaSpeed = 1.2f;
    addTitleLogo(content);

    // The words and the bar share one group, so both can be switched through detectingObject.
    const Node measuring = content.group("detecting");
    detect->detectingObject = measuring;
    detect->mySlider = addProgress(measuring, "Warming up the engine\u2026", hue::kCyan);

    // The card starts hidden; its entrance brings it up from 120 units below when it is shown.
    const Node card = entering(addCard(content, at(kBottomMiddle, {0, 40}, {680, 212})), {0, -120}).hidden();
    detect->detectedObject = card;
    card.label("heading", "Graphics set to", kHeading.sized(30).aligned(kRightMiddle),
               at(kTopMiddle, {-138, 24}, {300, 52}));
    detect->detectedHi = addQualityBadge(card, "HIGH", hue::kGreen);
    detect->detectedMed = addQualityBadge(card, "MEDIUM", hue::kCyan);
    detect->detectedLow = addQualityBadge(card, "LOW", hue::kOrange);
    // The names "btn_no" and "btn_yes" are also the strings that the buttons send. Two slots of
    // 310 with a gap of 4 take 624 of the card's 680 units.
    addMenuButton(card, "btn_no", {"SETTINGS", "icon_gear"}, buttonSlot(0, 2, 310));
    addMenuButton(card, "btn_yes", {"LET\u2019S GO!", "icon_play", hue::kYellow}, buttonSlot(1, 2, 310));
}

}  // namespace adeda::content
