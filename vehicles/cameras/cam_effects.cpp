/*
 * Keeps the game camera and its normal view in static fields, and each frame eases the view wider
 * while the player's vehicle boosts or has been airborne long enough. Outside play the normal view
 * returns at once.
 */
#include "vehicles/cameras/cam_effects.h"

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "vehicles/motorcycle_controller.h"
#include "world/scenery/billboarder.h"

namespace adeda {

ADEDA_COMPONENT(CamEffects);

namespace {

constexpr float kWidening = 20;        // degrees
constexpr float kLongAirtime = 0.84f;  // s

}  // namespace

void CamEffects::setCurrentCamera(Handle<Camera> camera) {
    _currentCamera = camera;
    if (!camera) return;
    defaultFOV = camera->fieldOfView;
    FOVMax = defaultFOV + kWidening;
}

void CamEffects::onFirstFrame() {
    self = this;
    setCurrentCamera(get<Camera>());
    Billboarder::currentCamera = _currentCamera;
}

void CamEffects::onFrame() {
    if (!_currentCamera) return;
    float& view = _currentCamera->fieldOfView;
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!player || !GameManager::playerInGame()) {
        view = defaultFOV;
        return;
    }
    const bool flying = player->timeOffGround > kLongAirtime;
    targetFOV = player->boosting() || flying ? FOVMax : defaultFOV;
    // Closes a share of the remaining gap each frame: with FOVTime 1 and a 0.02 s frame, a gap of
    // 20 degrees shrinks by 0.4, or 0.8 in flight.
    view = lerp(view, targetFOV, FOVTime * (flying ? 2 : 1) * time::delta());
}

}  // namespace adeda
