/*
 * Keeps a list of started coroutines and resumes each one when its wait is over. Starting a
 * routine runs it at once up to its first wait; later passes of resumeDue ask the pending wait
 * whether it has ended. Stopping, by handle or by component, only turns running() false, and
 * releaseEnded then drops the entry.
 */
#include "engine/base/log.h"
#include "engine/scene/routine_state.h"

namespace adeda {
namespace {

std::vector<std::shared_ptr<RoutineState>> routines;

}  // namespace

bool RoutineState::running() const {
    // The epoch was copied from the owner at the start: if stopAllRoutines moves it from 3 to 4,
    // everything started under 3 counts as ended.
    return !stopped && !routine.frame_.done() && owner && owner->routineEpoch_ == epoch;
}

void RoutineState::resume() {
    Routine::promise_type& promise = routine.frame_.promise();
    // The awaited object lives in the coroutine's frame and dies as the routine goes on, so this
    // pointer must not outlast it.
    promise.wait = nullptr;
    routine.frame_.resume();
    waitingSinceFrame = time::frameCount();
    if (promise.failure) guarded([&] { std::rethrow_exception(promise.failure); });
}

void RoutineState::resumeDue(bool atFrameEnd) {
    // The count is fixed first, so routines started during this pass wait for a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (!state.running()) continue;
        const Wait& wait = *state.routine.frame_.promise().wait;
        if (wait.atFrameEnd_ != atFrameEnd) continue;
        if (!atFrameEnd && state.waitingSinceFrame == time::frameCount()) continue;
        // A condition that throws MissingObject leaves this true, and the routine goes on instead
        // of waiting forever.
        bool over = true;
        if (wait.isOver_) guarded([&] { over = wait.isOver_(); });
        if (over && state.running()) state.resume();
    }
}

void RoutineState::releaseEnded() {
    std::erase_if(routines, [](const auto& state) { return !state->running(); });
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (dying_ || !object_->isActive()) {
        log::info("A routine cannot start on the inactive object {}", object_->path());
        return {};
    }
    const auto state = std::make_shared<RoutineState>(std::move(routine), *this);
    routines.push_back(state);
    state->resume();
    return RoutineHandle(state);
}

void Component::stopAllRoutines() {
    ++routineEpoch_;
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && state->running();
}

void RoutineHandle::stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

Wait waitFrame() {
    return Wait(nullptr);
}

Wait waitEndOfFrame() {
    return Wait(nullptr, true);
}

Wait waitSeconds(float seconds) {
    return Wait([deadline = time::now() + seconds] { return time::now() >= deadline; });
}

Wait waitRealSeconds(float seconds) {
    return Wait([deadline = time::realNow() + seconds] { return time::realNow() >= deadline; });
}

Wait waitUntil(std::function<bool()> isOver) {
    return Wait(std::move(isOver));
}

Wait waitFor(RoutineHandle routine) {
    return Wait([routine] { return !routine.running(); });
}

}  // namespace adeda
