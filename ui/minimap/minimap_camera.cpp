/*
 * Keeps the map's camera over the game camera, at a fixed height and with a view size taken from
 * the map's zoom. onFrame first decides whether the camera renders, then moves it while the game
 * ticks.
 */
#include "ui/minimap/minimap_camera.h"

#include "core/state_manager.h"
#include "engine/render/camera.h"
#include "ui/minimap/minimap_manager.h"
#include "ui/screens/backscreen_manager.h"
#include "vehicles/cameras/cam_effects.h"

namespace adeda {

ADEDA_COMPONENT(MinimapCamera);

namespace {

constexpr float kHeight = 200;
constexpr float kViewSizePerZoom = 100;
constexpr float kStraightDown = 90;

}  // namespace

// Euler angles are ambiguous for a camera that looks straight down; its up axis is not.
float MinimapCamera::heading() const {
    const Vec3 top = object().up();
    // An up axis along +z gives 0, one along +x gives 90.
    return _DoRotate ? std::atan2(top.x, top.z) * kRadToDeg : 0;
}

void MinimapCamera::onCreate() {
    Instance = this;
    object().setActive(false);
}

void MinimapCamera::onFrame() {
    if (!SelfCamera) return;
    const bool covered = Backscreen_Manager::Instance && Backscreen_Manager::Instance->windowState();
    // With doSwitch, the camera's own enabled flag remembers the last frame, so it flips each time
    // unless the map is covered.
    SelfCamera->setEnabled(!covered && (!doSwitch || !SelfCamera->enabled()));
    if (StateManager::shouldThingsTick()) followGameCamera();
}

void MinimapCamera::followGameCamera() {
    if (const auto gameCamera = CamEffects::currentCamera()) {
        const Vec3 position = gameCamera->object().position();
        object().setPosition({position.x, kHeight, position.z});
        if (_DoRotate) object().setEulerAngles({kStraightDown, gameCamera->object().eulerAngles().y, 0});
    }
    if (MinimapManager::Instance) {
        // At zoom 0.488 the size is 48.8.
        SelfCamera->orthographicSize = MinimapManager::Instance->ZoomLevel * kViewSizePerZoom;
    }
}

}  // namespace adeda
