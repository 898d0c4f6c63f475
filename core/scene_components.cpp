/*
 * Small components that act once from a life-cycle callback, on creation or in the first frame,
 * and then have nothing more to do; KeepObjectAwake alone goes on working at each physics step.
 */
#include "core/scene_components.h"

#include <ranges>

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(DontDestroyOnLoad);
ADEDA_COMPONENT(Squizzer);
ADEDA_COMPONENT(NotInGarage);
ADEDA_COMPONENT(PlayerOnly);
ADEDA_COMPONENT(KeepObjectAwake);
ADEDA_COMPONENT(UnHideDuringPlay);
ADEDA_COMPONENT(EditorOnly);
ADEDA_COMPONENT(EditorPlayOnly);

void DontDestroyOnLoad::onCreate() {
    object().keepAcrossScenes();
}

void Squizzer::onCreate() {
    // In scene 0 the rescue must not run, or loading scene 0 could trigger it again without end.
    // With a manager present there is nothing to rescue.
    if (scene::currentIndex() == 0 || GameManager::Instance) return destroyNow(object());
    const std::vector<Handle<SceneObject>> objects = scene::allObjects();
    for (const Handle<SceneObject> stray : objects | std::views::reverse) destroyNow(stray);
    scene::load(0);
}

void NotInGarage::onCreate() {
    if (GameManager::playerInGarage()) destroyNow(object());
}

void PlayerOnly::onFirstFrame() {
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(object().parent());
    const Handle<Collider> collider = get<Collider>();
    // On the player's own vehicle, or with no vehicle found, the collider keeps its state.
    if (vehicle && vehicle->isAI && collider) collider->setEnabled(false);
}

// Undoes a switch-off of the target by the next physics step, whoever made it.
void KeepObjectAwake::onPhysicsStep() {
    if (targetObject && !targetObject->activeSelf()) targetObject->setActive(true);
}

void UnHideDuringPlay::onCreate() {
    if (const Handle<Renderer> renderer = get<Renderer>()) renderer->setEnabled(true);
}

void EditorOnly::onFirstFrame() {
    destroyNow(object());
}

}  // namespace adeda
