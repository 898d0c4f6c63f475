/*
 * Drives the game frame by frame, weaving the component calls made through CallLists together with
 * the systems that facilities add to each stage. Destroyed objects and ended routines are released
 * last, when the frame's callbacks have returned. A suspended frame takes a shorter path that
 * makes no component calls from the lists.
 */
#include "engine/scene/loop.h"

#include "engine/scene/call_lists.h"
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/pose_smoother.h"
#include "engine/scene/routine_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace adeda::loop {
namespace {

// Sized by Stage::Output, which must therefore stay the last stage.
std::array<std::vector<std::function<void()>>, static_cast<int>(Stage::Output) + 1> systems;

bool suspendWanted = false;
bool suspended = false;

void run(Stage stage) {
    for (const auto& system : systems[static_cast<int>(stage)]) guarded(system);
}

void runPhysicsSteps() {
    while (time::beginStep()) {
        PoseSmoother::beforeStep();
        CallLists::run(Call::PhysicsStep);
        run(Stage::Physics);
        PoseSmoother::afterStep();
        time::endStep();
    }
}

void present() {
    // Drawn poses stand only for Layout and Draw. They are put back before onGui, so that
    // component code works with the real ones.
    PoseSmoother::showDrawnPoses(time::stepFraction());
    run(Stage::Layout);
    run(Stage::Draw);
    PoseSmoother::restorePoses();
    CallLists::run(Call::Gui);
    run(Stage::Overlay);
    run(Stage::Output);
}

void releaseEnded() {
    RoutineState::releaseEnded();
    Lifecycle::releaseDestroyed();
}

void runSuspendedFrame() {
    // A frame of zero seconds; deferred destruction is not carried out either.
    time::beginFrame(0);
    for (const Stage stage : {Stage::Input, Stage::Layout, Stage::Draw, Stage::Overlay, Stage::Output})
        run(stage);
    releaseEnded();
}

template <class Visit>
void tellEveryComponent(Visit visit) {
    for (const Handle<SceneObject> object : scene::allObjects()) {
        // An earlier component's answer may have destroyed this object, hence the test.
        if (object) object->forEach<Component>(visit);
    }
}

}  // namespace

void addSystem(Stage stage, std::function<void()> system) {
    systems[static_cast<int>(stage)].push_back(std::move(system));
}

void runFrame(double seconds) {
    // setSuspended only records a wish, so switching it on and off again within one frame sends
    // nothing. `suspended` is assigned before the components are told.
    if (suspended != suspendWanted) notifyPause(suspended = suspendWanted);
    if (suspended) return runSuspendedFrame();
    time::beginFrame(seconds);
    scene::advanceLoad();
    run(Stage::Input);
    runPhysicsSteps();
    CallLists::run(Call::Frame);
    RoutineState::resumeDue(false);
    run(Stage::Animation);
    CallLists::run(Call::LateFrame);
    present();
    RoutineState::resumeDue(true);
    Lifecycle::destroyDue();
    releaseEnded();
}

void setSuspended(bool wanted) {
    suspendWanted = wanted;
}

void notifyPause(bool paused) {
    tellEveryComponent([paused](Component& component) { component.onAppPause(paused); });
}

void notifyFocus(bool focused) {
    tellEveryComponent([focused](Component& component) { component.onAppFocus(focused); });
}

void shutDown() {
    // Quit is announced while everything still exists. The systems go last, so they outlast the
    // onDestroy calls.
    tellEveryComponent([](Component& component) { component.onAppQuit(); });
    scene::abandonLoad();
    Lifecycle::destroyEverything();
    releaseEnded();
    systems = {};
}

}  // namespace adeda::loop
