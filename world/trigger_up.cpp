/*
 * Every frame this undoes any rotation and moves the minimap marker to the object; a vehicle that
 * enters without being AI-driven has its collider passed to the current mission.
 */
#include "world/trigger_up.h"

#include "engine/physics/collider.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(TriggerUp);

void TriggerUp::onFrame() {
    if (object().rotation() != kNoRotation) object().setRotation(kNoRotation);
    // An id of -1 means no marker has been assigned yet.
    if (myMarkerId != -1 && MinimapManager::Instance) {
        MinimapManager::Instance->SetMarkerLocation(myMarkerType, myMarkerId, object().position());
    }
}

void TriggerUp::onTriggerEnter(Collider& other) {
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(other.object());
    if (vehicle && !vehicle->isAI && MissionManager::currentMission) {
        MissionManager::currentMission->triggerEntered(other);
    }
}

}  // namespace adeda
