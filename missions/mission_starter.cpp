/*
 * Keeps the mission display up to date frame by frame: who has the package, how much health the
 * quarries have left, the GO label and the prompt. onFrame works out the sprites from the
 * mission's state and bearer, switches them through checkActive, and uses its answer to start a
 * pulse when something has changed. While Moo_Eval shows its result, the package sprites, health
 * sprites and prompt are hidden.
 */
#include "missions/mission_starter.h"

#include "core/frame_ticker.h"
#include "core/state_manager.h"
#include "engine/base/log.h"
#include "engine/uikit/label.h"
#include "engine/uikit/slider.h"
#include "missions/instructor.h"
#include "missions/mission_handler.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_eval.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(MissionStarter);

namespace {

using State = MissionHandler::MissionState;

constexpr float kLowHealth = 0.2f;
constexpr float kGoClockEnd = 5;  // the label's clock runs at twice the game's
constexpr float kGoCurveStart = 1;

/// Returns whether the quarry is still at large.
bool showHealth(Handle<Slider> bar, Handle<Motorcycle_Controller> quarry) {
    // A missing quarry counts as 0. Exactly 0.2 is already red; at 0 the bar turns transparent and
    // the false result hides its sprites.
    const float health = quarry ? std::max(quarry->carHealth, 0.0f) : 0;
    if (bar) bar->setValue(health);
    if (bar && bar->foreground) {
        bar->foreground->setColor(
            (health > kLowHealth ? kWhite : Color::hex(0xFF0000)).withAlpha(health > 0));
    }
    return health > 0;
}

}  // namespace

void MissionStarter::onFirstFrame() {
    // Without a loaded level self is not set here, so callers must test it before use.
    if (!StateManager::levelLoaded) return;
    self = this;
    for (const Handle<SceneObject> part : {startObject, cancelObject, previewObject}) setShown(part, false);
}

void MissionStarter::onMessage(Message& m) {
    m.answer("buttonPressed", this, &MissionStarter::buttonPressed);
}

void MissionStarter::buttonPressed(std::string_view /*inString*/) {
    log::error("wrong button set...");
}

// True only on a real change. A missing object counts as no change, so it can't restart the pulse
// each frame.
bool MissionStarter::checkActive(Handle<SceneObject> object, bool active) {
    if (!object || object->activeSelf() == active) return false;
    object->setActive(active);
    return true;
}

void MissionStarter::onFrame() {
    if (!_currentMission || !targetPerson) return;
    MissionHandler& mission = *_currentMission;
    const bool packageChanged = showPackageState(mission);
    // The package state is read into a variable beforehand: as the right side of || it could be
    // skipped, and its sprites would go stale.
    pulse(showQuarryHealth(mission) || packageChanged);
    if (Moo_Eval::doingEval) hidePrompt();
    animateGo();
    if (!Moo_Eval::doingEval && StateManager::shouldThingsTick()) updatePrompt(mission);
}

bool MissionStarter::showPackageState(const MissionHandler& mission) {
    const bool isDelivery = !mission.chaseMode && !Moo_Eval::doingEval;
    const bool waiting = isDelivery && mission.currentState() == State::state_get_contraband;
    // The bearer test is part of carried, so the two lines below may use the handle. At most one
    // of the four sprites is on.
    const bool carried =
        isDelivery && mission.currentState() == State::state_got_contraband && mission.bearer();
    const bool byPlayer = carried && mission.bearer()->isPlayerCar();
    const bool byOurs = carried && mission.bearer()->isPlayerTeam;

    bool changed = checkActive(getContraSprite, waiting);
    // |= runs every call, where || would stop at the first change and leave the other sprites as
    // they were.
    changed |= checkActive(gotContraSprite, byPlayer);
    changed |= checkActive(teamieGotContraSprite, byOurs && !byPlayer);
    changed |= checkActive(otherTeamGotContraSprite, carried && !byOurs);
    return changed;
}

bool MissionStarter::showQuarryHealth(const MissionHandler& mission) {
    const State state = mission.currentState();
    const bool chasing = mission.chaseMode && !Moo_Eval::doingEval &&
                         (state == State::state_get_contraband || state == State::state_got_contraband);
    bool changed =
        checkActive(enemyHealthSprites, chasing && showHealth(enemyHealthBar, mission.getFirstAICar()));
    changed |=
        checkActive(enemyHealthSprites2, chasing && showHealth(enemyHealthBar2, mission.getSecondAICar()));
    return changed;
}

void MissionStarter::pulse(bool restart) {
    for (const Handle<SceneObject> sprite : blinkySprites) {
        if (!sprite) continue;
        // A restart jumps to the blink size. Each frame then closes a share of the gap to 1 equal
        // to the frame time: from 1.5, a frame of 0.02 s gives 1.49.
        const float scale = restart ? xblinkySpriteBlinkSize : sprite->localScale().x;
        sprite->setLocalScale(kOne * lerp(scale, 1, time::delta()));
    }
}

void MissionStarter::showGO() {
    Instructor::flash("Mission Started!");
    // Without a sprite the timer must not start, since animateGo uses goSprite unchecked.
    if (!goSprite) return;
    goSprite->object().setLocalScale(kOne);
    goSprite->setAlpha(1);
    goTimer = 0;
    setShown(goSprite, true);
}

void MissionStarter::hideGO() {
    // -1 marks the label as idle; a running clock counts up from 0 and can't reach it.
    goTimer = -1;
    setShown(goSprite, false);
}

void MissionStarter::animateGo() {
    if (goTimer == -1) return;
    goTimer += time::delta();
    if (goTimer >= kGoClockEnd) return hideGO();
    goTimer += time::delta();
    if (goTimer <= kGoCurveStart) return;
    // The label holds its full size until the clock reads 1, about half a second of play. At 3, t
    // is (3 - 1) / 4 = 0.5.
    const float t = (goTimer - kGoCurveStart) / (kGoClockEnd - kGoCurveStart);
    goSprite->object().setLocalScale({goXCurve.evaluate(t), goYCurve.evaluate(t), goZCurve.evaluate(t)});
    goSprite->setAlpha(goZCurve.evaluate(t));
    FrameTicker::uiAnimated();
}

}  // namespace adeda
