/*
 * Applies the pause, back screen and tutorial flags to the time scale each frame. The static
 * setters only store a wish, which onFrame then turns into a scale.
 */
#include "core/frame_ticker.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace adeda {

ADEDA_COMPONENT(FrameTicker);

void FrameTicker::doPause(bool inVal) {
    log::info("doPause : " + text::boolean(inVal));
    doingPause = inVal;
}

void FrameTicker::doBackScreen(bool inVal) {
    log::info("doBackScreen : " + text::boolean(inVal));
    doingBackScreen = inVal;
}

bool FrameTicker::doModUpdate() {
    return HQMode || time::frameCount() % modFrames == 0;
}

void FrameTicker::onFrame() {
    saturationTimer = std::max(0.0f, saturationTimer - time::unscaledDelta());
    // Either pause flag outranks the slow motion, which resumes once both are off.
    time::setScale(doingPause || doingBackScreen ? kPausedScale : tutorialTarg);
}

void FrameTicker::onPhysicsStep() {
    if (std::exchange(firstFrame, false)) time::setScale(defaultScale);
    if (fullUpdateFrames > 0) --fullUpdateFrames;
}

}  // namespace adeda
