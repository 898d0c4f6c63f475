// A motorbike's rev counter, gear and boost reserve, under the HUD's speedometer.
#include "content/recipe.h"
#include "content/screens/style.h"
#include "engine/uikit/panel.h"

namespace adeda::content {

ADEDA_RECIPE(bikeDashboard) {
    const Node panel{scene::create("bike_dashboard")};
    panel.add<Panel>()->depth = depth::kDashboard;
    const Node dash =
        shownWhen(ShownWhen::Condition::Driving, panel.group("dash", at(kTopRight, {48, 296}, {112, 132})));

    const Node dial = dash.sprite("disc", at(kTopMiddle, {}, 112), hue::kInk.withAlpha(0.62f));
    // The needle sweeps from straight down to the right, and the scale with it.
    dial.sprite("dial_arc", kWhole).tilted(45);
    const Node needle =
        dial.sprite("needle", at(kMiddle, {0, 19}, {11, 49}), hue::kOrange).named("tachometerNeedle");
    needle.get<Widget>()->pivot = {0.5f, 0.11f};
    dial.label("GearText", "N", kShout.sized(32), at(kMiddle, {27, -24}, {36, 30}));
    dial.label("speedText", "0", kShout.sized(17), at(kMiddle, {0, 24}, {50, 18}));

    const Node track = dash.sprite("bar", bottomRow(0, 16), hue::kInk.withAlpha(0.8f));
    track.sprite("bar", kWhole.inset(3, 1, 3, 1), hue::kCyan).named("barShiftGUI").get<Widget>()->pivot =
        kLeftMiddle;
    saveTemplate(panel);
}

}  // namespace adeda::content
