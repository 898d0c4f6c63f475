/*
 * Builds the garage menu: a header with level meters, a card for the current vehicle, and three
 * sub-panels. The main buttons start visible, while the vehicle chooser and the notice about
 * further cities start hidden. The helpers create the nodes and hand those that change at run time
 * to Moo_Garage, which must therefore be added to the screen before they run. One id, from 0 up to
 * kPortraitCount, ties together a vehicle's name, portrait, button and highlight.
 */
#include "content/recipe.h"
#include "content/screens/menus/menus.h"
#include "content/screens/portraits/vehicle_portraits.h"
#include "engine/render/texture.h"
#include "engine/uikit/panel.h"
#include "engine/uikit/scroll_view.h"
#include "engine/uikit/slider.h"
#include "missions/clicky_unlocky.h"
#include "ui/screens/moo_garage.h"

namespace adeda::content {
namespace {

constexpr Vec2 kVehicleButton{184, 120};
constexpr float kListHeight = 148;

// Nodes for different vehicles can share one place, because each carries its own condition with
// the id to match.
Node shownForVehicle(int id, Node node) {
    shownWhen(ShownWhen::Condition::VehicleInGarage, node).get<ShownWhen>()->vehicleId = id;
    return node;
}

// Seven bars at a pitch of 13 make the strip 91 wide. Each bar is 9 wide, which leaves gaps of 4,
// and the clipped parent cuts off whatever rises above its 44 units.
void addLevelMeters(Node header, Moo_Garage& garage) {
    constexpr int kBars = 7;
    constexpr float kPitch = 13;
    const Node meters = header.clipped("level_meters", at(kRightMiddle, {30, 0}, {kBars * kPitch, 44}));
    for (int i = 0; i < kBars; ++i) {
        // The music sets the top edge's offset. Its higher bands are fainter, so their bars are stretched.
        const float gain = 1 + 0.9f * i;
        // The edges are left, right, bottom and top, each a fraction of the parent plus an offset.
        // Dividing the resting height by gain cancels the scale set below: the last bar has gain
        // 6.4, so its top is at about 0.0156 and is stretched back to 0.1, the same as the first.
        const Place place{{0, kPitch * i}, {0, kPitch * i + 9}, {0, 0}, {0.1f / gain, 0}};
        const Node bar = meters.sprite("block", place, lerp(hue::kCyan, hue::kYellow, i / (kBars - 1.0f)));
        // With the pivot on the bottom edge, the vertical scale stretches a bar upwards and its
        // foot stays on the base line.
        bar.get<Widget>()->pivot = kBottomMiddle;
        bar.object().setLocalScale({1, gain, 1});
        // Bars are stored from left to right, so the index in the list is also the index that
        // chose the gain.
        garage.vuList.push_back(bar);
    }
}

Node addStat(Node card, int index, const std::string& name, Color color) {
    // Rows start at 76, 112 and 148, and the last ends at 174 inside a card 200 high.
    const float top = 76 + 36.0f * index;
    card.label(name, name, kCaption.sized(20).aligned(kLeftMiddle), at(kTopLeft, {kMargin, top}, {80, 26}));
    return addBar(card, row(top, 26).inset(108, 0, 20, 0), color, 0.5f);
}

void addVehicleCard(Node screen, Moo_Garage& garage) {
    const Node card = addCard(screen, at(kTopLeft, {kMargin, 132}, {296, 200}));
    // All the names are stacked in the same row, and the condition on each leaves just the current
    // vehicle's showing.
    for (int id = 0; id < kPortraitCount; ++id) {
        shownForVehicle(
            id, card.label("name", kVehicleNames[id], kHeading.tinted(hue::kYellow).aligned(kLeftMiddle),
                           row(20, 44, kMargin)));
    }
    garage.sliderSpeed = addStat(card, 0, "SPEED", hue::kOrange);
    garage.sliderAccel = addStat(card, 1, "ACCEL", hue::kPink);
    garage.sliderClimb = addStat(card, 2, "GRIP", hue::kCyan);
}

Node addMainButtons(Node screen) {
    const Node panel = screen.group("sub_buttons");
    // Only this bar slides in from below. The power and settings buttons hang on the panel itself
    // and stay in place.
    const Node bar = entering(panel.group("bottom_bar"), {0, -120});
    addMenuButton(bar, "btn_gotoCars", {"VEHICLES", "icon_car"},
                  at(kBottomLeft, {kMargin, kMargin}, {310, 96}));
    addMenuButton(bar, "btn_gotoLevels", {"CITIES", "icon_city", hue::kPurple},
                  at(kBottomLeft, {kMargin + 314, kMargin}, {270, 96}));
    addMenuButton(bar, "btn_gotoRaces", {"RACE!", "icon_flag", hue::kYellow},
                  at(kBottomRight, {kMargin, kMargin}, {380, 128}));

    addMenuButton(panel, "global_backscreen", {"", "icon_power", hue::kRed},
                  at(kTopRight, {kMargin, kMargin}, kTouchSize));
    // Offsets run inwards from the anchored corner, so this one clears the power button by its
    // size and a gap.
    addMenuButton(panel, "btn_settings", {"", "icon_gear"},
                  at(kTopRight, {kMargin + kTouchSize + kGap, kMargin}, kTouchSize));
    return panel;
}

Node addVehicleButton(Node list, Node screen, int id) {
    // The pitch is 4 less than the width, so unscaled tiles would overlap slightly. Vehicle 3, for
    // example, starts at 540.
    const Node button =
        list.sprite("tile", at(kLeftMiddle, {id * (kVehicleButton.x - 4), 0}, kVehicleButton), hue::kDusk);
    // The number sent to the screen is the same id that picks the name and portrait below.
    sendNumber(button.named("car" + std::to_string(id)), screen, id);
    shownForVehicle(id, button.sprite("tile", kWhole, hue::kBlue).named("highlight"))
        .sprite("tile_rim", kWhole, hue::kYellow)
        .hollow();
    button.texture("portrait", resource<Texture>(portraitName(id)), at(kTopMiddle, {0, 4}, kPortraitSize),
                   TextureWidget::Shape::Stretched);
    button.label("name", kVehicleNames[id], kCaption.sized(19).tinted(kWhite), bottomRow(10, 22, 12));

    // Any vehicle can be driven, so one whose goal is not met yet shows an empty star rather than a lock.
    const Handle<ClickyUnlocky> goal = button.add<ClickyUnlocky>();
    goal->myCarID = id;
    // The chain ends at star_off, so subObject is the empty star that covers the full one. Showing
    // it makes the goal look unmet, and hiding it uncovers the full star.
    goal->subObject = button.sprite("star_on", at(kTopRight, {7, 7}, 28)).sprite("star_off", kWhole).hidden();
    return button;
}

Node addVehicleChooser(Node screen, Moo_Garage& garage) {
    const Node panel = screen.group("sub_cars").hidden();
    const Node dock =
        entering(panel.fill("dock", bottomRow(0, kListHeight), hue::kInk.withAlpha(0.8f)), {0, -120});

    // An arrow button with a gap on either side fits here, so the list never runs beneath prev or
    // next.
    const float arrowRoom = kTouchSize + 2 * kGap;
    // The view is the fixed window that clips and takes the drags, and the row inside it is the
    // content that ScrollView moves.
    const Node view = dock.clipped("vehicle_list", kWhole.inset(arrowRoom, 0, arrowRoom, 0)).touchable();
    const Node list = view.holder("row");
    garage.centerComponent = view.add<ScrollView>();
    garage.centerComponent->content = list;
    // Buttons are added in id order, so a position in dragButtons is also a vehicle id.
    for (int id = 0; id < kPortraitCount; ++id)
        garage.dragButtons.push_back(addVehicleButton(list, screen, id));
    garage.disableScroller = false;
    garage.adjacentButtonScale = 0.84f;
    // All three scales are equal, so the middle button is no larger than its neighbours. At 0.84 a
    // tile is about 155 wide, which leaves about 25 between tiles at the pitch of 180.
    garage.middleButtonScale = garage.outerButtonScale = 0.84f;
    garage.buttonScaleSpeed = 14;

    addMenuButton(dock, "prev", {"", "icon_left"}, at(kLeftMiddle, {kGap, 0}, kTouchSize));
    addMenuButton(dock, "next", {"", "icon_right"}, at(kRightMiddle, {kGap, 0}, kTouchSize));

    const float aboveList = kListHeight + kGap;
    addMenuButton(panel, "btn_cancelCar", {"BACK", "icon_back"},
                  at(kBottomLeft, {kGap, aboveList}, {220, kTouchSize}));
    garage.btn_selectCar = addMenuButton(panel, "btn_selectcar", {"SELECT", "icon_tick", hue::kYellow},
                                         at(kBottomRight, {kGap, aboveList}, {270, kTouchSize}));
    // The side inset of 310 keeps the text between BACK, 220 wide, and SELECT, 270 wide.
    garage.infoLabel = panel.label("info", "", kShout.sized(28), bottomRow(aboveList, 44, 310));
    return panel;
}

Node addComingSoon(Node screen) {
    const Node panel = screen.group("sub_comingSoon").hidden();
    addBackdrop(panel, 1);
    const Node card = addDialog(panel, "COMING SOON", {680, 340});
    card.sprite("icon_city", at(kTopMiddle, {0, 60}, 72), hue::kYellow);
    card.label("body", "More cities are on the drawing board.\nUntil then, Ziv Adeda is all yours.",
               kBody.wrapping(), row(140, 76, 40));
    addMenuButton(card, "gotoMain", {"BACK", "icon_back", hue::kYellow}, buttonSlot(0, 1, 260));
    return panel;
}

}  // namespace

void addGarageScreen(Node menus) {
    // A drag on the bare picture turns the camera, so nothing catches stray touches here.
    const Node screen = addMenu(menus, "moo_garage", depth::kMenu, false);
    // The component has to exist before the helpers below, which write their handles straight into
    // it.
    Moo_Garage& garage = *screen.add<Moo_Garage>();
    garage.disableAnimation = true;
    addLevelMeters(addHeader(screen, "GARAGE", "icon_home", 440), garage);
    addVehicleCard(screen, garage);
    addPromotion(screen, "adholder", -1, at(kTopRight, {kMargin, 132}, 144));
    garage.sub_buttons = addMainButtons(screen);
    garage.sub_cars = addVehicleChooser(screen, garage);
    garage.sub_comingSoon = addComingSoon(screen);
}

}  // namespace adeda::content
