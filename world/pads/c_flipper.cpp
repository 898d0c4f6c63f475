/*
 * Launches the player's vehicle when it touches the plate, then animates the plate. The trigger
 * sets the velocity at once and starts the rest period; Tick pushes the plate out during that
 * time, then snaps it back and re-arms it.
 */
#include "world/pads/c_flipper.h"

#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(CFlipper);

namespace {

constexpr float kRest = 1;                  // s
constexpr float kExtensionPerStep = 0.25f;  // of the travel that is left

}  // namespace

void CFlipper::onTriggerEnter(Collider& other) {
    if (state != CollectableState::state_ready || text::contains(other.name(), "wheel")) return;
    // It launches the player's vehicle, so only that one may set it off: traffic would fling the player
    // from wherever they are.
    const Handle<Motorcycle_Controller> player = getCarParent(other.object());
    if (!player || !player->body) return;
    state = CollectableState::state_regenerating;
    resetTime = time::now() + kRest;

    SceneObject& vehicle = player->object();
    const Vec3 plate = object().position();
    // Keeps the vehicle's distance but swings it onto the forward axis: 3 m off to the side
    // becomes 3 m ahead. This must come before the aim is taken, which starts from the vehicle's
    // position.
    if (fixVehiclePosition)
        vehicle.setPosition(plate + object().forward() * distance(plate, vehicle.position()));
    vector_from_angle =
        targetObject ? normalized(targetObject->position() - vehicle.position()) : object().forward();
    // Replaces the velocity instead of adding to it, so the entry speed has no effect on the
    // launch.
    player->body->setVelocity(vector_from_angle * forcedExitSpeed);
    player->body->setAngularVelocity(kZero);
    if (myClip) myClip->play();
}

void CFlipper::Tick() {
    CObject::Tick();
    if (state == CollectableState::state_regenerating) {
        // Covers a quarter of the remaining travel each Tick: 0, 0.5, 0.875 and so on towards 2.
        extensionDistance = lerp(extensionDistance, maxExtensionDistance, kExtensionPerStep);
        if (time::now() > resetTime) {
            extensionDistance = 0;
            state = CollectableState::state_ready;
        }
    }
    if (extensionDistance != lastExtensionDistance) {
        // Measured from the start position, so repeated moves don't add up.
        object().setPosition(_startPos + object().forward() * extensionDistance);
    }
    lastExtensionDistance = extensionDistance;
}

void CFlipper::ResetObject() {
    CObject::ResetObject();
    state = CollectableState::state_ready;
    extensionDistance = 0;
    object().setPosition(_startPos);
}

}  // namespace adeda
