/*
 * Moves the player's vehicle from an entry to its target and holds it on course there. The entry's
 * trigger calls receive on the exit, which stores the heading and velocity, applies them and
 * starts the flash. Both ends use the same state field, but an entry re-arms by time and an exit
 * when its flash has grown.
 */
#include "world/pads/c_portal.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(CPortal);

namespace {

constexpr float kRest = 1;                   // s
constexpr float kFlashGrowthPerStep = 0.1f;  // of what is still missing
constexpr float kFlashEnd = 0.99f;

}  // namespace

void CPortal::startUp() {
    CObject::startUp();
    if (!isStart) hidePortal();
}

void CPortal::onTriggerEnter(Collider& other) {
    // It carries the player's vehicle, so only that one may use it.
    const Handle<Motorcycle_Controller> player = getCarParent(other.object());
    if (!isStart || state != CollectableState::state_ready || !target || !player || !player->body) return;
    state = CollectableState::state_regenerating;
    resetTime = time::now() + kRest;
    target->receive(*player);
    if (mySource) mySource->play();
}

void CPortal::receive(Motorcycle_Controller& vehicle) {
    // Read before applyHeading, which overwrites the velocity.
    const float entrySpeed = length(vehicle.body->velocity());
    // A nonzero forced speed wins; otherwise the minimum is a floor. With a minimum of 30,
    // entering at 20 leaves at 30, and entering at 40 leaves at 40.
    const float speed =
        forcedExitSpeed != 0 ? forcedExitSpeed : std::max(entrySpeed, minimum_forcedExitSpeed);
    cachedAngle = object().eulerAngles();
    cachedVelocity = object().forward() * speed;
    vehicle.object().setPosition(object().position());
    applyHeading(vehicle);

    animate();
    // The two values act only as switches here: either one at 0 means no boost.
    if (boostTime != 0 && boostMultiplier != 0) vehicle.useNos(false, false, false, false, true);
    reapply_heading_on_next_frame = true;
    reapply_frames = rotation_enforce_frames;
}

void CPortal::applyHeading(Motorcycle_Controller& vehicle) const {
    vehicle.object().setEulerAngles(cachedAngle);
    vehicle.body->setVelocity(cachedVelocity);
    vehicle.body->setAngularVelocity(kZero);
}

void CPortal::hidePortal() {
    outScale = 0;
    object().setLocalScale(kZero);
}

void CPortal::animate() {
    hidePortal();
    state = CollectableState::state_regenerating;
}

void CPortal::Tick() {
    CObject::Tick();
    if (state != CollectableState::state_regenerating) return;
    if (!isStart) return tickExit();
    if (time::now() <= resetTime) return;
    state = CollectableState::state_ready;
    showMesh(true, false);
}

void CPortal::tickExit() {
    // Counting from 10 down through 0 repeats the heading on 11 Ticks, against anything that turns
    // the vehicle after the jump. The flash lasts longer than that, so it doesn't cut the count
    // short.
    if (reapply_heading_on_next_frame || reapply_frames >= 0) {
        reapply_heading_on_next_frame = false;
        const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
        if (player && player->body) applyHeading(*player);
        if (reapply_frames >= 0) --reapply_frames;
    }
    outScale = lerp(outScale, TARG_SCALE, kFlashGrowthPerStep);
    object().setLocalScale(Vec3(outScale));
    // The lerp only creeps towards TARG_SCALE, so the flash ends just past 99% of it, 1.485, after
    // 44 Ticks.
    if (outScale <= TARG_SCALE * kFlashEnd) return;
    hidePortal();
    state = CollectableState::state_ready;
}

void CPortal::ResetObject() {
    CObject::ResetObject();
    state = CollectableState::state_ready;
    if (!isStart) hidePortal();
}

}  // namespace adeda
