/*
 * Assembles the shared parts of the screens from groups, sprites and labels. The larger builders
 * rest on the smaller ones: a menu button is a button with a sender, and a dialog is a card with
 * an entrance and a ribbon. Parts are added from back to front, so the order of the calls decides
 * what covers what. The helpers at the end attach a behaviour to a node and return that same node,
 * so they can be wrapped round a builder's call.
 */
#include "content/screens/style.h"

#include "content/recipe.h"
#include "engine/render/texture.h"
#include "engine/uikit/button.h"
#include "engine/uikit/entrance.h"
#include "engine/uikit/slider.h"
#include "services/promotion/vexa_handler.h"
#include "ui/behaviours/ui_animations.h"
#include "ui/menus/moo_button.h"

namespace adeda::content {
namespace {

constexpr float kButtonLip = 5;  // the face of a button is this much above its middle
// Room kept free at either end of a full-size button, where its sides slant.
constexpr float kSlantRoom = 26;
constexpr float kLightPaint = 0.7f;

bool takesDarkInk(Color paint) {
    // A weighted brightness in which green counts most. Pure yellow gives 0.3 + 0.6 = 0.9 and gets
    // dark ink; pure red gives 0.3 and gets white.
    return 0.3f * paint.r + 0.6f * paint.g + 0.1f * paint.b > kLightPaint;
}

// A pop-up grows from the middle, so whatever is to cover the screen meanwhile must be far larger than it.
constexpr Place kFarBeyondScreen{{-20, 0}, {21, 0}, {-20, 0}, {21, 0}};

}  // namespace

Node addButton(Node parent, const std::string& name, const ButtonLook& look, const Place& place) {
    // Without a caption the button takes the "key" sprite and shows its icon alone in the middle.
    const Node button = parent.sprite(look.caption.empty() ? "key" : "button", place, look.color).named(name);
    button.touchable().add<Button>();

    // The contents grow with the button's height: 88 units give 1, 44 give 0.5. Only the absolute
    // parts of the place are read, so the height must be fixed and not relative to the parent's.
    const float scale = (place.top.absolute - place.bottom.absolute) / kTouchSize;
    const Color ink = takesDarkInk(look.color) ? hue::kInk : kWhite;
    const Vec2 face{0, kButtonLip * scale};
    if (look.caption.empty()) {
        button.sprite(look.icon, at(kMiddle, face, 46 * scale), ink);
        return button;
    }
    const float side = kSlantRoom * scale;
    const float iconSize = look.icon.empty() ? 0 : 38 * scale;
    if (iconSize > 0) button.sprite(look.icon, at(kLeftMiddle, face + Vec2{side + 2, 0}, iconSize), ink);
    // The caption gets what the icon and the slants leave over. At full size with an icon that is
    // an inset of 26 + 38 * 1.2 = 71.6 on the left and 26 on the right; without an icon it is 26
    // on both sides.
    button.label("caption", look.caption, kHeading.sized(30 * scale).tinted(ink),
                 kWhole.inset(side + iconSize * 1.2f, 0, side, 0).moved(face));
    return button;
}

Node addMenuButton(Node parent, const std::string& action, const ButtonLook& look, const Place& place) {
    const Node button = addButton(parent, action, look, place);
    button.add<MooButton>()->myString = action;
    return button;
}

void sendNumber(Node button, Node menu, int number) {
    // Adds a Button of its own, so this is meant for plain widgets and not for nodes from
    // addButton, which have one already.
    button.touchable().add<Button>();
    const Handle<MooButton> sender = button.add<MooButton>();
    sender->targetObject = menu;
    // Switches the sender from its string to myInt.
    sender->useString = false;
    sender->myInt = number;
}

Place buttonSlot(int index, int count, float width) {
    // Counts in slots from the centre of the row: -0.5 and 0.5 for two buttons, -1, 0 and 1 for
    // three. The casts keep the halves, which integer division would drop. Two buttons 310 wide
    // are 314 apart, so they land at -157 and 157.
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return at(kBottomMiddle, {fromMiddle * (width + kGap / 4), kMargin}, {width, kTouchSize});
}

Node addMenu(Node menus, const std::string& name, int depth, bool stopsTouches) {
    const Node menu = menus.panel(name, depth).hidden();
    // The guard is the first child, so it lies behind whatever the menu adds later and takes the
    // touches that miss those parts.
    if (stopsTouches) menu.group("clickguard", kFarBeyondScreen).touchable();
    return menu;
}

Node addCard(Node parent, const Place& place) {
    const Node card = parent.group("card", place);
    // The shadow is the card's own shape 7 units lower, so it shows along the bottom edge once the
    // face covers the rest.
    card.sprite("card", kWhole.moved({0, -7}), hue::kInk.withAlpha(0.55f)).named("shadow").hollow();
    card.sprite("card", kWhole, hue::kNight).named("face");
    card.sprite("card_rim", kWhole, lerp(hue::kDusk, hue::kBlue, 0.6f)).hollow();
    return card;
}

Node addRibbon(Node card, const std::string& title, float width, Color color) {
    const Node ribbon = card.sprite("plate", at(kTopMiddle, {0, -32}, {width, 68}), color).named("ribbon");
    // The inset keeps long titles off the plate's ends.
    return ribbon.label("title", title, kShout.sized(38), kWhole.inset(30, 0, 30, 0));
}

Node addShade(Node screen) {
    return screen.fill("shade", kFarBeyondScreen, hue::kInk.withAlpha(0.6f)).touchable();
}

Node addDialog(Node screen, const std::string& title, Vec2 size, Vec2 offset) {
    const Node card = entering(addCard(screen, at(kMiddle, offset, size)), {0, -40});
    // The ribbon follows the width of the dialog: 500 units give a ribbon of 360.
    addRibbon(card, title, size.x * 0.72f);
    return card;
}

Node addBackdrop(Node screen, float brightness) {
    const Node picture = screen.texture("backdrop", resource<Texture>(ui_art::kBackdrop), kWhole,
                                        TextureWidget::Shape::Cropped);
    // Blue is dimmed less than red and green, which turns a darkened picture bluish: a brightness
    // of 0.5 gives 0.5, 0.5, 0.65. At 1 the picture keeps its own colours.
    picture.get<Widget>()->setColor({brightness, brightness, lerp(brightness, 1, 0.3f)});
    return picture;
}

Node addHeader(Node screen, const std::string& title, const std::string& icon, float width) {
    const Node header = entering(screen.group("header", at(kTopLeft, {0, kMargin}, {width, 80})), {-120, 0});
    // Both plates reach 40 units past the left edge of the header, which hides their slanted ends
    // there. The pink one goes 22 units further right and 8 lower, so it shows as an edge behind
    // the dark one.
    header.sprite("plate", kWhole.inset(-40, 0, -22, 0).moved({0, -8}), hue::kPink);
    header.sprite("plate", kWhole.inset(-40, 0, 0, 0), hue::kNight);
    header.sprite(icon, at(kLeftMiddle, {kMargin + 4, 0}, 50), hue::kYellow);
    header.label("title", title, kHeading.sized(48).aligned(kLeftMiddle), kWhole.inset(94, 0, 36, 0));
    return header;
}

Node addBar(Node parent, const Place& place, Color color, float value) {
    const Node track = parent.sprite("bar", place, hue::kInk).named("track");
    const Handle<Slider> slider = track.add<Slider>();
    // The fill is smaller than the track by 4 units at the sides and 3 above and below, which
    // leaves the track visible as a rim.
    slider->foreground = track.sprite("bar", kWhole.inset(4, 3, 4, 3), color).named("fill");
    slider->setValue(value);
    return track;
}

Node addPromotion(Node parent, const std::string& name, int slot, const Place& place) {
    // Starts without a texture; the picture is left to the handler, which sits on the same node.
    const Node banner = parent.texture(name, nullptr, place, TextureWidget::Shape::Stretched).touchable();
    const Handle<Vexa_Handler> handler = banner.add<Vexa_Handler>();
    handler->slot = slot;
    handler->refreshOnEnable = true;
    return banner;
}

void addLogo(Node parent, const Place& place) {
    const Node logo = parent.group("logo", place).tilted(5);
    const Node band = logo.group("band", at(kMiddle, {20, -72}, {480, 128}));
    // One sprite serves both ends of the band: on the left it is turned by 180 degrees. The plates
    // come after and cover the inner parts, so the chequers only stick out.
    band.sprite("chequers", at(kLeftMiddle, {-236, 0}, {246, 50})).tilted(180);
    band.sprite("chequers", at(kRightMiddle, {-236, 0}, {246, 50}));
    band.sprite("plate", kWhole.inset(-11, -9, -11, -16), hue::kInk);
    band.sprite("plate", kWhole, hue::kRed);
    const TextStyle rush = kHeading.sized(124).spilling();
    // A darker copy of the word, 7 units lower, drawn first so that the yellow one covers all but
    // its lower edge.
    band.label("shadow", "RUSH", rush.tinted(hue::kRed.shaded(0.55f)), kWhole.moved({-2, -7}));
    band.label("rush", "RUSH", rush.tinted(hue::kYellow), kWhole.moved({-4, 0}));
    logo.label("adeda", "ADEDA", kTitle.sized(156).spilling(), at(kMiddle, {0, 72}, {640, 130}));
}

StarRow addStars(Node parent, Vec2 spot, Vec2 offset, float size) {
    constexpr int kSlots = 4;
    constexpr int kBonusSlot = 3;
    const float bonusGap = size * 0.3f;
    const Node stars = parent.group("stars", at(spot, offset, {kSlots * size + bonusGap, size}));
    StarRow row;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The first slot is that of first place, the last of the three to be earned.
        const float x = slot == kBonusSlot ? slot * size + bonusGap : (kBonusSlot - 1 - slot) * size;
        const Place place = at(kLeftMiddle, {x, 0}, size);
        // The faint socket is not hidden and not part of the returned row. The same index in `lit`
        // and `unlit` means the same slot, so a caller shows one or the other on top of it.
        stars.sprite("star_off", place, kWhite.withAlpha(0.35f)).named("socket");
        row.unlit.push_back(stars.sprite("star_off", place).hidden());
        row.lit.push_back(stars.sprite("star_on", place).hidden());
    }
    return row;
}

Node shownWhen(ShownWhen::Condition condition, Node node) {
    node.add<ShownWhen>()->condition = condition;
    return node;
}

Node pulsing(Node node, float amount, float rate) {
    const Handle<SinBounceUI> bounce = node.add<SinBounceUI>();
    // With position and rotation switched off, the scale alone moves.
    bounce->doPosition = bounce->doRotation = bounce->doRotationX = bounce->doRotationZ = false;
    bounce->scaleAmplitude = amount;
    bounce->scalePeriod = rate;
    return node;
}

Node entering(Node node, Vec2 from, float delay) {
    const Handle<Entrance> entrance = node.add<Entrance>();
    entrance->offset = from;
    entrance->delay = delay;
    return node;
}

}  // namespace adeda::content
