/*
 * Advances a marker's mesh every 0.4 seconds, or blanks it through index -1 once a mission is
 * running, and turns it toward the camera at each step.
 */
#include "missions/mesh_flasher.h"

#include "core/state_manager.h"
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "missions/mission_manager.h"
#include "vehicles/cameras/cam_effects.h"

namespace adeda {

ADEDA_COMPONENT(MeshFlasher);

constexpr double kSecondsPerMesh = 0.4;

void MeshFlasher::onFrame() {
    if (time::now() < nextTimeUpdate || !StateManager::shouldThingsTick()) return;
    const Handle<Camera> camera = CamEffects::currentCamera();
    const Handle<MeshRenderer> renderer = get<MeshRenderer>();
    if (!camera || !renderer || flashMeshes.empty()) return;

    // While blank, the timer is not pushed forward, so the end of a mission is noticed on the next
    // ticking frame and not up to 0.4 seconds later.
    if (helpMeshState == -1) {
        if (!MissionManager::currentMission) helpMeshState = 0;
        return;
    }
    nextTimeUpdate = time::now() + kSecondsPerMesh;
    helpMeshState = MissionManager::currentMission ? -1 : (helpMeshState + 1) % countOf(flashMeshes);
    renderer->sharedMesh = elementOrEmpty(flashMeshes, helpMeshState);
    object().lookAt(camera->object().position());
}

}  // namespace adeda
