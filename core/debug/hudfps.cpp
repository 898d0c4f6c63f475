/*
 * Counts frames, or physics steps in fixed mode, and adds a reading to the label after each
 * interval.
 */
#include "core/debug/hudfps.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/uikit/label.h"

namespace adeda {

ADEDA_COMPONENT(HUDFPS);

void HUDFPS::onFirstFrame() {
    myLabel = get<Label>();
    timeleft = updateInterval;
    // Without a label the component switches itself off, since sample() writes to it unchecked.
    if (myLabel) return;
    log::info("UtilityFramesPerSecond needs a GUIText component!");
    setEnabled(false);
}

void HUDFPS::onFrame() {
    if (!fixedMode) sample();
}

void HUDFPS::onPhysicsStep() {
    if (fixedMode) sample();
}

void HUDFPS::sample() {
    timeleft -= time::delta();
    accum += time::unscaledDelta();
    ++frames;
    if (timeleft > 0) return;

    // The interval runs on scaled time but the rate uses unscaled time, so slow motion does not
    // distort it: 30 frames in 0.5 s give "60.00 FPS".
    vals.insert(vals.begin(), text::number(static_cast<float>(frames) / accum, "F2") + " FPS");
    if (countOf(vals) > maxLength) vals.pop_back();
    myLabel->setText(fmt::format("{}", fmt::join(vals, " | ")));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace adeda
