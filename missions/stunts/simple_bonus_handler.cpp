/*
 * Takes the stat labels through their states: registerJump slides a label in and keeps it up,
 * finishedJump gives it a short hold or saves a record and makes it blink, and animate moves it
 * each frame until its timer sends it out and hides it. One index serves outputLabels, labels,
 * kCaptions and the record keys, so their order must agree. Until onFirstFrame has filled labels,
 * registerJump and finishedJump ignore their calls, as no index is in range.
 */
#include "missions/stunts/simple_bonus_handler.h"

#include "core/frame_ticker.h"
#include "core/screen_manager.h"
#include "core/state_manager.h"
#include "core/tt.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"
#include "engine/uikit/label.h"
#include "missions/mission_manager.h"
#include "ui/menus/switches.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(SimpleBonusHandler);

namespace {

struct Captions {
    const char* record;
    const char* flying;
    const char* driving;
};

constexpr Captions kCaptions[] = {
    {"Best Jump: ", "Flight: ", "Jump: "},
    {"Best Air: ", "Altitude: ", "Big Air: "},
    {"Most Flips: ", "Roll: x", "Flip: x"},
};

constexpr float kFastestFlight = 200;  // m/s
constexpr float kFlipHoldFactor = 1.4f;
constexpr float kIntroHoldFactor = 2;
constexpr double kIntroDelay = 2;  // s, like the next three
constexpr float kFinishedHold = 2;
constexpr float kRecordBlink = 4;
constexpr float kSlideOut = 4;

bool isLoadingIn() {
    return Screen_Manager::Instance && Screen_Manager::Instance->loadInFrames > -1;
}

bool playerFlies() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    return player && player->canFly;
}

/// Settles the label's place, which the layout would do only at the end of the frame, and hides it.
void park(Handle<Label> label) {
    if (label) label->updateAnchors();
    setShown(label, false);
}

}  // namespace

void SimpleBonusHandler::onCreate() {
    Instance = this;
}

void SimpleBonusHandler::onFirstFrame() {
    Instance = this;
    park(startPosition);
    park(exitPosition);
    // Done before labels is filled, so that both lists keep the same indexes and later code can
    // use outputLabels without null checks.
    std::erase(outputLabels, nullptr);
    for (const Handle<Label> label : outputLabels) {
        // Parking comes first because originalPosition must be the settled place; it is the slot
        // that labels slide to for the rest of the scene.
        park(label);
        labels.push_back({.transform = label->object(), .originalPosition = label->object().position()});
    }
}

void SimpleBonusHandler::onFrame() {
    if (!didShowIntro) showRecordsOnce();
    for (int id = 0; id < countOf(labels); ++id) animate(id);
}

void SimpleBonusHandler::onLateFrame() {
    // Runs once. Anchors left in place would let the layout pull the labels back and undo the
    // slides.
    if (std::exchange(clearedAnchors, true)) return;
    for (const Handle<Label> label : outputLabels) label->clearAnchors();
}

void SimpleBonusHandler::showRecordsOnce() {
    if (!StateManager::shouldThingsTick()) return;
    // Zero means not started: the delay counts from the first frame in which things tick, not from
    // the creation of this component.
    if (startTime == 0) startTime = time::now();
    if (StateManager::doingMissionIntro() || time::now() <= startTime + kIntroDelay) return;
    // didShowIntro stays false on these returns, so the intro is tried again on later frames.
    if (isLoadingIn() || MissionManager::currentMission) return;
    // A label that is busy with a stunt keeps it: the intro would wipe a value that may be a record.
    for (int id = 0; id < countOf(labels); ++id) {
        if (!labels[id].blocking) registerJump(id, 0, true);
    }
    didShowIntro = true;
}

void SimpleBonusHandler::justText(std::string_view inVal) {
    if (Instance) Instance->registerJump(kJumpLabel, 0, false, inVal);
}

bool SimpleBonusHandler::isTeleport(Vec3 from, Vec3 to) {
    // The extra physics step allows for movement that falls into a frame beyond its own length.
    // With a frame and a step of 0.02 s each, the limit is 200 * 0.04 = 8 m.
    return distance(from, to) > kFastestFlight * (time::delta() + time::kPhysicsStep);
}

