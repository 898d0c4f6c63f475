/*
 * Flies a pooled projectile, either a missile that steers towards its target or a shell that is
 * aimed once. launch() arms it, onFrame() drives it, and a trigger contact or the end of its
 * lifetime leads to asplode(), which hands it back to the pool. isDummy and _currentState gate
 * these steps, so an inert one neither moves nor hits.
 */
#include "vehicles/weapons/missile.h"

#include "core/pool_manager.h"
#include "core/sound/sound_handler.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "races/competitor/competitor.h"
#include "vehicles/effects/puff.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(Missile);

namespace {

constexpr float kLifetime = 4.444f;  // s
constexpr float kSpinOut = 1.4f;     // s

constexpr float kIgnitionTime = 0.1f;  // s for which it only keeps pace with its launcher
constexpr float kHomingDelay = 0.5f;   // s
constexpr float kHomingRate = 3.4f;    // per second
constexpr float kMissileSpeed = 44;    // m/s

constexpr float kBarrelTime = 0.2f;  // s
constexpr float kShellSpeed = 74;    // m/s
constexpr float kAimAbove = 2;       // m

}  // namespace

void Missile::resetPoolable() {
    isDummy = true;
    _startTime = 0;
    _currentState = stateType::ready;
    _launchedBy = _currentTarget = nullptr;
    get<Rigidbody>()->setKinematic(true);
    if (const auto trail = get<TrailRenderer>()) trail->setEnabled(false);
}

// One that is fired in the very frame it was taken is already under way.
void Missile::startUp() {
    // A reset in flight would make it inert again and drop its target and launcher.
    if (_currentState == stateType::ready) Weapon::startUp();
}

void Missile::deploy(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy) {
    launch(inTarget, inLaunchedBy);
}

void Missile::launch(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy) {
    // Has to come first: the reset clears the target, launcher, state and start time that are
    // filled in below.
    if (!initialised) resetPoolable();
    if (const auto renderer = get<MeshRenderer>()) renderer->setEnabled(true);
    Puff::makeManyPuffs(object().position(), false);

    _currentTarget = inTarget;
    _launchedBy = inLaunchedBy;
    isDummy = false;
    _currentState = stateType::flying;
    _startTime = time::now();

    // Detached so that the launcher no longer carries it along. The velocities are cleared because
    // a pooled body may still have those of its last flight.
    object().setParent(nullptr);
    const auto body = get<Rigidbody>();
    body->setKinematic(false);
    body->setVelocity(kZero);
    body->setAngularVelocity(kZero);
    if (const auto trail = get<TrailRenderer>()) trail->setEnabled(true);

    // A missile, or a shell without a target, leaves from where it is along its present heading.
    if (!isCannon || !inTarget) return;
    if (inLaunchedBy && inLaunchedBy->weapon_spawn_point) {
        object().setPosition(inLaunchedBy->weapon_spawn_point->position());
    }
    // Aimed after the move to the spawn point, since the direction depends on where the shell
    // starts.
    object().lookAt(inTarget->object().position() + kUp * kAimAbove);
}

void Missile::onFrame() {
    if (isDummy || _currentState != stateType::flying) return;
    const auto flightTime = static_cast<float>(time::now() - _startTime);
    if (!isCannon) {
        home(flightTime);
    } else if (flightTime < kBarrelTime) {
        // Driven for the first 0.2 s only, about 15 m at 74 m/s. After that the shell is left to
        // the physics.
        get<Rigidbody>()->setVelocity(object().forward() * kShellSpeed);
    }
    if (flightTime <= kLifetime) return;
    // Running out of time passes true, so the target takes no hit.
    asplode(true);
    Puff::makePuff(object().position(), false);
}

void Missile::home(float flightTime) {
    if (_currentTarget && flightTime > kHomingDelay) {
        const Quat onTarget = lookRotation(_currentTarget->object().position() - object().position());
        // At 60 frames a second each frame turns it by 3.4/60, about 6%, of the angle still to go,
        // so it curves in rather than snapping round.
        object().setRotation(slerp(object().rotation(), onTarget, time::delta() * kHomingRate));
    }
    // Without a launcher or its body there is no speed to match, and it flies at full speed at
    // once.
    const bool igniting = flightTime < kIgnitionTime && _launchedBy && _launchedBy->body;
    const auto body = get<Rigidbody>();
    body->setVelocity(object().forward() *
                      (igniting ? length(_launchedBy->body->velocity()) : kMissileSpeed));
    // The velocity is set anew each frame, so this lift of 1 m/s² doesn't build up from frame to
    // frame.
    body->addForce(kUp, ForceMode::Acceleration);
}

void Missile::onTriggerEnter(Collider& other) {
    // Without a target it passes through vehicles until its lifetime ends.
    if (isDummy || !_currentTarget) return;
    const auto vehicle = vehicleOf(other);
    if (vehicle && vehicle != _launchedBy) asplode(false);
}

void Missile::asplode(bool ignoreTarget) {
    // Set before the hit, so that any further contact or frame returns early and the target is hit
    // once per launch.
    isDummy = true;
    _currentState = stateType::exploding;
    if (!ignoreTarget && _currentTarget && _currentTarget->competitor) hitTarget();
    _currentState = stateType::finished;
    removeThreat();
}

void Missile::hitTarget() {
    Competitor& victim = *_currentTarget->competitor;
    victim.reduceVelocity();
    Puff::makePuffWide(victim.object().position(), victim.object().forward());
    victim.setWeaponSpinoutTime(kSpinOut);
    // Only the sound depends on the player being near; the slowdown and spinout apply anywhere.
    if (isNearPlayer()) victim.playWeaponSound(SoundHandler::randomClip(SoundHandler::Sounds::weap_cannon));
}

void Missile::removeThreat() {
    PoolManager::unMake(object());
}

}  // namespace adeda
