/*
 * Slides a wall along with the player's vehicle: the physics step finds the vehicle and decides
 * whether it is near, and each frame then moves the wall.
 */
#include "world/pads/side_portal.h"

#include "core/game_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {

ADEDA_COMPONENT(SidePortal);

namespace {

constexpr float kReach = 50;  // m

}  // namespace

void SidePortal::onPhysicsStep() {
    const Handle<Motorcycle_Controller> player = Motorcycle_Controller::playerCar();
    if (!GameManager::Instance || !player) return;
    pt = player->object();
    const Vec3 gap = glm::abs(pt->position() - object().position());
    // Only the distance across the wall counts; with matchX, a vehicle 30 m away in x is followed
    // however far off it is in z.
    doUpdate = (matchX && gap.x < kReach) || (matchZ && gap.z < kReach);
}

void SidePortal::onFrame() {
    if (!doUpdate || !pt) return;
    const Vec3 followed = pt->position() + offsetVector;
    const Vec3 wall = object().position();
    object().setPosition(
        {matchZ ? followed.x : wall.x, matchY ? followed.y : wall.y, matchX ? followed.z : wall.z});
}

}  // namespace adeda
