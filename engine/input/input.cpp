/*
 * Collects device events as they arrive and turns them into a state that the game can query frame
 * by frame. The feed functions queue key, button and finger changes in the one `state`;
 * beginFrame, meant to run once a frame, lets them through slowly enough that no press and release
 * merge into nothing. Pad axes, the hover position and the acceleration skip the queue and count
 * at once. Named axes are put together only when asked for, from keys and pads.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <vector>

#include "engine/base/text.h"
#include "engine/input/input_feed.h"

namespace adeda::input {
namespace {

constexpr float kKeyEasing = 6;  // axis units a second
constexpr float kDeadZone = 0.15f;
constexpr int kJumpButton = 3;

/// A key or button. Changes queue up and show one a frame, so that the shortest tap is seen.
struct Switch {
    bool held = false;
    bool changed = false;
    int changesWaiting = 0;

    // An odd number of waiting changes means that the switch will end up opposite to `held`. Only
    // a report that differs from that end state is queued, so key repeats add nothing. A press and
    // release within one frame queue 2 changes: the next frame shows it held, the one after
    // released.
    void feed(bool down) {
        if (down != (held != (changesWaiting % 2 == 1))) ++changesWaiting;
    }
    void beginFrame() {
        changed = changesWaiting > 0;
        if (!changed) return;
        held = !held;
        // Keeps at most 3 changes for later, so that hammering a key does not lag behind. Dropping
        // them in fours leaves odd or even as it was, and so the final state right: of 7 waiting,
        // one shows now and 6 % 4 = 2 remain.
        changesWaiting = (changesWaiting - 1) % 4;
    }
};

struct Pad {
    std::array<Switch, kPadButtonCount> buttons;
    // Indexed by PadAxis, with the dead zone already taken out.
    std::array<float, 4> axes{};
};

struct FingerEvent {
    int id;
    // Held stands for a move here. An Ended event has no position of its own, and apply() reads
    // none from it.
    Finger::Phase phase;
    Vec2 position;
};

struct State {
    std::array<Switch, static_cast<int>(Key::Count)> keys;
    std::array<Pad, kPadCount> pads;
    std::vector<Finger> fingers;
    std::deque<FingerEvent> fingerEvents;
    Vec2 pointer;
    Vec2 easedKeys;
    Vec3 acceleration{0, 0, -1};
    float wheel = 0;
    float wheelWaiting = 0;
    bool hasAccelerometer = false;
    bool hasKeyboard = true;
} state;

// Codes out of range share slot 0 with Key::None. feed::key() never presses that slot, so an
// unknown key reads as not held.
Switch& switchOf(Key key) {
    const int code = static_cast<int>(key);
    return state.keys[code > 0 && key < Key::Count ? code : 0];
}

template <class Test>
bool anyNamedButton(std::string_view name, Test test) {
    constexpr std::string_view kDevice = "joystick ";
    constexpr std::string_view kButton = "button ";
    const std::size_t at = name.find(kButton);
    if (!name.starts_with(kDevice) || at == std::string_view::npos) return false;
    const auto number = text::parseInt(name.substr(kDevice.size(), at - kDevice.size()));
    const int button = text::parseInt(name.substr(at + kButton.size())).value_or(-1);
    if (button < 0 || button >= kPadButtonCount) return false;
    for (int pad = 0; pad < kPadCount; ++pad) {
        // Names count pads from 1 and the array from 0, so joystick 3 is pads[2]. Without a number
        // the fallback equals each pad's own, and all of them match.
        if (number.value_or(pad + 1) == pad + 1 && test(state.pads[pad].buttons[button])) return true;
    }
    return false;
}

Vec2 keyAxes() {
    const auto either = [](Key a, char b) { return keyHeld(a) || keyHeld(Key{b}) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and an arrow held together with its letter still counts as 1.
    return {either(Key::Right, 'd') - either(Key::Left, 'a'), either(Key::Up, 'w') - either(Key::Down, 's')};
}

float axisFrom(std::string_view name, Vec2 keys) {
    using feed::PadAxis;
    using feed::padAxisValue;
    if (name == "Horizontal") return clamp(keys.x + padAxisValue(PadAxis::StickX), -1, 1);
    if (name == "Vertical") {
        // The triggers act here, not the stick's Y axis. The clamp keeps key and trigger together
        // within 1.
        return clamp(keys.y + padAxisValue(PadAxis::RightTrigger) - padAxisValue(PadAxis::LeftTrigger), -1,
                     1);
    }
    if (name != "Jump") return 0;
    const auto jumping = [](const Pad& pad) { return pad.buttons[kJumpButton].held; };
    return keyHeld(Key::Space) || std::ranges::any_of(state.pads, jumping) ? 1 : 0;
}

// A reversal starts from the middle, not from the far side.
float eased(float value, float target, float seconds) {
    // Going from 1 to -1 in a frame of 1/60 s, the value drops to 0 and then moves 6 / 60 = 0.1,
    // to -0.1. Letting go has a target of 0 and eases back without the drop.
    return moveTowards(value * target < 0 ? 0 : value, target, kKeyEasing * seconds);
}

// False when the event must wait for the next frame, because its finger has already begun or ended in this
// one.
bool apply(const FingerEvent& event) {
    const auto finger = std::ranges::find(state.fingers, event.id, &Finger::id);
    if (finger == state.fingers.end()) {
        // A move or an end of a finger that is not down is used up without effect.
        if (event.phase != Finger::Phase::Began) return true;
        state.fingers.push_back({event.id, event.phase, event.position});
        state.pointer = event.position;
    } else if (finger->phase != Finger::Phase::Held) {
        return false;
    } else if (event.phase == Finger::Phase::Ended) {
        finger->phase = event.phase;
    } else {
        // Several moves in one frame add up. A second Began for a finger that is already held also
        // lands here, as a move.
        finger->movement += event.position - finger->position;
        state.pointer = finger->position = event.position;
    }
    return true;
}

// Fingers that have shown their end go first, and the rest become Held with no movement, because
// apply() makes events wait for any finger in another phase. The first event that must wait holds
// up all those behind it, whichever finger they belong to, which keeps their order.
void advanceFingers() {
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.phase == Finger::Phase::Ended; });
    for (Finger& finger : state.fingers) finger = {finger.id, Finger::Phase::Held, finger.position};
    while (!state.fingerEvents.empty() && apply(state.fingerEvents.front())) state.fingerEvents.pop_front();
}

}  // namespace

std::span<const Finger> fingers() {
    return state.fingers;
}

Vec2 pointerPosition() {
    return state.pointer;
}

bool pointerWentDown() {
    return std::ranges::count(state.fingers, Finger::Phase::Began, &Finger::phase) > 0;
}

float wheel() {
    return state.wheel;
}

bool keyHeld(Key key) {
    return switchOf(key).held;
}

// A switch flips at most once a frame, so a key cannot go down and up in the same one.
bool keyWentDown(Key key) {
    return switchOf(key).changed && keyHeld(key);
}

bool keyWentUp(Key key) {
    return switchOf(key).changed && !keyHeld(key);
}

bool buttonHeld(std::string_view name) {
    return anyNamedButton(name, [](const Switch& button) { return button.held; });
}

bool buttonWentDown(std::string_view name) {
    return anyNamedButton(name, [](const Switch& button) { return button.changed && button.held; });
}

bool buttonWentUp(std::string_view name) {
    return anyNamedButton(name, [](const Switch& button) { return button.changed && !button.held; });
}

float axis(std::string_view name) {
    return axisFrom(name, state.easedKeys);
}

float rawAxis(std::string_view name) {
    return axisFrom(name, keyAxes());
}

// Keys and stick lean the device too, so that they steer whichever way of steering is chosen.
Vec3 acceleration() {
    const float steering = axis("Horizontal");
    // Any steering replaces the tilt instead of adding to it.
    return {steering == 0 ? state.acceleration.x : steering, state.acceleration.y, state.acceleration.z};
}

bool hasAccelerometer() {
    return state.hasAccelerometer;
}

bool hasKeyboard() {
    return state.hasKeyboard;
}

namespace feed {

void fingerDown(int id, Vec2 position) {
    state.fingerEvents.push_back({id, Finger::Phase::Began, position});
}

void fingerMove(int id, Vec2 position) {
    state.fingerEvents.push_back({id, Finger::Phase::Held, position});
}

void fingerUp(int id) {
    state.fingerEvents.push_back({id, Finger::Phase::Ended});
}

void hover(Vec2 position) {
    state.pointer = position;
}

void wheel(float notches) {
    state.wheelWaiting += notches;
}

void key(Key key, bool down) {
    if (&switchOf(key) != &switchOf(Key::None)) switchOf(key).feed(down);
}

void padButton(int pad, int button, bool down) {
    if (pad >= 0 && pad < kPadCount && button >= 0 && button < kPadButtonCount) {
        state.pads[pad].buttons[button].feed(down);
    }
}

void padAxis(int pad, PadAxis axis, float value) {
    if (pad < 0 || pad >= kPadCount) return;
    // Rescales what lies beyond the dead zone, so that the axis starts from 0 at its edge: 0.575
    // gives (0.575 - 0.15) / 0.85 = 0.5. The sign is put back afterwards.
    state.pads[pad].axes[static_cast<int>(axis)] = sign(value) * inverseLerp(kDeadZone, 1, std::abs(value));
}

void acceleration(Vec3 g) {
    state.hasAccelerometer = true;
    state.acceleration = g;
}

void setHasKeyboard(bool present) {
    state.hasKeyboard = present;
}

void releaseAll() {
    for (Switch& key : state.keys) key.feed(false);
    for (Pad& pad : state.pads) {
        for (Switch& button : pad.buttons) button.feed(false);
        pad.axes = {};
    }
    // A finger that has not landed yet must not land after the release. Its queued moves and end
    // then find no finger, and apply() discards them.
    std::erase_if(state.fingerEvents, [](const FingerEvent& e) { return e.phase == Finger::Phase::Began; });
    for (const Finger& finger : state.fingers) fingerUp(finger.id);
}

void beginFrame(float seconds) {
    for (Switch& key : state.keys) key.beginFrame();
    for (Pad& pad : state.pads) {
        for (Switch& button : pad.buttons) button.beginFrame();
    }
    advanceFingers();
    state.wheel = state.wheelWaiting;
    state.wheelWaiting = 0;
    // Has to follow the switches' beginFrame, or the easing would aim at the keys of the last
    // frame.
    const Vec2 target = keyAxes();
    state.easedKeys = {eased(state.easedKeys.x, target.x, seconds),
                       eased(state.easedKeys.y, target.y, seconds)};
}

float padAxisValue(PadAxis axis) {
    float strongest = 0;
    for (const Pad& pad : state.pads) {
        const float value = pad.axes[static_cast<int>(axis)];
        // Compares sizes but keeps the sign: of -0.8 and 0.5, -0.8 wins.
        if (std::abs(value) > std::abs(strongest)) strongest = value;
    }
    return strongest;
}

}  // namespace feed
}  // namespace adeda::input
