// The way in for devices and scripts. Whatever is fed shows in the next frame.
#pragma once

#include "engine/input/input.h"

namespace adeda::input::feed {

enum class PadAxis { StickX, StickY, LeftTrigger, RightTrigger };

void fingerDown(int id, Vec2 position);
void fingerMove(int id, Vec2 position);
void fingerUp(int id);
/// The mouse moves with no button down.
void hover(Vec2 position);
void wheel(float notches);
void key(Key key, bool down);
/// `pad` is 0..3.
void padButton(int pad, int button, bool down);
void padAxis(int pad, PadAxis axis, float value);
/// Also tells that there is an accelerometer.
void acceleration(Vec3 g);
void setHasKeyboard(bool present);
/// Lets go of everything, as when the window loses the focus.
void releaseAll();

/// Makes what was fed the state of the frame that begins.
void beginFrame(float seconds);

/// The strongest reading of that axis on any pad, outside its dead zone.
float padAxisValue(PadAxis axis);

}  // namespace adeda::input::feed
