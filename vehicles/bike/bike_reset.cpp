// The motorbike's resets and collisions.
#include "core/debug/crash_logger.h"
#include "core/level_manager.h"
#include "core/screen_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr float kResetCooldown = 1;  // s
constexpr Vec3 kResetLift{0.5f, 1.6f, 0.5f};
// Pressing reset again and again tries ever stronger means.
constexpr int kRepeatThatRights = 3;
constexpr int kRepeatThatReturnsToStart = 4;

constexpr float kCrashSpeed = 10;  // m/s

int telemetryMode() {
    return Screen_Manager::currentlyStunt ? 0 : 1;
}

}  // namespace

// The first call does a full reset; calls made while the cooldown still runs are left to
// answerRepeatedReset. That check must come before the cooldown is set below, or each reset would
// count as a repeat.
void BikeControl::resetVehicle(bool toStart) {
    // A rescue moves the bike far, so the camera must start again behind it rather than fly after it.
    if (toStart && myController && myController->isPlayerCar()) CamSmoothFollow::setNewTargetFlag();
    if (answerRepeatedReset()) return;
    SceneObject& bike = object();
    CrashLogger::registerRestore(telemetryMode(), bike.position(), bike.forward(), bike.up(), false);
    carResetCooldown = kResetCooldown;
    // Only the heading survives, so the bike stands upright facing the way it did.
    bike.setLocalEulerAngles({0, bike.localEulerAngles().y, 0});
    toStart ? moveToRestorePoint() : bike.setPosition(bike.position() + kResetLift);
    stopDead();
}

// Returns true when the repeat has been dealt with. After a full reset, repeats 1 and 2 only renew
// the cooldown, 3 rights the bike on the spot, 4 also returns it to startPos, and from 5 on each
// does a full reset again. The count starts over once the cooldown has run out.
bool BikeControl::answerRepeatedReset() {
    if (carResetCooldown <= 0) {
        cooldownCount = 0;
        return false;
    }
    carResetCooldown = kResetCooldown;
    if (++cooldownCount > kRepeatThatReturnsToStart) return false;
    if (cooldownCount == kRepeatThatReturnsToStart) {
        object().setPosition(startPos);
        if (myController && myController->isPlayerCar()) CamSmoothFollow::setNewTargetFlag();
    }
    if (cooldownCount >= kRepeatThatRights) {
        // Unlike a full reset, this drops the heading too.
        object().setLocalRotation(kNoRotation);
        stopDead();
    }
    return true;
}

// The search comes first because lastRestorePoint is read on its success. With neither a point nor
// a controller the bike stays where it is, though it is still righted and stopped.
void BikeControl::moveToRestorePoint() {
    if (LevelManager::getNearestRestorePoint(object().position())) {
        object().setPosition(LevelManager::lastRestorePoint);
    } else if (myController) {
        object().setPosition(myController->startPosition());
    } else {
        log::error("Bike: Nowhere to restore!");
    }
}

void BikeControl::stopDead() {
    if (!body_) return;
    body_->setVelocity(kZero);
    body_->setAngularVelocity(kZero);
}

void BikeControl::onContactBegin(const Collision& collision) {
    hitNotice.heard(myController, collision);
    const ContactPoint& contact = collision.contacts.front();
    const bool byWheel =
        contact.thisCollider.as<WheelCollider>() || contact.otherCollider.as<WheelCollider>();
    const float hitSpeed = length(collision.relativeVelocity);
    // Wheel contacts are left out of the log however hard they are, judged by the first contact
    // alone. The sound below has no such limits.
    if (!byWheel && hitSpeed > kCrashSpeed) {
        CrashLogger::registerCrash(telemetryMode(), contact.point, collision.relativeVelocity, hitSpeed);
    }
    if (bikeSounds.lowCrash) bikeSounds.lowCrash->play();
}

}  // namespace adeda
