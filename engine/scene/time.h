// The clocks of the frame loop, in seconds. None of them reads the machine's clock: the loop is told how long
// each frame took, so that a run can be repeated.
#pragma once

#include <cstdint>

namespace adeda::time {

inline constexpr float kPhysicsStep = 0.02f;
/// A longer frame counts as this much, so that a stall does not fling the world ahead.
inline constexpr float kLongestFrame = 1.0f / 3;

/// Game time, which follows the time scale. Inside a physics step, the time of that step.
double now();
/// Game time that this frame covers. Inside a physics step, the step.
float delta();
double unscaledNow();
/// Inside a physics step, the unscaled time that the step stands for.
float unscaledDelta();
/// Like unscaledNow, but counting stalls in full.
double realNow();
double sinceSceneLoad();
std::int64_t frameCount();
bool inPhysicsStep();
/// How far game time has run past the last physics step, 0..1 of a step.
float stepFraction();

/// The time scale asked for the next frame.
float scale();
/// Takes effect with the next frame.
void setScale(float scale);
/// The time scale that this frame runs at.
float frameScale();

}  // namespace adeda::time
