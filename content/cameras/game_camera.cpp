#include "content/cameras/game_camera.h"

#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "vehicles/cameras/cam_effects.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/cameras/camera_switch.h"
#include "vehicles/tilt_quat.h"

namespace adeda::content {
namespace {

// The first thing seen of the city, behind the screen that measures the frame rate: downtown from the
// harbour.
constexpr Vec3 kOpeningView{600, 34, 250};
constexpr Vec3 kOpeningSubject{600, 26, 600};
constexpr int kChaseView = 1;

// Tilt in g to steering. Each starts where the dead zone ends, so that the steering does not jump there.
void addTiltReader() {
    const Handle<TiltQuat> tilt = scene::create("Tilt Reader")->add<TiltQuat>();
    const float start = tilt->m_deadzoneX;
    tilt->m_lerpFactor = 14;  // it gives the direction, which must not lag behind the hands
    tilt->steerCurveLow = Curve::linear({{start, 0}, {0.4f, 0.4f}, {0.7f, 1}});
    tilt->steerCurveMed = Curve::linear({{start, 0}, {0.3f, 0.4f}, {0.5f, 1}});
    tilt->steerCurveHigh = Curve::linear({{start, 0}, {0.22f, 0.4f}, {0.36f, 1}});
}

}  // namespace

Handle<SceneObject> addGameCamera() {
    const Handle<SceneObject> root =
        scene::create("Game Camera", kOpeningView, lookRotation(kOpeningSubject - kOpeningView));
    root->setTag("MainCamera");
    root->add<AudioListener>();
    root->add<Rigidbody>()->setKinematic(true);

    const Handle<Camera> camera = root->add<Camera>();
    camera->fieldOfView = 62;
    camera->nearClip = 0.2f;  // a steering wheel is not much further away
    camera->cullingMask = ~maskOf(layers::kUi, layers::kMinimap, layers::kGarage);

    const Handle<CamSmoothFollow> chase = root->add<CamSmoothFollow>();
    chase->distance = 6;
    chase->m_camChaseHeight = 2.4f;
    root->add<CameraSwitch>()->startCamera = kChaseView;
    root->add<CamEffects>();

    addTiltReader();
    return root;
}

}  // namespace adeda::content
