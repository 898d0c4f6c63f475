/*
 * Turns held keys and pad inputs into fingers on the HUD controls named in kBindings. A binding's
 * index also gives its finger's number and its place in fingerIsDown_ and wasWanted_, so those
 * arrays must be as long as the table.
 */
#include "app/desktop_controls.h"

#include "engine/base/lists.h"
#include "engine/input/input_feed.h"
#include "engine/uikit/ui_query.h"

namespace adeda {
namespace {

using input::feed::PadAxis;

constexpr int kFirstFinger = 100'000;  // clear of any real finger
constexpr float kPushedAxis = 0.35f;

struct Binding {
    const char* control;
    bool (*isWanted)();
    /// A key that is already held takes hold when its control shows; the others must be pressed afresh.
    bool lasts;
};

bool held(char letter) {
    return input::keyHeld(Key{letter});
}

constexpr std::array<Binding, 5> kBindings{{
    {"hud_backward",
     [] {
         return held('s') || input::keyHeld(Key::Down) ||
                input::feed::padAxisValue(PadAxis::LeftTrigger) > kPushedAxis;
     },
     true},
    {"hud_nos", [] { return input::keyHeld(Key::LeftShift) || input::keyHeld(Key::RightShift); }, false},
    {"hud_reset", [] { return held('r') || input::buttonHeld("joystick button 4"); }, false},
    {"hud_camera", [] { return held('c') || input::buttonHeld("joystick button 10"); }, false},
    {"hud_changecontrols", [] { return held('p') || input::buttonHeld("joystick button 6"); }, false},
}};

}  // namespace

void DesktopControls::update() {
    for (int i = 0; i < countOf(kBindings); ++i) {
        const Binding& binding = kBindings[i];
        const bool wanted = binding.isWanted();
        // With R held while hud_reset is hidden, wasWanted_ is already true when the control
        // shows, so nothing lands until R is released and pressed again.
        const bool mayLand = wanted && (binding.lasts || !wasWanted_[i]);
        wasWanted_[i] = wanted;

        // A finger that is down has its control located afresh each frame, so it lifts when the
        // key is released and also when the control goes or is covered.
        const auto control =
            mayLand || (wanted && fingerIsDown_[i]) ? uikit::locate(binding.control) : std::nullopt;
        const bool down = control && control->uncovered;
        if (down && !fingerIsDown_[i]) input::feed::fingerDown(kFirstFinger + i, control->pixel);
        if (!down && fingerIsDown_[i]) input::feed::fingerUp(kFirstFinger + i);
        fingerIsDown_[i] = down;
    }
}

}  // namespace adeda
