#include "ui/minimap/player_minimap_icon.h"

#include "core/state_manager.h"
#include "ui/minimap/minimap_camera.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(PlayerMinimapIcon);

float PlayerMinimapIcon::FixAngle(float angle) {
    const float wrapped = angle - std::floor(angle / 360) * 360;
    return wrapped >= 180 ? wrapped - 360 : wrapped;
}

void PlayerMinimapIcon::onFirstFrame() {
    if (MinimapCamera::Instance) MinimapCamera::Instance->setDoRotate(!DoRotate);
    if (!DoRotate) point(0);
}

void PlayerMinimapIcon::onFrame() {
    if (!DoRotate || !StateManager::shouldThingsTick()) return;
    if (const auto player = Motorcycle_Controller::playerCar(); player && !playerCarTransform) {
        playerCarTransform = player->object();
    }
    if (playerCarTransform) point(playerCarTransform->eulerAngles().y);
}

// Half a turn about Y mirrors the arrow, so that a heading to the right turns it clockwise.
void PlayerMinimapIcon::point(float heading) {
    object().setLocalEulerAngles({0, 180, FixAngle(heading + AdjusmentFactor)});
}

}  // namespace adeda
