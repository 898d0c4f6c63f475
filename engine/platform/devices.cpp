/*
 * Turns SDL events into calls on the input feed. `handle` sorts them by type; mouse and touch both
 * become fingers, in pixels counted from the bottom left. Game controllers sit in the slots of
 * `pads_`, and a slot's index is the pad number that the feed is given. SDL must be running for as
 * long as a `Devices` exists, since it opens and closes SDL handles.
 */
#include "engine/platform/devices.h"

#include "engine/base/lists.h"
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "engine/platform/key_names.h"

namespace adeda {
namespace {

namespace feed = input::feed;

// Touch ids are cut to 0 to 65535 in `handleTouch`, so none can equal this one.
constexpr int kMouseFinger = -1;

// Codes below 128 are passed on by number, so SDL's 'a' becomes `Key{97}`. The named cases lie
// above that range. Keypad Enter shares a key with Return, and Android's Back button with Escape.
Key keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_AC_BACK: return Key::Escape;
        default: return code < 128 ? Key{code} : Key::None;
    }
}

Vec2 fromTopLeft(float x, float y) {
    // SDL counts y downwards and the feed upwards: in a window 720 pixels high, 100 becomes 620.
    // Both must already be in pixels.
    return {x, static_cast<float>(screen::height()) - y};
}

void feedPadAxis(int pad, const SDL_ControllerAxisEvent& motion) {
    const float value = static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (motion.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return feed::padAxis(pad, feed::PadAxis::StickX, value);
        // SDL's stick axis is positive when pulled down, hence the sign.
        case SDL_CONTROLLER_AXIS_LEFTY: return feed::padAxis(pad, feed::PadAxis::StickY, -value);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return feed::padAxis(pad, feed::PadAxis::LeftTrigger, value);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return feed::padAxis(pad, feed::PadAxis::RightTrigger, value);
        default: return;
    }
}

// SDL gives the push against gravity along the axes of a device held upright; the game is played sideways.
void feedAcceleration(const SDL_SensorEvent& sensor) {
    // Turned round and scaled to 1 g. Held upright, the device reads +y, so the pull is (0, -1, 0)
    // and the feed gets (1, 0, 0) in ordinary landscape and (-1, 0, 0) when flipped. Lying on its
    // back it gives z = -1 either way.
    const Vec3 pull = -Vec3{sensor.data[0], sensor.data[1], sensor.data[2]} / SDL_STANDARD_GRAVITY;
    const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.0f : 1.0f;
    feed::acceleration({-pull.y * side, pull.x * side, pull.z});
}

}  // namespace

std::optional<Key> keyNamed(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    // Empty means that SDL does not know the name. A key that it knows but `keyFor` does not, such
    // as F1, gives `Key::None` instead.
    return code == SDLK_UNKNOWN ? std::nullopt : std::optional(keyFor(code));
}

Devices::Devices() {
    // The game goes on without either.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // Takes the first accelerometer that opens; after a failure the handle is still null and the
    // search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
    // Hands the present value back unchanged, so that the feed has been given a reading before the
    // first sensor event.
    if (accelerometer_) feed::acceleration(input::acceleration());
    // This asks about the platform, not about what is plugged in: where SDL can show a keyboard on
    // the screen, none is assumed.
    feed::setHasKeyboard(!SDL_HasScreenKeyboardSupport());
}

Devices::~Devices() {
    for (int pad = 0; pad < input::kPadCount; ++pad) unplugPad(pad);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

void Devices::handle(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_KEYDOWN:
        // SDL repeats the down event while a key is held, and the repeats are passed on too.
        case SDL_KEYUP: return feed::key(keyFor(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event, pixelsPerPoint);
        case SDL_MOUSEWHEEL: return feed::wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return handleTouch(event.tfinger);
        case SDL_SENSORUPDATE: return feedAcceleration(event.sensor);
        default: return handlePad(event);
    }
}

void Devices::handleMouse(const SDL_Event& event, float pixelsPerPoint) {
    // Mouse events come in window points. At 2 pixels per point in a window 720 pixels high, (100,
    // 50) becomes (200, 620).
    const auto at = [pixelsPerPoint](int x, int y) {
        return fromTopLeft(static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint);
    };
    if (event.type == SDL_MOUSEMOTION) {
        feed::hover(at(event.motion.x, event.motion.y));
        // Sent whether or not the button is down. The other buttons are ignored.
        feed::fingerMove(kMouseFinger, at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        if (event.type == SDL_MOUSEBUTTONUP) return feed::fingerUp(kMouseFinger);
        feed::fingerDown(kMouseFinger, at(event.button.x, event.button.y));
    }
}

void Devices::handleTouch(const SDL_TouchFingerEvent& touch) {
    const int id = static_cast<int>(touch.fingerId & 0xFFFF);
    // SDL gives touches as fractions of the window, so they need no `pixelsPerPoint`.
    const Vec2 position = fromTopLeft(touch.x * static_cast<float>(screen::width()),
                                      touch.y * static_cast<float>(screen::height()));
    if (touch.type == SDL_FINGERDOWN) return feed::fingerDown(id, position);
    // A lifted finger is moved first, so that its last position counts before it goes.
    feed::fingerMove(id, position);
    if (touch.type == SDL_FINGERUP) feed::fingerUp(id);
}

void Devices::handlePad(const SDL_Event& event) {
    switch (event.type) {
        // Here `which` is a device index, but in the other controller events it is an instance id.
        // The two must not be mixed.
        case SDL_CONTROLLERDEVICEADDED: return plugPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return unplugPad(padNumber(event.cdevice.which));
        case SDL_CONTROLLERAXISMOTION: return feedPadAxis(padNumber(event.caxis.which), event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return feed::padButton(padNumber(event.cbutton.which), event.cbutton.button,
                                   event.type == SDL_CONTROLLERBUTTONDOWN);
        default: return;
    }
}

void Devices::plugPad(int device) {
    const int freePad = indexOf(pads_, nullptr);
    // A pad that is already open is not opened twice, and one that finds all slots taken is left
    // out. If opening fails, the slot stays null and free.
    if (freePad >= 0 && padNumber(SDL_JoystickGetDeviceInstanceID(device)) < 0) {
        pads_[freePad] = SDL_GameControllerOpen(device);
    }
}

void Devices::unplugPad(int pad) {
    if (pad < 0 || !pads_[pad]) return;
    SDL_GameControllerClose(pads_[pad]);
    pads_[pad] = nullptr;
    // A pad that is gone sends no more button releases, so whatever it held has to be let go here.
    // The call names no pad.
    feed::releaseAll();
}

int Devices::padNumber(SDL_JoystickID id) const {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // Still finds a pad that was just pulled out, as SDL keeps a controller until it is closed.
    // The -1 means "not in a slot", which `plugPad` tests for and `unplugPad` ignores.
    return pad ? indexOf(pads_, pad) : -1;
}

}  // namespace adeda
