#include "vehicles/markers/team_arrow.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "vehicles/cameras/cam_effects.h"

namespace adeda {

ADEDA_COMPONENT(TeamArrow);

namespace {

/// Nearer than this to the camera an arrow would fill the screen, as when its rider is overtaken.
constexpr float kHiddenWithin = 4;  // m

}  // namespace

void TeamArrow::onFrame() {
    if (!std::exchange(_gotTransform, true)) _localPosition = object().localPosition();
    const auto bob = static_cast<float>(std::sin(time::now() * sinPeriod));
    object().setLocalPosition(_localPosition + kUp * (bob * sinAmplitude));
    object().setEulerAngles({0, time::delta() * spinSpeed, 0});

    const Handle<Camera> camera = CamEffects::currentCamera();
    const Handle<Renderer> renderer = get<Renderer>();
    if (!camera || !renderer) return;
    const bool inTheWay = distance(camera->object().position(), object().position()) < kHiddenWithin;
    if (renderer->enabled() == inTheWay) renderer->setEnabled(!inTheWay);
}

}  // namespace adeda
