// On a mission the bot goes where the dots on the road lead, and straight at the target once that is close.
#include "engine/physics/rigidbody.h"
#include "missions/mission_handler.h"
#include "missions/mission_target.h"
#include "races/navigation/player_gps_handler.h"
#include "tools/playtest/bot.h"
#include "ui/screens/moo_mission_start.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr float kSightRange = 25;     // m
constexpr float kTurningSpeed = 9;    // m/s, for a U-turn
constexpr float kFastest = 38;        // m/s
constexpr float kFullLockAngle = 22;  // degrees off course

/// That far along the route from where the vehicle is.
Vec3 pointAhead(const std::vector<Vec3>& corners, Vec3 from, float metres) {
    for (std::size_t next = 1; next < corners.size(); ++next) {
        const float leg = distance(from, corners[next]);
        if (leg >= metres) return moveTowards(from, corners[next], metres);
        metres -= leg;
        from = corners[next];
    }
    return from;
}

}  // namespace

void Bot::driveMission(const MissionHandler& mission) {
    if (Moo_MissionStart::doingIntro || !PlayerGPSHandler::self) return letGo();
    driving_ = true;
    me_.speed = car_->getForwardSpeed();
    const SceneObject& me = car_->object();
    const std::vector<Vec3>& route = PlayerGPSHandler::self->StoredPath.corners;
    const auto angleTo = [&](Vec3 point) {
        return signedAngle(flattened(me.forward()), flattened(point - me.position()), kUp);
    };

    Vec3 target = mission.playerTarget->object().position();
    const float range = distance(me.position(), target);
    const Handle<Motorcycle_Controller> prey = mission.playerTarget->_targetController;
    if (prey) target += prey->body->velocity() * std::min(range / kFastest, 0.5f);
    const auto wayAt = [&](float metres) {
        return range < kSightRange || route.size() < 2 ? target : pointAhead(route, me.position(), metres);
    };

    const float offCourse = angleTo(wayAt(8 + 0.4f * me_.speed));
    const float bend = std::max(std::abs(offCourse), std::abs(angleTo(wayAt(10 + 1.3f * me_.speed))));
    const bool tooFast = me_.speed > lerp(kFastest, kTurningSpeed, bend / 50);
    steer(clamp(offCourse / kFullLockAngle, -1, 1));
    holdBrake(tooFast);
    resetIfStuck();
}

}  // namespace adeda
