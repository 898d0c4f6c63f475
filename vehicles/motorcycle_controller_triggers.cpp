/*
 * Turns the trigger volumes a vehicle passes through into changes of its motion or state.
 * onTriggerEnter chooses by tag and first deals with those that need no body: the levelling timer,
 * the gravity and loop counters, and water. The others go to followDirectedTrigger, which works on
 * the body and may read a direction from the trigger's forward axis and a strength from its name.
 * onTriggerExit takes back the counts and the player's water flag.
 */
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/cam_smooth_follow.h"
#include "vehicles/car_main.h"
#include "vehicles/motorcycle_controller.h"

namespace adeda {
namespace {

constexpr float kCannonShareForCars = 0.7488f;

/// A trigger's force or speed is its name.
std::optional<float> strengthOf(const SceneObject& trigger) {
    const std::optional<float> strength = text::parseFloat(trigger.name());
    if (!strength) log::warning("The {} {} is not named with a number", trigger.tag(), trigger.path());
    return strength;
}

}  // namespace

void Motorcycle_Controller::onTriggerEnter(Collider& other) {
    getSubParts();
    const SceneObject& trigger = other.object();
    if (trigger.hasTag("AirCorrectTrigger")) {
        // updateAirCorrection runs the timer down to -1, not 0, so this gives up to 5 s of
        // levelling, or less if the vehicle lands first.
        airCorrectTimer = 4;
    } else if (trigger.hasTag("GravityTrigger")) {
        // Counted, not flagged, because zones may overlap: leaving one of two still leaves a count
        // of 1.
        ++_gravityCount;
    } else if (trigger.hasTag("LoopTrigger")) {
        ++_hoopCount;
    } else if (trigger.hasTag("Water")) {
        fallIntoWater();
    } else if (body) {
        followDirectedTrigger(trigger);
    }
}

void Motorcycle_Controller::onTriggerExit(Collider& other) {
    const SceneObject& trigger = other.object();
    if (trigger.hasTag("Water") && isPlayerCar()) CamSmoothFollow::stuckInWater = false;
    // The floor at zero keeps an exit without a matching entry from spoiling the next count.
    if (trigger.hasTag("LoopTrigger")) _hoopCount = std::max(_hoopCount - 1, 0);
    if (trigger.hasTag("GravityTrigger")) _gravityCount = std::max(_gravityCount - 1, 0);
}

void Motorcycle_Controller::followDirectedTrigger(const SceneObject& trigger) {
    const Vec3 way = trigger.forward();
    const float speed = length(velocity());
    if (trigger.hasTag("FlyTriggerForward")) {
        if (const auto force = strengthOf(trigger)) body->addForce(way * *force);
    } else if (trigger.hasTag("MinVeloTrigger")) {
        airCorrectTimer = 1;
        // Only the direction changes: the vehicle leaves along the trigger at the speed it came
        // with.
        body->setVelocity(way * speed);
        body->setAngularVelocity(body->angularVelocity() * 0.99f);
    } else if (trigger.hasTag("NegateVeloTrigger")) {
        const float least = strengthOf(trigger).value_or(0);
        // Sends the vehicle back the way it came, at the named speed or faster. With a trigger
        // named 20, a car on level ground at 12 m/s returns at 20, and one at 30 returns at 30.
        // Without a number the least speed is 0 and the velocity is simply reversed.
        body->setVelocity(least > speed ? flattened(normalized(-velocity()) * least) : -velocity());
    } else if (trigger.hasTag("CannonTrigger")) {
        const auto muzzleSpeed = strengthOf(trigger);
        // A cannon without a number leaves the vehicle's motion alone.
        if (!muzzleSpeed) return;
        // With a CarMain instance present, a cannon named 100 fires at 74.88 m/s.
        body->setVelocity(way * *muzzleSpeed * (CarMain::Instance ? kCannonShareForCars : 1));
        body->setAngularVelocity(kZero);
    } else if (trigger.hasTag("RedirectTrigger")) {
        body->setVelocity(way * speed);
    }
}

void Motorcycle_Controller::fallIntoWater() {
    if (isPlayerCar()) CamSmoothFollow::stuckInWater = true;
    if (_carMain) _carMain->resetVehicle(true);
    if (_bikeControl) _bikeControl->resetVehicle(true);
}

}  // namespace adeda
