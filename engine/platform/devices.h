// Private to the platform layer.
#pragma once

#include <array>
#include <vector>

#include <SDL.h>

#include "engine/input/input.h"

namespace adeda {

/// Turns SDL's events for keys, mouse, touch, gamepads and the accelerometer into input.
class Devices {
public:
    Devices();
    ~Devices();

    /// `pixelsPerPoint` is above 1 on a dense display, where the mouse reports in points.
    void handle(const SDL_Event& event, float pixelsPerPoint);

private:
    void handleMouse(const SDL_Event& event, float pixelsPerPoint);
    void handleTouch(const SDL_TouchFingerEvent& touch);
    void handlePad(const SDL_Event& event);
    void plugPad(int device);
    void unplugPad(int pad);
    int padNumber(SDL_JoystickID id) const;

    std::array<SDL_GameController*, input::kPadCount> pads_{};
    SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace adeda
