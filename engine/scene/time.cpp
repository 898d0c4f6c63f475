/*
 * Keeps the clocks in one shared state. The loop calls `beginFrame` once, then `beginStep` until
 * it returns false, with `endStep` after each step. While a step runs, `now` and the deltas answer
 * for the step instead of the frame.
 */
#include "engine/scene/time.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/clock.h"

namespace adeda::time {
namespace {

constexpr double kStep = 0.02;
constexpr double kRounding = 1e-9;  // s; 50 frames of 1/50 s must be 50 steps

struct Clock {
    double game = 0;
    double unscaled = 0;
    double real = 0;
    double sceneLoad = 0;
    float gameDelta = kPhysicsStep;
    float unscaledDelta = kPhysicsStep;
    float frameScale = 1;
    float nextScale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool stepping = false;

    // Multiplied rather than summed, so that rounding errors do not pile up.
    double lastStep() const { return static_cast<double>(steps) * kStep; }
} state;

}  // namespace

double now() {
    return state.stepping ? state.lastStep() : state.game;
}

float delta() {
    return state.stepping ? kPhysicsStep : state.gameDelta;
}

double unscaledNow() {
    return state.unscaled;
}

float unscaledDelta() {
    // At half speed a step stands for 0.04 s. The limit also covers scales near 0.
    return state.stepping ? std::min(kPhysicsStep / state.frameScale, kLongestFrame) : state.unscaledDelta;
}

double realNow() {
    return state.real;
}

double sinceSceneLoad() {
    return std::max(0.0, now() - state.sceneLoad);
}

std::int64_t frameCount() {
    return state.frames;
}

bool inPhysicsStep() {
    return state.stepping;
}

float stepFraction() {
    // `kRounding` can start a step slightly early, which would make this negative without the
    // clamp.
    return clamp01(static_cast<float>((state.game - state.lastStep()) / kStep));
}

float scale() {
    return state.nextScale;
}

float frameScale() {
    return state.frameScale;
}

void setScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0 && scale <= 100)) return log::error("The time scale cannot be {}", scale);
    state.nextScale = scale;
}

void beginFrame(double seconds) {
    const double counted = std::min<double>(seconds, kLongestFrame);
    ++state.frames;
    state.frameScale = state.nextScale;
    state.real += seconds;
    state.unscaled += counted;
    state.game += counted * state.frameScale;
    state.unscaledDelta = static_cast<float>(counted);
    state.gameDelta = static_cast<float>(counted * state.frameScale);
}

bool beginStep() {
    // A first frame of 0.05 s gets two steps; the third would need 0.06.
    state.stepping = state.lastStep() + kStep <= state.game + kRounding;
    if (state.stepping) ++state.steps;
    return state.stepping;
}

void endStep() {
    state.stepping = false;
}

void markSceneLoad() {
    state.sceneLoad = state.game;
}

}  // namespace adeda::time
