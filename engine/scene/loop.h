// The frame. In order: a due scene load; Input; zero or more physics steps (onPhysicsStep, then Physics);
// onFrame; routines; Animation; onLateFrame; Layout; Draw, onGui and Overlay; Output; end-of-frame routines;
// deferred destruction.
#pragma once

#include <functional>

namespace adeda::loop {

/// Where a facility joins in. Systems of one stage run in the order in which they were added.
enum class Stage {
    Input,      ///< turn fingers into presses, deliver finished requests
    Physics,    ///< simulate one step, then deliver triggers and contacts
    Animation,  ///< clips, particles, agents
    Layout,     ///< after the late calls; here and in Draw, smoothed objects stand at their drawn poses
    Draw,       ///< the cameras
    Overlay,    ///< after the onGui calls: whatever is drawn over everything
    Output,     ///< sound
};

void addSystem(Stage stage, std::function<void()> system);

/// Runs one frame that stands for `seconds` of real time.
void runFrame(double seconds);

/// While suspended the game is as if in the background: time stands and no component is called, but fingers
/// still reach widgets and the picture is still drawn. The game hears of it as a pause, at the start of the
/// next frame.
void setSuspended(bool suspended);

void notifyPause(bool paused);
void notifyFocus(bool focused);
/// Sends onAppQuit, then destroys every object and forgets the systems.
void shutDown();

}  // namespace adeda::loop
