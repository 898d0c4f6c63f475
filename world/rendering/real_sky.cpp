/*
 * Sets the sky's texture once, then turns the sky camera every frame, level in the garage and like
 * the game camera elsewhere.
 */
#include "world/rendering/real_sky.h"

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "vehicles/cameras/cam_effects.h"

namespace adeda {

ADEDA_COMPONENT(RealSky);

void RealSky::onFirstFrame() {
    if (const Handle<Renderer> renderer = get<Renderer>())
        renderer->material()->setTexture("_Texture01", dayTime);
}

void RealSky::onFrame() {
    if (!skyCamera) return;
    if (GameManager::playerInGarage()) {
        skyCamera->setRotation(kNoRotation);
    } else if (const Handle<Camera> gameCamera = CamEffects::currentCamera()) {
        // Only the rotation is copied, so driving about doesn't bring the sky nearer.
        skyCamera->setRotation(gameCamera->object().rotation());
    }
}

}  // namespace adeda
