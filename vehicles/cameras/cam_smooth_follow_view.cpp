// The chase camera's field of view, and the angle from which the garage is seen.
#include <optional>
#include <span>

#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "ui/screens/moo_garage.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr float kNarrowestView = 50;  // degrees
constexpr float kWidestView = 144;
constexpr float kCalmAfter = 3.2f;  // s without a boost or a jump
constexpr float kCalmNarrowing = 60;

constexpr float kOrbitEasing = 0.44f;  // 1/s
constexpr float kLeastDrag = 4;        // pixels
constexpr float kDegreesPerPixel = -0.5f;
constexpr float kHoldAfterDrag = 1.48f;  // s, and one more while the countdown runs on to -1

/// Where the first finger down is, until it lifts. Later fingers are for the buttons, and in the frame in
/// which a finger lifts it no longer drags.
std::optional<Vec2> firstFinger() {
    const std::span<const Finger> fingers = input::fingers();
    if (fingers.empty() || fingers.front().phase == Finger::Phase::Ended) return std::nullopt;
    return fingers.front().position;
}

/// The garage's buttons along the bottom of the screen are not for dragging.
std::optional<Vec2> fingerOnGarageFloor() {
    if (!GameManager::playerInGarage()) return std::nullopt;
    std::optional<Vec2> finger = firstFinger();
    if (!finger) return std::nullopt;
    const float height = finger->y / screen::height();
    if (height < 0.2f || height > 0.98f) return std::nullopt;
    return finger;
}

}  // namespace

void CamSmoothFollow::dropFOV() {
    if (myCamera) myCamera->fieldOfView = m_defaultFOV;
}

void CamSmoothFollow::updateFOV(const Motorcycle_Controller& player) {
    if (!myCamera) return;
    const float speed = player.speedPercentClamped();
    float goal = m_defaultFOV;
    if (GameManager::playerInGame() && speed >= m_FOVThreshhold) goal += std::abs(speed) * m_CarspeedFOVMul;

    timeSinceBoost = player.boosting() || !player.isAllGrounded() ? 0 : timeSinceBoost + time::delta();
    if (timeSinceBoost > kCalmAfter) goal -= kCalmNarrowing;

    const float current = myCamera->fieldOfView;
    float base = current;
    if (player.isInTakedown()) {
        goal = m_defaultFOV * 0.5f;
        if (!lastTakedown) base = m_defaultFOV * 0.1f;
    }
    lastTakedown = player.isInTakedown();
    myCamera->fieldOfView =
        clamp(base + (goal - current) * time::delta() * m_FOVSpeed, kNarrowestView, kWidestView);
}

float CamSmoothFollow::defaultOrbit() const {
    return GameManager::playerInGarage() && Moo_Garage::self ? Moo_Garage::self->defaultOrbit : 0;
}

void CamSmoothFollow::checkOrbit() {
    const std::optional<Vec2> finger = fingerOnGarageFloor();
    mouseDown = finger.has_value();
    if (orbitOffsetTarg != 0 && orbitAutoResetCountdown > -1 && !mouseDown) {
        orbitAutoResetCountdown = std::max(orbitAutoResetCountdown - time::unscaledDelta(), -1.0f);
        if (orbitAutoResetCountdown == -1) {
            orbitOffsetTarg = defaultOrbit();
            autoRotateyThingie = 0;
            // However many turns the finger made, the view comes back the short way.
            orbitOffset = orbitOffsetTarg - deltaAngle(orbitOffset, orbitOffsetTarg);
        }
    }
    if (orbitAutoResetCountdown == -1 && GameManager::playerInGarage()) {
        const float turned = autoRotateyThingie + time::unscaledDelta();
        autoRotateyThingie = repeat(turned, 360);
        orbitOffsetTarg = autoRotateyThingie + defaultOrbit();
        // A whole turn dropped from the goal is dropped from the view too, which then looks the same.
        orbitOffset += autoRotateyThingie - turned;
    }
    if (finger) followDrag(finger->x);
    orbitOffset += (orbitOffsetTarg - orbitOffset) * time::delta() * kOrbitEasing;
    lastMouseDown = mouseDown;
}

void CamSmoothFollow::followDrag(float x) {
    if (lastMouseDown && std::abs(x - lastX) > kLeastDrag) {
        orbitOffsetTarg += (x - lastX) * kDegreesPerPixel;
        orbitAutoResetCountdown = kHoldAfterDrag;
    }
    lastX = x;
}

}  // namespace adeda
