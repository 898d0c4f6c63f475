#pragma once

#include <array>

namespace adeda {

/// Lets keys and gamepads work the touch HUD: each puts a finger on a named control, so the game knows
/// nothing of a desktop. Steering and the handbrake need none of this: they are axes of the input
/// layer.
class DesktopControls {
public:
    /// Before each frame.
    void update();

private:
    std::array<bool, 5> fingerIsDown_{};
    std::array<bool, 5> wasWanted_{};
};

}  // namespace adeda
