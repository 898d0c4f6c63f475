// Routines are coroutines that wait across frames:
//
//     Routine Door::slamLater(float seconds) { co_await waitSeconds(seconds); slam(); }
//     startRoutine(slamLater(2));
//
// Take parameters by value, and never make a routine of a lambda with captures: both would dangle.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace adeda {

class Wait;
struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        const Wait* wait = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Follows a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool running() const;
    void stop();

private:
    std::weak_ptr<RoutineState> state_;
};

/// What a routine awaits. Every wait but the one for this frame's end lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool atFrameEnd = false)
        : isOver_(std::move(isOver)), atFrameEnd_(atFrameEnd) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept { frame.promise().wait = this; }
    void await_resume() const noexcept {}

private:
    friend struct RoutineState;
    std::function<bool()> isOver_;
    bool atFrameEnd_;
};

Wait waitFrame();
Wait waitEndOfFrame();
/// Game time: stalls while the game is paused.
Wait waitSeconds(float seconds);
Wait waitRealSeconds(float seconds);
/// Asked once a frame: for a request, a scene load or the like. Capture only `this` and references.
Wait waitUntil(std::function<bool()> isOver);
/// Until another routine has ended: `co_await waitFor(startRoutine(other()));`
Wait waitFor(RoutineHandle routine);

}  // namespace adeda
