/*
 * The first frame spawns a dashboard from the template, and later frames copy gear, speed, engine
 * revs and boost from the bike into it while isRunning is set. Any widget may be missing and is
 * then skipped. The dashboard hangs under the UI root and not under the bike, so onDestroy() has
 * to remove it explicitly.
 */
#include "ui/hud/bike_gui.h"

#include "core/rooter.h"
#include "engine/uikit/label.h"
#include "engine/uikit/sprite_widget.h"
#include "ui/menus/switches.h"
#include "vehicles/bike/bike_control.h"

namespace adeda {

ADEDA_COMPONENT(BikeGUI);

namespace {

constexpr float kMovingSpeed = 1;  // km/h
constexpr float kRpmPerDegree = 20;
constexpr float kNeedleAtRest = -175;  // degrees
constexpr float kBoostBarHeight = 0.7f;

template <class Part>
void findIfMissing(Handle<Part>& part, const SceneObject& dashboard, std::string_view name) {
    if (const Handle<SceneObject> found = dashboard.findDescendant(name); found && !part)
        part = found->get<Part>();
}

void showGear(Label& label, int gear, bool moving) {
    // At 1 km/h or less the display reads "N" whatever the gear. Above that, gear 0 counts as
    // reverse, just as negative gears do.
    label.setText(!moving ? "N" : (gear > 0 ? std::to_string(gear) : "R"));
    label.setColor(!moving ? kWhite : Color::hex(gear > 0 ? 0x00FF00 : 0xFF0000));
}

}  // namespace

void BikeGUI::onFrame() {
    // The flag is set even if spawning yields nothing, so it is tried only once.
    if (!std::exchange(spawned, true)) spawnDashboard();
    // Comes before the early return, so that the dashboard is also hidden once isRunning turns
    // false.
    setShown(dashboard_, isRunning);
    const Handle<BikeControl> bike = get<BikeControl>();
    if (!isRunning || !bike) return;

    gearst = bike->currentGear;
    setText(speedText, std::to_string(truncateToInt(bike->speed)));
    if (GearText) showGear(*GearText, gearst, bike->speed > kMovingSpeed);
    // At 20 rpm a degree, 0 rpm gives -175, 3500 rpm gives 0, and the upper stop of 90 is reached
    // at 5300 rpm.
    thisAngle = clamp(bike->motorRPM / kRpmPerDegree + kNeedleAtRest, -180, 90);
    if (tachometerNeedle) tachometerNeedle->object().setEulerAngles({0, 0, -thisAngle});
    // The bar has its full width at a powerShift of 100 and half of it at 50.
    if (barShiftGUI) barShiftGUI->object().setLocalScale({bike->powerShift / 100, kBoostBarHeight, 1});
}

void BikeGUI::spawnDashboard() {
    dashboard_ =
        instantiate(dashboardTemplate, Rooter::self ? Handle<SceneObject>(Rooter::self->object()) : nullptr);
    if (!dashboard_) return;
    findIfMissing(tachometerNeedle, *dashboard_, "tachometerNeedle");
    findIfMissing(barShiftGUI, *dashboard_, "barShiftGUI");
    findIfMissing(speedText, *dashboard_, "speedText");
    findIfMissing(GearText, *dashboard_, "GearText");
}

void BikeGUI::onDestroy() {
    destroy(dashboard_);
}

}  // namespace adeda
