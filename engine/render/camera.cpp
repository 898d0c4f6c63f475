/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and screen. The
 * projection and both viewport conversions take the size of the view from halfView, so what is
 * drawn and what is picked agree. Screen points also go through pixelRect, which places the
 * viewport on the target or the screen.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace adeda {
namespace {

std::vector<Camera*> runningCameras;

/// Half the width and height of what the camera sees at a distance.
Vec2 halfView(const Camera& camera, float distance) {
    // The clamp keeps the tangent finite and above zero. At 60 degrees and 10 m, half the height
    // is tan(30°) * 10, about 5.77 m.
    const float halfAngle = clamp(camera.fieldOfView, 1, 179) / 2 * kDegToRad;
    const float halfHeight = camera.orthographic ? camera.orthographicSize : std::tan(halfAngle) * distance;
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

ADEDA_COMPONENT(Camera);

std::vector<Handle<Camera>> Camera::all() {
    std::vector<Camera*> sorted = runningCameras;
    // Cameras of equal depth stay in the order in which they were enabled.
    std::ranges::stable_sort(sorted, {}, &Camera::depth);
    return {sorted.begin(), sorted.end()};
}

Handle<Camera> Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* camera : runningCameras) {
        if (camera->object().hasTag("MainCamera")) return camera;
        if (!fallback && !camera->orthographic && !camera->targetTexture) fallback = camera;
    }
    return fallback;
}

Rect Camera::pixelRect() const {
    const Vec2 whole = targetTexture ? Vec2(targetTexture->width(), targetTexture->height())
                                     : Vec2(screen::width(), screen::height());
    // At least one pixel each way, so that aspect does not divide by zero.
    return {viewport.x * whole.x, viewport.y * whole.y, std::max(viewport.width * whole.x, 1.0f),
            std::max(viewport.height * whole.y, 1.0f)};
}

float Camera::aspect() const {
    const Rect area = pixelRect();
    return area.width / area.height;
}

Mat4 Camera::viewMatrix() const {
    // Undoes the object's position and rotation only; its scale has no part in the view.
    const Quat back = inverted(object().rotation());
    return composeMatrix(back * -object().position(), back);
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = halfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(Vec3 point) const {
    constexpr float kLeastDistance = 1e-4f;
    const Vec3 local = object().directionToLocal(point - object().position());
    // A point level with the camera would divide by zero. Behind a perspective camera the negative
    // distance mirrors x and y, so check the returned z before using them.
    const float distance = std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z;
    return {Vec2(local) / halfView(*this, distance) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    const Vec3 seen = worldToViewportPoint(point);
    const Rect area = pixelRect();
    return {area.x + seen.x * area.width, area.y + seen.y * area.height, seen.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 point) const {
    const Vec3 local{(Vec2(point) * 2.0f - 1.0f) * halfView(*this, point.z), point.z};
    return object().position() + object().directionToWorld(local);
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const {
    const Rect area = pixelRect();
    return viewportToWorldPoint({(point.x - area.x) / area.width, (point.y - area.y) / area.height, point.z});
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // Starting on the near plane, not at the object, also suits an orthographic camera, whose rays
    // run parallel.
    const Vec3 origin = screenToWorldPoint({point, nearClip});
    return {origin, normalized(screenToWorldPoint({point, farClip}) - origin)};
}

bool Camera::sees(const Bounds& bounds) const {
    return render::Frustum(projectionMatrix() * viewMatrix()).touches(bounds);
}

// The list holds bare pointers, so a camera must be disabled before it is destroyed.
void Camera::onEnable() {
    runningCameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(runningCameras, this);
}

}  // namespace adeda
