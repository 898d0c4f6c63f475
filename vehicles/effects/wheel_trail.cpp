/*
 * Switches the streak and sparks at one wheel according to how its car drives. addTo() copies the
 * template and init() places the copy and finds its parts; each physics step then compares the
 * wanted state with the current one and writes changes only.
 */
#include "vehicles/effects/wheel_trail.h"

#include "engine/render/particle_system.h"
#include "engine/render/ribbons.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

constexpr Vec3 kBelowHub{0, -0.4f, 0};
constexpr int kDoubleBoost = 3;

}  // namespace

ADEDA_COMPONENT(WheelTrail);

Handle<WheelTrail> WheelTrail::addTo(Handle<Motorcycle_Controller> inController,
                                     Handle<SceneObject> inTransform) {
    if (!VehicleManager::self || !inTransform) return {};
    const Handle<WheelTrail> trail = copyOf<WheelTrail>(VehicleManager::self->WheelTrailPrefab);
    if (trail) trail->init(inController, inTransform);
    return trail;
}

void WheelTrail::init(Handle<Motorcycle_Controller> inController, Handle<SceneObject> inTransform) {
    watch(inController, inTransform);
    // Beside the wheel in the tree, not under it, so as not to spin.
    hangFrom(inTransform->parent(), inTransform->localPosition() + kBelowHub);
    // A part assigned in the template wins; the lookup on the trail's own object is the fallback.
    if (!cachedParticleSystem) cachedParticleSystem = get<ParticleSystem>();
    if (!cachedTrailRenderer) cachedTrailRenderer = get<TrailRenderer>();
}

void WheelTrail::onPhysicsStep() {
    if (!initialised || !myController) return;
    const Motorcycle_Controller& vehicle = *myController;
    // With all wheels down, a drift needs a boost level above 0 and straight driving needs 3.
    // Level 1 in a drift is on, level 2 without one is off.
    const bool on = vehicle.isAllGrounded() &&
                    ((vehicle.drifting && vehicle.boostLevel > 0) || vehicle.boostLevel >= kDoubleBoost);
    if (cachedParticleSystem && cachedParticleSystem->emitting != on) cachedParticleSystem->emitting = on;
    switchTo(cachedTrailRenderer, on);
}

}  // namespace adeda
