#include "vehicles/bike/bike_animation.h"

#include "core/game_manager.h"
#include "core/state_manager.h"
#include "engine/animation/ragdoll.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/cameras/camera_switch.h"

namespace adeda {

ADEDA_COMPONENT(BikeAnimation);

namespace {

constexpr float kCrashSpeed = 50;     // km/h
constexpr float kLeaningSpeed = 50;   // km/h
constexpr float kFootUpSpeed = 3;     // km/h at which the left foot starts to lift,
constexpr float kFootHomeSpeed = 30;  // and at which it is on its rest
constexpr float kProbeLength = 1;     // m
constexpr Vec3 kAirborneProbe{0, -0.25f, 1};
constexpr float kAirGrace = 2, kEaseRate = 10;  // the grace runs down at this rate, so lasts 0.2 s

}  // namespace

void BikeAnimation::onFirstFrame() {
    if (!myBike || !player) return;
    BikeScript = myBike->get<BikeControl>();
    animator = player->get<Animator>();
    smr = object().getInChildren<SkinnedMeshRenderer>();
    myPosition = player->localPosition();
    myRotation = player->localRotation();
    if (animator) animator->setBool("grounded", grounded);
    // The rider starts seated: let loose while a menu holds the world, he would slide off the bike.
    DisableRagdoll(false);
}

void BikeAnimation::DisableRagdoll(bool active) {
    if (playerRoot) ragdoll::setLoose(*playerRoot, active);
}

void BikeAnimation::onFrame() {
    if (!BikeScript || !animator) {
        // Thrown clear of a bike that has since been taken away, he would lie there for ever.
        if (timer > 0) destroy(player);
        return;
    }
    if (CameraSwitch::Instance && smr) {
        // Only a camera in the seat of this rider's own bike looks out of his helmet; an intro shot of the
        // interior view looks on from outside.
        const Handle<SceneObject> seat = CameraSwitch::Instance->seat();
        const bool isViewedFromWithin =
            seat && seat == BikeScript->dashTarget && !GameManager::playerInGarage();
        smr->setEnabled(!isViewedFromWithin);
    }
    if (!StateManager::shouldThingsTick()) return;
    const bool mayFall = BikeControl::Instance && BikeControl::Instance->FallOnCrash;
    if (!mayFall || !watchForCrash()) ride();
    if (animator->enabled()) feedAnimator();
}

/// True while he has to stay off.
bool BikeAnimation::watchForCrash() {
    timer = moveTowards(timer, 0, time::delta());
    if (eventPoint && BikeScript->speed > kCrashSpeed) {
        const Vec3 direction = eventPoint->directionToWorld(BikeScript->grounded ? kForward : kAirborneProbe);
        if (physics::raycast(eventPoint->position(), normalized(direction), kProbeLength)) fallOff();
    }
    return timer > 0;
}

void BikeAnimation::fallOff() {
    const bool wasSeated = static_cast<bool>(player->parent());
    if (wasSeated) {
        if (crashSound) crashSound->play();
        player->setParent(nullptr);
    }
    DisableRagdoll(true);
    const Handle<Rigidbody> bike = myBike->get<Rigidbody>();
    if (wasSeated && bike && playerRoot) ragdoll::launch(*playerRoot, bike->velocity());
    animator->setEnabled(false);
    BikeScript->crash = true;
    timer = RestTime;
}

void BikeAnimation::ride() {
    BikeScript->crash = false;
    if (animator->enabled() && player->parent() == myBike) return;
    animator->setEnabled(true);
    DisableRagdoll(false);
    player->setParent(myBike);
    player->setLocalPose(myPosition, myRotation);
}

void BikeAnimation::feedAnimator() {
    const float ease = time::delta() * kEaseRate;
    steer = BikeScript->speed > kLeaningSpeed && grounded ? BikeScript->steer2 : moveTowards(steer, 0, ease);
    groundedTime = BikeScript->grounded ? kAirGrace : moveTowards(groundedTime, 0, ease);
    grounded = groundedTime > 0;
    speed = BikeScript->currentGear < 1 ? -BikeScript->speed : BikeScript->speed;
    if (GameManager::playerInGarage()) {
        steer = speed = 0;
        grounded = true;
    }
    animator->setFloat("speed", speed);
    animator->setFloat("right", steer);
    animator->setBool("grounded", grounded);
}

void BikeAnimation::onAnimatorGoals(Animator& figure) {
    using Goal = Animator::Goal;
    if (!BikeScript) return;
    if (peddles) peddles->rotateLocal({BikeScript->speed * time::delta() * pedalSpeed, 0, 0});
    if (!ikActive) return;

    const auto hold = [&figure](Goal goal, Handle<SceneObject> target, float weight) {
        figure.setGoalWeights(goal, weight, weight);
        if (target) figure.setGoal(goal, target->position(), target->rotation());
    };
    hold(Goal::RightHand, rightHandObj, 1);
    if (speed <= -1) return;  // backing up, he paddles with his feet and looks over his shoulder
    hold(Goal::LeftHand, leftHandObj, 1);
    hold(Goal::RightFoot, rightFootObj, 1);
    if (BikeScript->speed > kFootUpSpeed) hold(Goal::LeftFoot, leftFootObj, speed / kFootHomeSpeed);
}

}  // namespace adeda
