/*
 * Drives the three-line message ticker and asks for redraws of the race widgets. Static calls
 * reach the live instance through self, which is set on its first frame. A push shifts the lines
 * down and restarts the countdown that timeOutTicker runs to hide them.
 */
#include "missions/instructor.h"

#include "core/frame_ticker.h"
#include "core/tt.h"
#include "engine/uikit/label.h"
#include "engine/uikit/sprite_widget.h"
#include "races/race_manager.h"
#include "ui/menus/switches.h"
#include "ui/screens/moo_eval.h"

namespace adeda {

ADEDA_COMPONENT(Instructor);

constexpr float kStopFlashingSeconds = 0.28f;
constexpr int kPushFullUpdateSteps = 20;

void Instructor::onCreate() {
    hideRaceLabels();
    // Set here as well because forceCheck returns before setting it while self is empty.
    forceTick = true;
    forceCheck();
}

void Instructor::onEnable() {
    hideRaceLabels();
    setShown(fuelSpriteBG, false);
    updateTouchObjs();
    forceTick = true;
    forceCheck();
}

void Instructor::onFirstFrame() {
    self = this;
    // Needs self, so it follows that assignment. With init the texts are set, but no line is shown
    // and no countdown starts.
    flash("", true);
    hideCarButtons();
    showingUnlock = false;
    lastDistance = distanceDriven();
}

void Instructor::onMessage(Message& m) {
    m.answer("setCar", this, &Instructor::setCar);
    m.answer("flashUnlock", this, &Instructor::flashUnlock);
    m.answer("hideyOnClick", this, &Instructor::hideyOnClick);
}

void Instructor::hideRaceLabels() {
    for (const Handle<Label> label : {lapLabel, posLabel, driftLabel}) setShown(label, false);
}

void Instructor::hideCarButtons() {
    for (const Handle<SceneObject> button : std::span(carButtons).subspan(1)) setShown(button, false);
}

void Instructor::flash(std::string_view inString, bool init, bool isUnlock) {
    if (self) self->doFlash(inString, init, isUnlock);
    lastWasFinishedMessage = false;
}

void Instructor::flashLines(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) flash(line);
}

void Instructor::doFlash(std::string_view inString, bool init, bool isUnlock) {
    if (showingUnlock && !isUnlock) return;
    // The lines move from the bottom up, before string2 is overwritten. Pushing A, B, C leaves C
    // on top, B below it and A, passed through TT::alpha, last.
    string3 = TT::alpha(string2);
    string2 = std::exchange(string1, std::string(inString));
    setText(line1, string1);
    setText(line2, string2);
    setText(line3, string3);

    for (const Handle<Label> label : {driftLabel, distanceLabel, NOSLabel}) setShown(label, false);
    forceTick = true;
    FrameTicker::fullUpdateFrames = kPushFullUpdateSteps;
    if (init) return;
    showLines(true);
    currentTime_ = displayTime;
}

void Instructor::showLines(bool shown) {
    for (const Handle<Label> line : {line1, line2, line3}) setShown(line, shown);
}

void Instructor::stopFlashing() {
    if (!self) return;
    // Not zero: timeOutTicker hides the lines only when the countdown falls from above zero to
    // zero.
    self->currentTime_ = kStopFlashingSeconds;
    forceTick = true;
}

void Instructor::forceCheck() {
    if (!self) return;
    forceTick = true;
    self->UpdateUI();
}

void Instructor::timeOutTicker() {
    const bool wasShowing = currentTime_ > 0;
    // Unscaled time lets messages run out even when the game's time scale is zero.
    currentTime_ = std::max(0.0f, currentTime_ - time::unscaledDelta());
    const bool expired = wasShowing && currentTime_ == 0;
    if (!expired && !Moo_Eval::doingEval && !RaceManager::doingTutorialEffect() && !showingHideyStuff) return;
    showLines(false);
    forceTick = true;
}

}  // namespace adeda
