/*
 * Drops contacts of vehicles outside the team and those too soon after a used hit: one used at
 * 10.0 s blocks the rest up to and including 10.5 s.
 */
#include "vehicles/hit_notice.h"

#include "engine/scene/time.h"
#include "missions/mission_manager.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr double kNoticeInterval = 0.5;  // s

}  // namespace

void HitNotice::heard(Handle<Motorcycle_Controller> vehicle, const Collision& collision) {
    if (!vehicle || !vehicle->isInTeam || time::now() <= lastUsedHit + kNoticeInterval) return;
    if (MissionManager::notifyHit(vehicle, collision)) lastUsedHit = time::now();
}

}  // namespace adeda
