/*
 * Shows air streaks on a vehicle during temporary flight near the player. init() ties the copied
 * template to its anchor, and onFrame() switches its ribbons together.
 */
#include "vehicles/effects/wind_trail.h"

#include "engine/render/ribbons.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {

ADEDA_COMPONENT(WindTrail);

Handle<WindTrail> WindTrail::addTo(Handle<Motorcycle_Controller> inController,
                                   Handle<SceneObject> inTransform, Vec3 inVector) {
    if (!VehicleManager::self || !inTransform) return {};
    const Handle<WindTrail> trail = copyOf<WindTrail>(VehicleManager::self->WindTrailPrefab);
    if (trail) trail->init(inController, inTransform, inVector);
    return trail;
}

void WindTrail::init(Handle<Motorcycle_Controller> inController, Handle<SceneObject> inTransform,
                     Vec3 inVector) {
    watch(inController, inTransform);
    offsetVector = inVector;
    // Hangs from the anchor itself, so the offset is in the anchor's own axes and the streaks turn
    // with it.
    hangFrom(inTransform, inVector);
}

void WindTrail::onFrame() {
    // Without a vehicle to watch, the streaks keep their last state.
    if (!initialised || !myController) return;
    const bool on = myController->temporaryFlight() && myController->cachedNearPlayer;
    for (const Handle<TrailRenderer>& streak : myTrail) switchTo(streak, on);
}

}  // namespace adeda
