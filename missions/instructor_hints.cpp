// The HUD's frame, and what it shows only now and then: tutorial hints, the pause objects, the frame counter.
#include <fmt/format.h>

#include "core/frame_ticker.h"
#include "core/game_manager.h"
#include "core/state_manager.h"
#include "engine/base/log.h"
#include "engine/uikit/label.h"
#include "missions/instructor.h"
#include "races/race_manager.h"
#include "ui/menus/switches.h"
#include "vehicles/car_main.h"

namespace adeda {

namespace {

constexpr float kHintDelay = 0.25f;  // real seconds
constexpr float kHintsUp = 0.001f;   // above zero, which stands for no hints

// Turns on one variant for the control scheme in use now and leaves the other alone, which is why
// the hide methods have to clear both.
void showHint(Handle<SceneObject> forTilt, Handle<SceneObject> forTouch) {
    setShown(CarMain::accelerometerControls ? forTilt : forTouch, true);
}

void setAllShown(const std::vector<Handle<SceneObject>>& objects, bool shown) {
    for (const Handle<SceneObject> object : objects) setShown(object, shown);
}

}  // namespace

// UpdateUI reads showingHideyStuff before updateHideyStuff changes it, so the race widgets follow
// a frame later. During a tutorial effect the pause objects are left as they are. Once it ends, a
// positive exampleCounter leads to a single hideHints and is zeroed.
void Instructor::onFrame() {
    countFrames();
    UpdateUI();
    if (RaceManager::doingTutorialEffect()) return showRunningHints();
    if (exampleCounter > 0) {
        exampleCounter = 0;
        hideHints();
    }
    updateHideyStuff();
}

// Slot 0 counts the frames of the current second and the later slots hold older seconds. The text
// is written first, while slot 0 is still complete. The shift then drops the oldest count, and
// slot 0 must be zeroed because the shift leaves its old value behind.
void Instructor::countFrames() {
    if (!GameManager::liteMode) return setShown(fips, false);
    if (time::now() > lastFipsTime + 1) {
        lastFipsTime = time::now();
        setText(fips, fmt::format("FiPS{}", fmt::join(lastFipsFrames, ",")));
        std::shift_right(lastFipsFrames.begin(), lastFipsFrames.end(), 1);
        lastFipsFrames[0] = 0;
    }
    ++lastFipsFrames[0];
}

void Instructor::showRunningHints() {
    exampleCounter += time::unscaledDelta();
    // Restarting at 0.001 instead of 0 lets onFrame see that hints may need hiding. At 60 frames a
    // second the switches are read again after 15 frames, as 0.001 + 15/60 = 0.251 passes the
    // limit.
    if (exampleCounter <= kHintDelay) return;
    exampleCounter = kHintsUp;
    // One lesson can follow another within a frame, and would be written over it.
    RaceManager::doingBoostExample ? showBoostHint() : hideBoostHint();
    RaceManager::doingBoostExample2 ? showBoostHint2() : hideBoostHint2();
    RaceManager::doingDriftExample ? showDriftHint() : hideDriftHint();
    RaceManager::doingDriftExample2 ? showDriftHint2() : hideDriftHint2();
}

void Instructor::hideHints() {
    hideBoostHint();
    hideBoostHint2();
    hideDriftHint();
    hideDriftHint2();
}

void Instructor::showBoostHint() {
    showHint(boostText, boostText_Touch);
}

void Instructor::showBoostHint2() {
    showHint(boostText2, boostText2_Touch);
}

void Instructor::showDriftHint() {
    showHint(driftText, driftText_Touch);
}

void Instructor::showDriftHint2() {
    showHint(driftText2, driftText2_Touch);
}

void Instructor::hideBoostHint() {
    setAllShown({boostText, boostText_Touch}, false);
}

void Instructor::hideBoostHint2() {
    setAllShown({boostText2, boostText2_Touch}, false);
}

void Instructor::hideDriftHint() {
    setAllShown({driftText, driftText_Touch}, false);
}

void Instructor::hideDriftHint2() {
    setAllShown({driftText2, driftText2_Touch}, false);
}

void Instructor::updateHideyStuff() {
    const bool wanted = FrameTicker::doingPause && StateManager::controlSelectAvailable();
    // Acts only on a change, so the objects are not set again every frame.
    if (wanted != showingHideyStuff) wanted ? showHideyStuff() : hideHideyStuff();
}

void Instructor::showHideyStuff() {
    showingHideyStuff = true;
    setAllShown(hideyStuff, true);
}

void Instructor::hideHideyStuff() {
    showingHideyStuff = false;
    setAllShown(hideyStuff, false);
}

void Instructor::hideyOnClick() {
    log::info("remove hideyonclick");
}

void Instructor::updateTouchObjs() {
    // Uses the control scheme at the time of the call; a later change needs another call.
    setAllShown(touchOnlyObjects, !CarMain::accelerometerControls);
}

}  // namespace adeda
