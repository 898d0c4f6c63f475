/*
 * Answers questions about the vehicle's motion, angles and standing in the race. The speeds all
 * start from velocity(), which gives zero without a body, so the functions built on it need no
 * check of their own. Roll and pitch come from the local Euler angles, folded into signed degrees.
 * The race questions have a fixed answer for a vehicle without a competitor.
 */
#include "engine/base/log.h"
#include "engine/carkit/car_audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "races/competitor/competitor.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/motorcycle_controller.h"
#include "vehicles/vehicle_manager.h"

namespace adeda {
namespace {

constexpr float kFullSpeed = 100;     // m/s
constexpr float kReversingSpeed = 4;  // m/s

float folded(float degrees) {
    // Turns 350 into -10 and leaves 180 as it is. levelOut needs the sign to know which way to
    // turn, and its thresholds need the short way round.
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

bool Motorcycle_Controller::isOnRoad() const {
    return gotCachedHit && cachedHit && cachedHit->object().hasTag("Road");
}

float Motorcycle_Controller::skidValue() const {
    if (!isGrounded()) return 0;
    if (_bikeControl) return _bikeControl->skidValue();
    return _vAudio ? _vAudio->skidRatio() : 0;
}

Vec3 Motorcycle_Controller::velocity() const {
    return body ? body->velocity() : kZero;
}

float Motorcycle_Controller::getForwardSpeed() const {
    return dot(velocity(), object().forward());
}

float Motorcycle_Controller::getVerticalSpeed() const {
    // Measured along the vehicle's own up, not the world's: for a car lying on its side this is a
    // sideways speed.
    return dot(velocity(), object().up());
}

float Motorcycle_Controller::speedPercentClamped() const {
    return clamp(getForwardSpeed() / kFullSpeed, -1, 1);
}

float Motorcycle_Controller::verticalSpeedPercentClampedAbs() const {
    // The sign is kept, so motion towards the vehicle's underside is negative. twoSpeedClamped
    // takes the absolute value only after adding the forward share.
    return clamp(getVerticalSpeed() / kFullSpeed, -1, 1);
}

// In the air the speed is not scaled, so that any real motion gives the wings their full say.
float Motorcycle_Controller::twoSpeedClamped() const {
    // In the air 1 m/s is already enough for the full 1. On the ground 30 m/s forward and 10 m/s
    // upward give 0.3 + 0.1 = 0.4.
    if (isAllUnGrounded()) return clamp01(std::abs(getForwardSpeed() + getVerticalSpeed()));
    return clamp01(std::abs(speedPercentClamped() + verticalSpeedPercentClampedAbs()));
}

bool Motorcycle_Controller::isReversing() const {
    // Rolling back at up to 4 m/s does not count, nor does a vehicle lying on its roof.
    return isGrounded() && object().up().y > 0 && getForwardSpeed() < -kReversingSpeed;
}

float Motorcycle_Controller::getRollDegrees() const {
    return folded(object().localEulerAngles().z);
}

float Motorcycle_Controller::getPitchDegrees() const {
    return folded(object().localEulerAngles().x);
}

void Motorcycle_Controller::addRollDegrees(float degrees) {
    object().rotateLocal({0, 0, degrees});
}

void Motorcycle_Controller::setRollDegrees(float inDegrees) {
    // Turns by the difference: from -10 to 20 degrees is a turn of 30.
    addRollDegrees(inDegrees - getRollDegrees());
}

Vec3 Motorcycle_Controller::startPosition() const {
    log::info("returning position {}", name());
    return _startPosition;
}

bool Motorcycle_Controller::isCinematic() const {
    return competitor && competitor->doingCinematic();
}

bool Motorcycle_Controller::isFlashing() const {
    return competitor && competitor->isFlashing();
}

bool Motorcycle_Controller::isInTakedown() const {
    // Time effects alone are not enough, as they can have other causes than a takedown.
    return competitor && competitor->doingTimeeffects() && competitor->wasTakedown;
}

bool Motorcycle_Controller::nearPlayer() const {
    // A vehicle without a competitor counts as near.
    return !competitor || competitor->nearPlayer;
}

bool Motorcycle_Controller::isGoodTeam() const {
    return VehicleManager::selectedVehicle() % 2 == 0;
}

}  // namespace adeda
