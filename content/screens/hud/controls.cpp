/*
 * Builds the touch pads, the top buttons and the speedometer of the HUD. addPad() makes the plain
 * button; addDrivingPad() and controlling() then attach the handler that tells which control it
 * works. The builders pass nodes through one another, so components are added before the steps
 * that fetch them. The boost pad carries the fuel display, and the dial shares its angles with the
 * drawn arc.
 */
#include "content/screens/art/sprite_designs.h"
#include "content/screens/hud/hud.h"
#include "engine/uikit/button.h"
#include "missions/instructor.h"
#include "vehicles/hud/nos_button.h"
#include "vehicles/hud/siren_button.h"
#include "vehicles/hud/speedometer.h"

namespace adeda::content {
namespace {

using Kind = mobileHUD_handler::hudButtons;

constexpr float kSteeringSize = 148;

/// A round, see-through button.
Node addPad(Node parent, const std::string& name, const std::string& icon, const Place& place,
            Color iconColor) {
    const Node pad = parent.sprite("pad", place).named(name).touchable();
    pad.add<Button>();
    // The icon takes 0.54 of the pad's width, about 80 on a steering pad of 148. The difference of
    // the offsets is the width only while both edges are anchored to the same point, so a
    // stretched place would not do.
    pad.sprite(icon, at(kMiddle, {}, 0.54f * (place.right.absolute - place.left.absolute)), iconColor);
    return pad;
}

Node addDrivingPad(Node parent, const std::string& name, Kind kind, const std::string& icon,
                   const Place& place, Color iconColor = kWhite) {
    const Node pad = controlling(kind, addPad(parent, name, icon, place, iconColor));
    pad.get<Button>()->audible = false;
    pad.get<Button>()->slidable = true;
    return pad;
}

// Brake and boost serve both ways of steering, and take the gamepad's buttons too.
Node alwaysShown(Node pad) {
    // Needs a pad that has been through controlling(), which adds the handler.
    pad.get<mobileHUD_handler>()->largeButton = true;
    return pad;
}

// It only shows the fuel. The pad beneath takes the finger, so that one tap is one boost.
void addFuelRing(Node boostPad) {
    // The negative inset makes the ring larger than the pad by 13 on every side, 174 across for a
    // pad of 148.
    const Node ring = shownWhen(ShownWhen::Condition::Race, boostPad.group("fuel", kWhole.inset(-13)));
    NosButton& gauge = *ring.add<NosButton>();
    // The lists are in order of the steps, so index 2 holds "fuel_ring2" and "fuel_count2". These
    // names must match those made by addFuelDesigns().
    for (const char step : std::string_view{"0123"}) {
        gauge.ringStrings.push_back(std::string{"fuel_ring"} + step);
        gauge.numberStrings.push_back(std::string{"fuel_count"} + step);
    }
    // The lists must be filled by now, as the first pictures shown are those for no fuel.
    gauge.ringSprite = ring.sprite(gauge.ringStrings.front(), kWhole);
    gauge.numberSprite = ring.sprite(gauge.numberStrings.front(), at(kTopRight, {2, 2}, 44));
}

Place topButtonSlot(int index) {
    return at(kTopRight, {kGap + index * (kTouchSize + 6), kGap}, kTouchSize);
}

}  // namespace

// Adds a new handler at each call, so a button should pass through here once. Returning the node
// lets the calls nest.
Node controlling(Kind kind, Node button) {
    button.add<mobileHUD_handler>()->curButton = kind;
    return button;
}

void addDrivingControls(Node hud, Instructor& instructor) {
    const Node pads = shownWhen(ShownWhen::Condition::NoMissionBriefing, hud.group("driving_controls"));
    const Vec2 corner{kMargin, kMargin};
    const Node left =
        addDrivingPad(pads, "hud_left", Kind::left, "icon_left", at(kBottomLeft, corner, kSteeringSize));
    const Node right = addDrivingPad(pads, "hud_right", Kind::right, "icon_right",
                                     at(kBottomLeft, corner + Vec2{kSteeringSize + kGap, 0}, kSteeringSize));
    const Node handbrake = addDrivingPad(pads, "hud_handbrake", Kind::handbrake, "icon_handbrake",
                                         at(kBottomRight, {190, 166}, 92));
    // Brake and boost are left out, as they stay in use when steering by tilt.
    instructor.touchOnlyObjects = {left, right, handbrake};
    // Takes the same corner as the left steering pad, under a control kind of its own.
    addDrivingPad(pads, "hud_handbrake_tilt", Kind::handbrake_tilt, "icon_handbrake",
                  at(kBottomLeft, corner, 124));

    alwaysShown(addDrivingPad(pads, "hud_backward", Kind::backward, "icon_brake", kBrakePlace,
                              lerp(hue::kRed, kWhite, 0.2f)));
    addFuelRing(
        alwaysShown(addDrivingPad(pads, "hud_nos", Kind::nos, "icon_bolt", kBoostPlace, hue::kYellow)));
}

void addTopButtons(Node hud) {
    controlling(Kind::changecontrols,
                addPad(hud, "hud_changecontrols", "icon_pause", topButtonSlot(0), kWhite));
    controlling(Kind::camera, addPad(hud, "hud_camera", "icon_camera", topButtonSlot(1), kWhite));
    controlling(Kind::reset, addPad(hud, "hud_reset", "icon_reset", topButtonSlot(2), kWhite));
    // Shares the reset button's column, moved by a button's height and a gap to stay clear of it.
    // It has a component of its own instead of a control kind.
    addPad(hud, "hud_siren", "icon_siren", topButtonSlot(2).moved({0, -kTouchSize - kGap}), hue::kRed)
        .add<sirenButton>();
}

void addSpeedometer(Node hud) {
    // Starts one gap beyond the row of top buttons.
    const Node dial =
        hud.sprite("disc", at(kTopRight, {kGap + 6, 2 * kGap + kTouchSize}, 164), hue::kInk.withAlpha(0.62f));
    Speedometer& meter = *dial.named("speedometer").add<Speedometer>();
    // The faint arc shows the whole scale; the coloured one, added later, covers it as far as it
    // is filled.
    dial.sprite("dial_arc", kWhole, hue::grey(0.75f, 0.28f)).named("scale");
    meter.rotateyWidget = dial.sprite("dial_arc", kWhole);
    meter.rotateyWidget->fill = SpriteWidget::Fill::Clockwise;
    // The fill counts in parts of a turn from this angle, so it must be the one the arc was drawn
    // with. A fill of 0.535 is 192.6 degrees and ends exactly at the top.
    meter.rotateyWidget->fillStartAngle = kDialStartAngle;
    meter.rotateyWidget->setFillAmount(meter.minVal);
    // The drawn arc ends at this part of a turn, so top speed fills the last segment and no empty
    // range beyond it.
    meter.maxVal = kDialLastFill;
    meter.speedometerSpeed = 6;
    meter.myLabel = dial.label("speed", "", kShout.sized(50), at(kMiddle, {0, 4}, {100, 60}));
    meter.myLabel->unitScale = 0.42f;
}

}  // namespace adeda::content
