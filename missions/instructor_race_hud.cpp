// The race widgets: lap, place, drift distance, rival markers and the boost gauge.
#include "core/debug/clear_settings.h"
#include "core/frame_ticker.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/uikit/follow_target.h"
#include "engine/uikit/label.h"
#include "engine/uikit/sprite_widget.h"
#include "missions/instructor.h"
#include "races/competitor/competitor.h"
#include "races/race_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/tilt_quat.h"

namespace adeda {

namespace {

// The drift label's left edge, in screen widths.
constexpr float kDriftEntry = 1.4f;
constexpr float kDriftRest = 0.64f;
constexpr float kDriftExit = -0.5f;
// Within this distance of its target a drifting label slows to crawlSpeed: entering at 1.4, it
// crawls from 0.78 to 0.64.
constexpr float kDriftCrawlZone = 0.14f;
constexpr float kDriftLinger = 2;  // s

constexpr float kMarkerNearest = 2;    // m
constexpr float kMarkerFarthest = 20;  // m
constexpr float kOutOfSight = 0.3f;    // turns

constexpr float kEmptyGauge = 0.1f;
constexpr float kGaugeLean = 30;  // degrees at full tilt
constexpr float kBurnHold = 1;    // s

}  // namespace

// The odometer steps before the early return, so distance counts outside races too. Past that
// return, the widgets are updated on each frame of a race, and otherwise only after forceTick or a
// change in visibility.
void Instructor::UpdateUI() {
    const bool hide = shouldHideRaceWidgets();
    timeOutTicker();
    if (hide) hideRaceWidgets();
    // The exchange stands first so that it runs every time; behind the || a change of hide would
    // skip it and leave forceTick set for another frame.
    const bool redraw = std::exchange(forceTick, false) || hide != lastDoHide;
    lastDoHide = hide;

    const auto car = Motorcycle_Controller::playerCar();
    if (car) stepOdometer();
    if (!redraw && !RaceManager::midRace()) return;
    if (!car || !car->competitor) {
        // Forgets what was shown, so the next race vehicle starts with no drift in progress and
        // has its labels rewritten without a last-lap message.
        lastDrifting = lastDriftLabel = false;
        lastLap = lastPlace = -1;
        return;
    }
    updateDriftLabel(*car, hide);
    updateLapLabel(car->competitor->currentLap(), hide, redraw);
    updatePlaceLabel(hide, redraw);
    updateRivalMarkers(*car->competitor, hide);
    updateBoostGauge(car->boostFuel(), hide);
}

bool Instructor::shouldHideRaceWidgets() const {
    const auto car = Motorcycle_Controller::playerCar();
    if (!car || !RaceManager::midRace() || RaceManager::doingTutorialEffect()) return true;
    if (ClearSettings::inScreenieMode || showingHideyStuff) return true;
    return car->competitor && (car->competitor->doingTimeeffects() || car->competitor->doingCinematic());
}

// The markers and the gauge go too: the car that they tell of may be gone before their own steps run again.
void Instructor::hideRaceWidgets() {
    hideCarButtons();
    hideRaceLabels();
    for (int slot = 1; slot < RaceManager::MAX_COMPETITORS; ++slot) showRivalMarker(slot, false);
    setShown(fuelSpriteBG, false);
}

// Only a new drift restarts the distance: a redraw comes with every ticker line, and the line that a drift
// earns would otherwise wipe the distance it was earned with.
void Instructor::updateDriftLabel(const Motorcycle_Controller& car, bool hide) {
    const Vec3 position = car.object().position();
    if (car.drifting) lastDriftTime = time::now();
    // During a drift the time was set just above, so only hide can make this false; afterwards the
    // label has two more seconds to slide out.
    const bool held = !hide && time::now() < lastDriftTime + kDriftLinger;
    // A label that was not on show enters from beyond the right edge, not from where it last
    // stopped.
    if (held && !lastDriftLabel) {
        driftTarget = kDriftRest;
        driftActual = kDriftEntry;
    }
    if (car.drifting && !lastDrifting) {
        driftTarget = kDriftRest;
        lastDriftPos = position;
        totalDriftLength = 0;
    } else if (lastDrifting && !car.drifting) {
        driftTarget = kDriftExit;
    }
    // Adds up the path frame by frame, even while the label is hidden. The first frame of a drift
    // adds zero, because lastDriftPos has just been set to the same position, so the label stays
    // off until a later frame has moved.
    if (car.drifting) totalDriftLength += distance(std::exchange(lastDriftPos, position), position);
    if (car.drifting || held) slideDriftLabel(car.drifting);

    lastDriftLabel = held && totalDriftLength != 0;
    lastDrifting = car.drifting;
    setShown(driftLabel, lastDriftLabel);
}

void Instructor::slideDriftLabel(bool drifting) {
    // Only a running drift crawls, so the label leaves at full driftSpeed.
    const bool crawling = drifting && std::abs(driftTarget - driftActual) < kDriftCrawlZone;
    driftActual = lerp(driftActual, driftTarget, (crawling ? crawlSpeed : driftSpeed) * time::delta());
    FrameTicker::fullUpdateFrames = 20;
    if (!driftLabel) return;
    driftLabel->setText("DRIFT: " + TT::formatDistance(totalDriftLength));
    driftLabel->leftAnchor.relative = driftActual;
    driftLabel->updateAnchors();
}

void Instructor::updateLapLabel(int lap, bool hide, bool redraw) {
    if (!redraw && lap == lastLap) return;
    // Laps count from 0, so with three laps this is lap 2. A lastLap of -1 means that no lap is on
    // show, and the message is held back then, as it is on a redraw within the same lap.
    if (lap == RaceManager::MAX_LAPS - 1 && lastLap != -1 && lap != lastLap) {
        log::info("lastlap");
        flash(" ");
        flash(" ");
        flash(TT::red("LAST LAP!"));
    }
    // Blank text during the intro is remembered as -1, which differs from a real lap, so the next
    // call writes the label again. With three laps, the cap keeps a car past its last one at 3/3
    // instead of 4/3.
    lastLap =
        showStanding(lapLabel, "LAP", std::min(lap + 1, RaceManager::MAX_LAPS), RaceManager::MAX_LAPS, hide)
            ? lap
            : -1;
}

void Instructor::updatePlaceLabel(bool hide, bool redraw) {
    const int place = RaceManager::getPositionForCompetitor(0);
    if (!redraw && place == lastPlace) return;
    lastPlace = showStanding(posLabel, "POS", place + 1, RaceManager::MAX_COMPETITORS, hide) ? place : -1;
}

bool Instructor::showStanding(Handle<Label> label, std::string_view caption, int value, int outOf,
                              bool hide) {
    if (RaceManager::isFirstRace()) value = outOf = 1;
    setText(label, Moo_MissionStart::doingIntro ? "" : fmt::format("{} {}/{}", caption, value, outOf));
    setShown(label, !hide);
    return !Moo_MissionStart::doingIntro;
}

void Instructor::updateRivalMarkers(const Competitor& player, bool hide) {
    setShown(elementOrEmpty(anchorSprites, 0), false);
    const bool allowed = !hide && !RaceManager::isFirstRace() && player.doShowMarkers();
    for (int slot = 1; slot < RaceManager::MAX_COMPETITORS; ++slot) {
        const auto anchor = elementOrEmpty(anchorSprites, slot);
        const auto marker = elementOrEmpty(markerSprites, slot);
        if (!anchor || !marker) continue;

        const float squaredDistance = elementOrEmpty(player.cachedVehicleDistances, slot);
        // The cached distances are squared, so the limits become 4 and 400. Outside that band
        // showTime keeps its value.
        if (squaredDistance > square(kMarkerNearest) && squaredDistance < square(kMarkerFarthest)) {
            const bool outOfSight = std::abs(player.cachedVehicleAngles[slot]) > kOutOfSight;
            // A rival more than 108 degrees off gets full strength at once; back in sight it fades
            // by half each frame, 1, 0.5, 0.25, and both alpha and scale follow.
            anchor->showTime = outOfSight ? 1 : anchor->showTime / 2;
        }
        const bool shown = allowed && anchor->showTime > 0;
        showRivalMarker(slot, shown);
        if (!shown) continue;

        const float strength = clamp01(anchor->showTime);
        marker->setAlpha(strength);
        marker->object().setLocalScale(Vec3{strength});
        if (!anchor->target) {
            anchor->target = elementOrEmpty(player.cachedVehicleTransforms, slot);
            anchor->start();
        }
    }
}

void Instructor::showRivalMarker(int slot, bool shown) {
    if (const auto marker = elementOrEmpty(markerSprites, slot)) {
        marker->setEnabled(shown);
        setShown(marker, shown);
    }
    if (const auto anchor = elementOrEmpty(anchorSprites, slot)) anchor->setEnabled(shown);
}

void Instructor::updateBoostGauge(float fuel, bool hide) {
    if (!fuelSpriteBG || !fuelSpriteReal || !fuelSpriteBack) return;
    const float level = lerp(kEmptyGauge, 1, fuel);
    const float ease = time::unscaledDelta();
    // For a second after the last fuelConsumed the back bar stays opaque with its fill frozen
    // while the front bar eases down, so the burnt part shows between them. Then the back bar
    // eases to the same level and fades out.
    if (time::now() > fuelConsumptionTime) {
        fuelSpriteBack->setFillAmount(lerp(fuelSpriteBack->fillAmount(), level, ease));
        fuelSpriteBack->setAlpha(lerp(fuelSpriteBack->alpha(), 0, ease));
    } else {
        fuelSpriteBack->setAlpha(1);
    }
    fuelSpriteReal->setFillAmount(lerp(fuelSpriteReal->fillAmount(), level, ease));
    if (CarMain::accelerometerControls && TiltQuat::self) {
        fuelSpriteBG->object().setLocalEulerAngles({0, 0, kGaugeLean * TiltQuat::self->weightedXPos()});
    }
    setShown(fuelSpriteBG, !hide);
}

void Instructor::fuelConsumed() {
    // Each call restarts the hold, so a steady burn keeps the back bar up.
    fuelConsumptionTime = time::now() + kBurnHold;
}

}  // namespace adeda
