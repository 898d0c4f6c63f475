#pragma once

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace adeda {

/// The only owner of the time scale, which it writes every frame: paused, in slow motion, or normal.
class FrameTicker : public Component {
public:
    /// Not quite zero, so that nothing divides by a frame time of nothing.
    static constexpr float kPausedScale = 0.000001f;

    static inline float defaultScale = 1;
    static inline float saturationTimer = 0;  ///< unscaled seconds left of a cinematic's colour effect
    static inline float tutorialTarg = 1;     ///< the slow motion asked for; 1 is none
    static inline bool doingBackScreen = false;
    static inline bool doingPause = false;
    static inline bool HQMode = true;
    static inline int fullUpdateFrames = 0;  ///< physics steps for which the UI counts as animating
    static inline int modFrames = 10;

    static void doPause(bool inVal);
    static void doBackScreen(bool inVal);
    static void doTutorial(float inVal) { tutorialTarg = inVal; }
    /// What menus, tweens and HUD controls do while they move.
    static void uiAnimated() { fullUpdateFrames = 25; }

    /// Slower than this the world stands, as in a pause or a race lesson; the slowest slow motion is 0.25.
    static constexpr float kStandingScale = 0.01f;

    /// Real seconds of this frame while the world runs, in slow motion too; none while it stands.
    static float worldSeconds() { return time::frameScale() >= kStandingScale ? time::unscaledDelta() : 0; }
    /// One frame while the world runs, none while it stands: for effects that count frames, at the target
    /// frame rate that the game honours.
    static float worldFrames() { return worldSeconds() > 0 ? 1 : 0; }

    static bool doingTutorial() { return tutorialTarg != 1; }
    static bool noEffects() { return !doingPause && !doingBackScreen && !doingTutorial(); }
    static bool doFrameUpdate() { return HQMode || fullUpdateFrames > 0; }
    static bool doModUpdate();

    void onFrame() override;
    void onPhysicsStep() override;

private:
    bool firstFrame = true;
};

}  // namespace adeda