void SimpleBonusHandler::registerJump(int labelID, float inValue, bool doingIntro,
                                      std::string_view otherStuff) {
    if (!isIndexOf(labelID, labels) || isLoadingIn()) return;
    StatLabel& label = labels[labelID];
    // A label that is hidden or sliding out starts afresh; one that holds its slot only gets a new
    // value and a renewed timer, so a stunt that keeps calling keeps it up.
    if (!label.blocking) {
        label.currentValue = 0;
        doSlideIn(label);
    }
    if (labelID == kFlipLabel) {
        MissionManager::notifyFlip();
        // inValue is ignored for flips: three calls during one showing count 3. With the default
        // timeoutVal the label then waits 2.8 s for the next flip.
        label.currentValue += 1;
        label.timer = timeoutVal * kFlipHoldFactor;
    } else {
        label.currentValue = inValue;
        label.timer = timeoutVal;
    }
    // Comes last to override the flip count and both timers. The value goes back to 0 because the
    // intro only displays a stored record, which textFor reads by itself.
    if (doingIntro) {
        label.currentValue = 0;
        label.timer = timeoutVal * kIntroHoldFactor;
    }
    label.text = otherStuff.empty() ? textFor(labelID, doingIntro) : std::string(otherStuff);
}

std::string SimpleBonusHandler::textFor(int labelID, bool doingIntro) const {
    if (!isIndexOf(labelID, kCaptions)) return labels[labelID].text;
    const Captions& captions = kCaptions[labelID];
    const char* caption = doingIntro ? captions.record : (playerFlies() ? captions.flying : captions.driving);
    const float value = doingIntro ? prefs::getFloat(recordKey(labelID)) : labels[labelID].currentValue;
    if (labelID == kFlipLabel) return caption + TT::blue(truncateToInt(value));
    return caption + TT::blue(text::number(value, "F2")) + "m";
}

void SimpleBonusHandler::finishedJump(int labelID) {
    if (!isIndexOf(labelID, labels)) return;
    StatLabel& label = labels[labelID];
    // A tie is no record, and a flying vehicle never sets one. The label then stays for 2 s before
    // animate slides it out.
    if (label.currentValue <= prefs::getFloat(recordKey(labelID)) || playerFlies()) {
        label.timer = kFinishedHold;
        return;
    }
    doFlash(label);
    prefs::setFloat(recordKey(labelID), label.currentValue);
    prefs::save();
    log::info("PPSave");
}

// Just below the nearest label above that holds its slot.
Vec3 SimpleBonusHandler::positionForLabel(int inLabel) const {
    if (!isIndexOf(inLabel, labels) || inLabel > kFlipLabel) return kZero;
    // With label 0 holding its slot and label 1 free, label 2 moves to slot 1; with both free it
    // moves to slot 0.
    int slot = inLabel;
    while (slot > 0 && !labels[slot - 1].blocking) --slot;
    return labels[slot].originalPosition;
}

void SimpleBonusHandler::animate(int labelID) {
    StatLabel& label = labels[labelID];
    if (!label.displaying) return;
    FrameTicker::uiAnimated();
    const auto slideTo = [&label](Vec3 place, float rate) {
        // Covers a share of the remaining way, so the slide starts fast and ends softly: at a rate
        // of 10 and a frame of 0.02 s, a fifth per frame.
        label.transform->setPosition(lerp(label.transform->position(), place, time::delta() * rate));
    };
    label.timer -= time::delta();

    if (label.slidingOut) {
        if (exitPosition) slideTo(exitPosition->object().position(), outSpeed);
        if (label.timer <= 0) labelOff(label);
        return;
    }
    slideTo(positionForLabel(labelID), inSpeed);
    if (label.timer <= 0) return doSlideOut(label);
    // slidingIn stays set until doFlash clears it, so only a new record blinks. The cheer fills
    // the first half of each second as the timer falls: from 4 to 3.5 it shows, from 3.5 to 3 the
    // result does.
    const bool cheering = !label.slidingIn && repeat(label.timer, 1) > 0.5f;
    outputLabels[labelID]->setText(cheering ? TT::blue("New Record!") : label.text);
}

void SimpleBonusHandler::doSlideIn(StatLabel& label) const {
    label.blocking = label.slidingIn = label.displaying = label.flashing = true;
    label.slidingOut = false;
    label.timer = timeoutVal;
    label.transform->setPosition(label.originalPosition);
    setShown(label.transform, true);
}

void SimpleBonusHandler::doFlash(StatLabel& label) {
    label.blocking = label.displaying = label.flashing = true;
    label.slidingIn = label.slidingOut = false;
    label.timer = kRecordBlink;
}

void SimpleBonusHandler::doSlideOut(StatLabel& label) {
    // The slot is given up at once, while the label is still visible, so the labels below can move
    // up as it leaves.
    label.blocking = label.slidingIn = label.flashing = false;
    label.displaying = label.slidingOut = true;
    label.timer = kSlideOut;
}

void SimpleBonusHandler::labelOff(StatLabel& label) {
    label.blocking = label.slidingIn = label.displaying = label.flashing = label.slidingOut = false;
    label.timer = 0;
    setShown(label.transform, false);
}

}  // namespace adeda
