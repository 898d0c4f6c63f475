/*
 * Keeps a marker bobbing over the object given to setTarget and passes touches by team vehicles to
 * the current mission. setTarget places the marker at once; from then on onFrame moves it,
 * together with its minimap marker if it has one, but only while a mission is running.
 */
#include "missions/mission_target.h"

#include "engine/render/renderer.h"
#include "missions/mission_handler.h"
#include "missions/mission_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(MissionTarget);

void MissionTarget::setTarget(Handle<SceneObject> inTransform, bool gotContra, bool addToMap) {
    _cachedTransform = inTransform;
    _targetController = inTransform ? inTransform->get<Motorcycle_Controller>() : nullptr;
    if (addToMap) updateMarker(gotContra);
    if (inTransform) object().setPosition(inTransform->position());
}

void MissionTarget::updateMarker(bool /*gotContra*/) {
    if (isDummyItem) return;
    // The other team's target gets no minimap marker. Its renderer is on only over the player's AI
    // partner; over a place there is no controller, so it is off.
    if (!isFriendly) {
        const bool overPartner =
            _targetController && _targetController->isPlayerTeam && _targetController->isAI;
        if (const Handle<Renderer> renderer = get<Renderer>()) renderer->setEnabled(overPartner);
        return;
    }
    const Handle<MinimapManager> map = MinimapManager::Instance;
    if (!map) return;
    constexpr auto kFlag = MinimapManager::MarkerSprites::icon_garage_flag_PSD;
    myMarkerType = MinimapManager::MarkerType::ng_tex_4star_fourstar;
    myMarkerId = map->CreateMarker(myMarkerType, object().position());
    map->SetMarkerAlwaysVisible(myMarkerType, myMarkerId, true);
    map->SetMarkerRotateAwayOffScreen(myMarkerType, myMarkerId, true);
    map->SetMarkerSprite(myMarkerType, myMarkerId, kFlag);
    map->SetMarkerOffScreenSprite(myMarkerType, myMarkerId, kFlag);
}

void MissionTarget::onFrame() {
    if (!_cachedTransform || !MissionManager::currentMission) return;
    // heightAdjust multiplies the sine and is no fixed offset: with the defaults the marker swings
    // from 1.42 m above the target's position to 1.42 m below it, once in about 6.3 s.
    const float bob = heightAdjust * sinAmplitude * static_cast<float>(std::sin(time::now() * sinPeriod));
    object().setPose(_cachedTransform->position() + kUp * bob, kNoRotation);
    if (isFriendly && myMarkerId != -1 && MinimapManager::Instance) {
        MinimapManager::Instance->SetMarkerLocation(myMarkerType, myMarkerId, object().position());
    }
}

void MissionTarget::onTriggerEnter(Collider& other) {
    const Handle<MissionHandler> mission = MissionManager::currentMission;
    const Handle<Motorcycle_Controller> vehicle = Motorcycle_Controller::getMCFromParent(other.object());
    // Neither isFriendly nor isDummyItem is looked at here; teamHitTarget receives the marker and
    // the vehicle and can tell targets apart by them.
    if (mission && vehicle && vehicle->isInTeam) mission->teamHitTarget(this, vehicle);
}

}  // namespace adeda
