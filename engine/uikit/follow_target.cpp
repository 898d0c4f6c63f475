/*
 * Projects a point in the world to UI units and moves the object there, holds it at the screen's
 * edge, or conceals its widget. Enabled followers stand in a shared list that followAll() walks,
 * and start() places a single one. The frame callback only runs the fade level down.
 */
#include "engine/uikit/follow_target.h"

#include "engine/render/camera.h"
#include "engine/uikit/ui_root.h"
#include "engine/uikit/widget.h"

namespace adeda {

ADEDA_COMPONENT(FollowTarget);

namespace {

constexpr float kLeastDepth = 0.5f;  // metres

// What is behind the camera goes to the bottom of the screen, on its own side.
Vec2 pixelOfPointBehind(const Camera& camera, Vec3 point) {
    const Vec3 local = camera.object().directionToLocal(point - camera.object().position());
    // Turns the point to the front and drops its height: 3 m behind and 2 m to the right becomes 3
    // m ahead, still 2 m to the right. The least depth keeps the projection from dividing by
    // almost nothing.
    const Vec3 mirrored{local.x, 0, std::max(-local.z, kLeastDepth)};
    return {
        camera.worldToScreenPoint(camera.object().position() + camera.object().directionToWorld(mirrored)).x,
        0};
}

}  // namespace

void FollowTarget::start() {
    const Handle<Camera> camera = Camera::main();
    const bool seen = target && camera;
    onScreen_ = false;
    if (seen) {
        const Vec3 point = target->position() + worldOffset;
        const Vec3 projected = camera->worldToScreenPoint(point);
        const bool ahead = projected.z > kLeastDepth;
        const Vec2 place = uikit::pixelToUnits(ahead ? Vec2{projected} : pixelOfPointBehind(*camera, point));
        const Rect screen = uikit::screenRect();
        onScreen_ = ahead && screen.contains(place);
        // Half the screen less the margin, as places are measured from the middle: 1280 by 720
        // with a margin of 40 gives 600 by 320.
        const Vec2 reach = Vec2{screen.width, screen.height} / 2.0f - edgeMargin;
        object().setPosition(Vec3{hideOffScreen || onScreen_ ? place : glm::clamp(place, -reach, reach), 0});
    }
    // Without a target or camera the object stays where it was and only the widget is concealed.
    if (const Handle<Widget> widget = get<Widget>())
        widget->setConcealed(!seen || (hideOffScreen && !onScreen_));
}

void FollowTarget::followAll() {
    for (const Handle<FollowTarget> follower : running_) follower->start();
}

void FollowTarget::onEnable() {
    running_.emplace_back(this);
}

void FollowTarget::onDisable() {
    std::erase(running_, Handle<FollowTarget>{this});
    onScreen_ = false;
}

void FollowTarget::onFrame() {
    showTime = std::max(showTime - fadeRate * time::unscaledDelta(), 0.0f);
}

}  // namespace adeda
