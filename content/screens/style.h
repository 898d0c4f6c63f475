// The one look of all screens: its spacing, its text styles and the parts that they are put together from.
#pragma once

#include <vector>

#include "content/screens/art/asset_names.h"
#include "content/screens/art/colors.h"
#include "content/screens/layout.h"
#include "ui/behaviours/shown_when.h"

namespace adeda::content {

constexpr float kGap = 16;
constexpr float kMargin = 24;
/// The least side of anything to touch: 48 dp on a phone.
constexpr float kTouchSize = 88;

constexpr TextStyle kTitle{ui_art::kDisplayFont, 52, kWhite, true};
constexpr TextStyle kHeading{ui_art::kDisplayFont, 36};
constexpr TextStyle kCaption{ui_art::kDisplayFont, 22, hue::kMist};
constexpr TextStyle kBody{ui_art::kTextFont, 26};
/// For words straight over the city.
constexpr TextStyle kShout{ui_art::kDisplayFont, 36, kWhite, true};

/// The order of the screens, from the back.
namespace depth {
enum : int { kDashboard = 1, kStuntLabels, kHud, kMenu, kIntro, kLoading, kDialog, kBackScreen, kAdvertWait };
}

/// What a button looks like. It has a caption, an icon or both.
struct ButtonLook {
    std::string caption;
    std::string icon;
    Color color = hue::kBlue;
};

/// A slanted button that does nothing yet. Its caption is the child "caption".
Node addButton(Node parent, const std::string& name, const ButtonLook& look, const Place& place);
/// Sends `action`, which is its name too, to its menu.
Node addMenuButton(Node parent, const std::string& action, const ButtonLook& look, const Place& place);
/// Makes any widget a button that sends its number to `menu` as "setCar".
void sendNumber(Node button, Node menu, int number);
/// The place of one of `count` equal buttons along the bottom of a card.
Place buttonSlot(int index, int count, float width);

/// A hidden, full-screen menu. Unless `stopsTouches` is off, nothing behind it can be touched.
Node addMenu(Node menus, const std::string& name, int depth, bool stopsTouches = true);
Node addCard(Node parent, const Place& place);
/// A title across the top edge of a card. The label is returned.
Node addRibbon(Node card, const std::string& title, float width, Color color = hue::kPink);
/// Darkens what is behind, and keeps fingers from it.
Node addShade(Node screen);
/// A card with a title, in the middle of the screen.
Node addDialog(Node screen, const std::string& title, Vec2 size, Vec2 offset = {});
/// The sunset picture; `brightness` below 1 sets it back behind a menu.
Node addBackdrop(Node screen, float brightness);
/// The screen's name on a ribbon in the top left corner.
Node addHeader(Node screen, const std::string& title, const std::string& icon, float width);
/// A track and its fill. The track carries the slider.
Node addBar(Node parent, const Place& place, Color color, float value = 0);
/// A square banner for another of our games, which shows once it has been fetched. `slot` -1 is any.
Node addPromotion(Node parent, const std::string& name, int slot, const Place& place);
/// The game's name, about 640 by 240.
void addLogo(Node parent, const Place& place);

/// Four slots: three for the place and, a little apart, one for the bonus. All are hidden.
struct StarRow {
    std::vector<Node> lit;
    std::vector<Node> unlit;
};
StarRow addStars(Node parent, Vec2 spot, Vec2 offset, float size);

Node shownWhen(ShownWhen::Condition condition, Node node);
Node pulsing(Node node, float amount = 0.06f, float rate = 6);
/// Slides in from that far away, and fades in, whenever it is shown.
Node entering(Node node, Vec2 from, float delay = 0);

}  // namespace adeda::content
