// The four lessons of the first race. While one runs the world all but stands still, so they count real time.
#include "missions/instructor.h"
#include "races/competitor/competitor.h"
#include "races/race_handler.h"
#include "races/race_manager.h"
#include "ui/screens/moo_eval.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

namespace {

// Ties one lesson to its flags in RaceManager. The running flag is a reference, so a change here
// is seen by all who read it there.
struct Lesson {
    bool& running;
    bool (*done)();
    void (*setDone)(bool);
    int afterWaypoint;
    bool givesFuel;

    // Does nothing unless the lesson is running, so boosting or braking at other times teaches
    // nothing by accident.
    void complete() const {
        if (!running) return;
        setDone(true);
        running = false;
    }
};

using Race = RaceManager;
const Lesson kBoost{Race::doingBoostExample, Race::doneBoostExample, Race::setDoneBoostExample, 2, true};
const Lesson kDoubleBoost{Race::doingBoostExample2, Race::doneBoostExample2, Race::setDoneBoostExample2, 4,
                          true};
const Lesson kBrake{Race::doingDriftExample, Race::doneDriftExample, Race::setDoneDriftExample, 6, false};
const Lesson kDrift{Race::doingDriftExample2, Race::doneDriftExample2, Race::setDoneDriftExample2, 14, false};
// The order matters: updateTutorial takes the first lesson not yet done, so none starts before
// those ahead of it are finished.
const std::array kLessons{&kBoost, &kDoubleBoost, &kBrake, &kDrift};

constexpr float kPatience = 8;  // s until a lesson counts as learnt anyway
constexpr float kLessonFuel = 0.5f;
constexpr float kBrakeTap = 0.14f;  // s
constexpr float kBrakeHold = 0.5f;  // s

}  // namespace

void Competitor::updateTutorial() {
    if (!RaceManager::isFirstRace() || !RaceManager::currentRace || _isUnsticking || doingCinematic()) return;
    timeSinceLastTutorial += time::unscaledDelta();
    if (timeSinceLastTutorial > kPatience) {
        // Only a running lesson is affected, so going through them all is harmless.
        for (const Lesson* lesson : kLessons) lesson->complete();
    }

    const auto next = std::ranges::find_if(kLessons, [](const Lesson* lesson) { return !lesson->done(); });
    if (next == kLessons.end()) {
        if (currentLap() == 1 && !Moo_Eval::doingEval) finishRace();
    } else if (const Lesson& lesson = **next; !lesson.running && targetID() > lesson.afterWaypoint) {
        // With afterWaypoint at 2, the lesson starts once the car is heading for waypoint 3 or
        // later.
        startTutorialStep(lesson.running, lesson.givesFuel);
    }
}

void Competitor::startTutorialStep(bool& running, bool givesFuel) {
    running = true;
    Instructor::flashAlone("");
    if (givesFuel) myController->setBoostFuel(kLessonFuel);
    Instructor::forceCheck();
    // Ends a boost in progress, so that the lesson begins without one.
    myController->endBoost();
    // The time since the previous lesson may already be past kPatience; without this reset the new
    // lesson would count as learnt on the next update.
    timeSinceLastTutorial = 0;
}

void Competitor::boosted() {
    kBoost.complete();
}

void Competitor::doubleBoosted() {
    kDoubleBoost.complete();
}

// Both counters hold seconds of real time, not frames, and letting go sets them back to zero. Two
// taps of 0.1 s therefore don't add up to the 0.14 s that kBrake needs.
void Competitor::doubleBraked(bool state) {
    brakingFrameCount1 = state ? brakingFrameCount1 + time::unscaledDelta() : 0;
    brakingFrameCount2 = state ? brakingFrameCount2 + time::unscaledDelta() : 0;
    if (brakingFrameCount1 >= kBrakeTap) kBrake.complete();
    if (brakingFrameCount2 >= kBrakeHold) kDrift.complete();
}

bool Competitor::doShowMarkers() const {
    const bool playing =
        RaceManager::lastRace && RaceManager::lastRace->myState == RaceHandler::RaceState::PLAYING;
    return playing && !doingTimeeffects() && !doingCinematic() && !isReversing && showMakersOverride;
}

}  // namespace adeda
