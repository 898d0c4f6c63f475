// What the player is doing in this frame. Screen positions are pixels from the bottom left corner.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace adeda {

/// A printable key has its lower-case character's code, so `Key{'n'}` is the N key.
enum class Key : int {
    None = 0,
    Tab = 9,
    Return = 13,
    Escape = 27,  ///< also the hardware back key
    Space = 32,
    Up = 256,
    Down,
    Left,
    Right,
    LeftShift,
    RightShift,
    LeftControl,
    Count
};

struct Finger {
    enum class Phase { Began, Held, Ended };

    int id = 0;
    /// A finger is Began for one frame and Ended for one later frame, however short the tap was.
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 movement;  ///< since the last frame
};

namespace input {

inline constexpr int kPadCount = 4;
inline constexpr int kPadButtonCount = 16;

/// Oldest first. The mouse is a finger while its left button is down.
std::span<const Finger> fingers();
/// Where the mouse or the latest finger is or last was.
Vec2 pointerPosition();
/// Some finger landed in this frame.
bool pointerWentDown();
/// Notches of the mouse wheel in this frame; up is positive.
float wheel();

bool keyHeld(Key key);
bool keyWentDown(Key key);
bool keyWentUp(Key key);

/// `name` is "joystick N button M" with N 1..4, or "joystick button M" for any pad.
bool buttonHeld(std::string_view name);
bool buttonWentDown(std::string_view name);
bool buttonWentUp(std::string_view name);

/// "Horizontal" and "Vertical" (-1..1) or "Jump" (0..1), from keys and pads. Keys ease in and out.
float axis(std::string_view name);
/// The same without the easing.
float rawAxis(std::string_view name);

/// In g, along the screen: x right, y up, z out of it. A device lying face up reads (0, 0, -1).
Vec3 acceleration();
bool hasAccelerometer();
bool hasKeyboard();

}  // namespace input
}  // namespace adeda
