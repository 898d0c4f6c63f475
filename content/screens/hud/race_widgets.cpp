/*
 * Builds the racing part of the HUD: screen overlays, ticker lines, race labels, the boost gauge
 * and the rival markers. Each overlay carries its own OverlayHandler, while the other widgets are
 * handed to the Instructor as handles, through which it can fill and show them. Labels start with
 * empty text, and the overlays, ticker lines, gauge and markers start switched off or hidden.
 */
#include "content/recipe.h"
#include "content/screens/hud/hud.h"
#include "engine/render/texture.h"
#include "engine/uikit/follow_target.h"
#include "missions/instructor.h"
#include "races/overlay_handler.h"

namespace adeda::content {
namespace {

using enum OverlayHandler::OverlayType;

constexpr int kRaceSlots = 6;
constexpr float kTickerTop = 114;
constexpr float kTickerWidth = 600;

OverlayHandler& addOverlay(Node hud, const std::string& name, OverlayHandler::OverlayType type,
                           const char* picture, Color light) {
    const Node node = hud.texture(name, resource<Texture>(picture), kWhole, TextureWidget::Shape::Frame);
    TextureWidget& widget = *node.get<TextureWidget>();
    widget.frameThickness = ui_art::kOverlayThickness;
    widget.additive = true;
    widget.setColor(light);
    // The widget alone is switched off. The object stays active, with the handler on it.
    widget.setEnabled(false);

    OverlayHandler& overlay = *node.add<OverlayHandler>();
    overlay.myType = type;
    overlay.onSpeed = 4;
    overlay.offSpeed = 3;
    return overlay;
}

void addBoostGauge(Node hud, Instructor& instructor) {
    const Node gauge =
        hud.sprite("plate", at(kTopMiddle, {40, kGap + 10}, {320, 40}), hue::kInk.withAlpha(0.8f));
    instructor.fuelSpriteBG = gauge.named("boost_gauge").hidden();
    gauge.sprite("icon_bolt", at(kLeftMiddle, {14, 0}, 30), hue::kYellow);
    // Three bars share this track, and later ones are drawn over earlier ones: the dusk ground,
    // the burnt bar, then the fuel. Orange is seen just where burnt is fuller than fuel: at 0.5
    // and 0.3 a strip of 0.2 shows. Both start at 0.1, so at first there is none.
    const Place track = kWhole.inset(48, 9, 16, 9);
    gauge.sprite("bar", track, hue::kDusk).named("track");
    instructor.fuelSpriteBack = gauge.sprite("bar", track, hue::kOrange).named("burnt");
    instructor.fuelSpriteReal = gauge.sprite("bar", track, hue::kCyan).named("fuel");
    instructor.fuelSpriteBack->setFillAmount(0.1f);
    instructor.fuelSpriteReal->setFillAmount(0.1f);
}

// A slot has the same index in anchorSprites and markerSprites, so the two pushes must stay
// paired. The marker is hidden inside a group with a condition of its own, so it shows only when
// the group is on and the marker itself has been activated.
void addRivalMarkers(Node hud, Instructor& instructor) {
    for (int slot = 0; slot < kRaceSlots; ++slot) {
        const Node anchor = hud.group("rival" + std::to_string(slot), at(kMiddle, {}, 44)).loose();
        const Handle<FollowTarget> follower = anchor.add<FollowTarget>();
        follower->worldOffset = {0, 1.4f, 0};
        follower->edgeMargin = {380, 44};  // clear of the driving controls
        follower->fadeRate = 2;
        follower->setEnabled(false);
        instructor.anchorSprites.push_back(follower);
        instructor.markerSprites.push_back(shownWhen(ShownWhen::Condition::Race, anchor.group("in_race"))
                                               .sprite("marker_pointer", kWhole, hue::kRed)
                                               .hidden());
    }
}

}  // namespace

void addOverlays(Node hud) {
    addOverlay(hud, "boost_overlay", boost, ui_art::kSpeedLines, Color::hex(0x66B4D8));
    addOverlay(hud, "drift_overlay", driftOffroad, ui_art::kSpeedLines, Color::hex(0x9A6428));
    addOverlay(hud, "dirt_overlay", driftRoad, ui_art::kEdgeGlow, Color::hex(0x4A3818));
    // Added last, so it is drawn over the other three. The reference lets it replace the shared
    // speeds set in addOverlay.
    OverlayHandler& crash = addOverlay(hud, "crash_overlay", smash, ui_art::kEdgeGlow, Color::hex(0xB01818));
    crash.instantOn = true;
    crash.offSpeed = 1.5f;
    crash.randomColor = Color::hex(0x200800);
}

void addTicker(Node hud, Instructor& instructor) {
    // The lines span 114 to 174, 176 to 208 and 212 to 238 from the top, so a larger size means
    // moving the lines below it.
    const auto line = [&](const char* name, float top, float size) {
        const Place place = at(kTopMiddle, {0, kTickerTop + top}, {kTickerWidth, size});
        return hud.label(name, "", kShout.sized(size), place).hidden();
    };
    instructor.line1 = line("line1", 0, 60);
    instructor.line2 = line("line2", 62, 32);
    instructor.line3 = line("line3", 98, 26);
}

void addRaceWidgets(Node hud, Instructor& instructor) {
    const TextStyle standing = kShout.aligned(kLeftMiddle);
    // The minimap's ring ends at kGap + kMinimapSize + 2, so the labels start kGap - 2 to the
    // right of it.
    const float left = 2 * kGap + kMinimapSize;
    instructor.posLabel = hud.label("position", "", standing.sized(50).tinted(hue::kYellow),
                                    at(kTopLeft, {left, 22}, {230, 48}));
    instructor.lapLabel = hud.label("lap", "", standing.sized(34), at(kTopLeft, {left, 74}, {200, 36}));
    // The instructor slides it by its left edge.
    instructor.driftLabel = hud.label("drift", "", standing.sized(40).tinted(hue::kOrange).spilling(),
                                      {{1.4f, 0}, {1, 0}, {0.5f, -40}, {0.5f, 4}});
    instructor.driftSpeed = 6;
    instructor.fips =
        hud.label("fips", "", kBody.sized(18).withOutline(), at(kBottomMiddle, {}, {400, 24})).hidden();
    addBoostGauge(hud, instructor);
    addRivalMarkers(hud, instructor);
}

}  // namespace adeda::content
