/*
 * Takes a dropped hazard from launch to removal. launch() makes it live and lays it on the road
 * behind the car that dropped it; it then waits in the placed state until a race car sets it off
 * or its lifetime runs out. Both ends go through removeThreat(), which returns it to the pool.
 * isDummy and _currentState together decide whether a frame or a touch has any effect.
 */
#include "world/stopper.h"

#include "core/pool_manager.h"
#include "core/sound/sound_handler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "races/competitor/competitor.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(Stopper);

namespace {

constexpr float kLifetime = 244;      // s
constexpr float kArmingTime = 0.24f;  // s, so that a slick spares the car that drops it
constexpr float kRayHeight = 10;      // m
// Seconds for the player; opponents get off with half.
constexpr float kSkidTime = 4.444f;
constexpr float kSpinOutTime = 1.4f;

}  // namespace

void Stopper::resetPoolable() {
    isDummy = true;
    initialised = true;
    _startTime = 0;
    _currentState = stateType::ready;
    _launchedBy = _currentTarget = nullptr;
    // Undoes settleOnRoad(), which makes a stop sign's collider solid; a pooled one would
    // otherwise keep that from its last use.
    get<Collider>()->setTrigger(true);
}

void Stopper::deploy(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy) {
    launch(inTarget, inLaunchedBy);
}

void Stopper::launch(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy) {
    // Must come before the fields below are set, because the reset makes the hazard inert and
    // clears both cars.
    if (!initialised) resetPoolable();
    object().setActive(true);
    _currentTarget = inTarget;
    _launchedBy = inLaunchedBy;
    isDummy = false;
    _currentState = stateType::placed;
    _startTime = time::now();
    object().setParent(nullptr);

    // Without a launcher the hazard is live but stays where it is, with no settling on the road.
    if (!inLaunchedBy) return;
    if (const auto dropper = inLaunchedBy->competitor; dropper && dropper->weapon_spawn_point_rear) {
        object().setPosition(dropper->weapon_spawn_point_rear->position() + kUp);
    }
    settleOnRoad(inLaunchedBy->object());
}

void Stopper::settleOnRoad(const SceneObject& launcher) {
    // The ray starts 10 m above the hazard, so a road surface somewhat higher than the drop point
    // is found as well. If nothing is hit, the position stays as it was.
    const auto hit = physics::raycast(object().position() + kUp * kRayHeight, -kUp, INFINITY, placementMask);
    if (hit) object().setPosition(hit->point);
    if (!isOilSlick) {
        // A stop sign stands upright and takes only the launcher's heading, while a slick lies
        // along the slope of the ground it hit.
        object().setEulerAngles({0, launcher.eulerAngles().y, 0});
        get<Collider>()->setTrigger(false);
    } else if (hit) {
        object().setRotation(lookRotation(hit->normal, launcher.forward()));
    }
}

void Stopper::onFrame() {
    // Age is counted from launch(), and the strict order of tests leaves inert or spent hazards
    // alone.
    if (isDummy || _currentState != stateType::placed || time::now() - _startTime <= kLifetime) return;
    Puff::makePuff(object().position(), false);
    removeThreat();
}

void Stopper::onTriggerEnter(Collider& other) {
    if (isDummy || _currentState != stateType::placed) return;
    const auto vehicle = vehicleOf(other);
    if (!vehicle || !vehicle->competitor) return;
    _currentTarget = vehicle;
    // An early touch does not use the slick up: it stays placed and can still catch a car that
    // enters later.
    if (isOilSlick && time::now() < _startTime + kArmingTime) return;
    payload();
    // Closes the hazard to further touches before it is handed back to the pool.
    _currentState = stateType::finished;
    removeThreat();
}

// Applies the effect to the car recorded in _currentTarget, so onTriggerEnter() has to store the
// toucher there first.
void Stopper::payload() {
    if (!_currentTarget || !_currentTarget->competitor) return;
    Competitor& victim = *_currentTarget->competitor;
    const bool isPlayer = !_currentTarget->isAI;
    if (isOilSlick) {
        // The player skids for 4.444 s and has a spin-out time of 1.4 s; a computer driver gets
        // 2.222 s and 0.7 s.
        const float share = isPlayer ? 1 : 0.5f;
        victim.setWeaponSkidTime(kSkidTime * share);
        victim.setWeaponSpinoutTime(kSpinOutTime * share);
    } else {
        victim.reduceVelocity();
    }
    using enum SoundHandler::Sounds;
    if (isNearPlayer())
        victim.playWeaponSound(SoundHandler::randomClip(isOilSlick ? weap_oil : weap_stopsign));
    Puff::makePuffWide(victim.object().position(), victim.object().forward());
    if (isPlayer && CamSmoothFollow::self) CamSmoothFollow::self->dropFOV();
}

void Stopper::removeThreat() {
    PoolManager::unMake(object());
}

}  // namespace adeda
