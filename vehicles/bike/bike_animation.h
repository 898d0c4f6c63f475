#pragma once

#include "engine/animation/animator.h"

namespace adeda {

class AudioSource;
class BikeControl;
class SkinnedMeshRenderer;

/// A motorbike's rider: leans with the bike, holds on to it, and comes off in a crash.
/// It sits on the rider's figure, beside the animator.
class BikeAnimation : public Component, public GoalListener {
public:
    Handle<SceneObject> myBike;
    Handle<SceneObject> player;      ///< the figure
    Handle<SceneObject> playerRoot;  ///< the ragdoll's bodies and colliders are at or below it
    Handle<SceneObject> eventPoint;  ///< the crash probe looks along its forward axis
    Handle<AudioSource> crashSound;
    float RestTime = 5;  ///< s off the bike after a crash

    bool ikActive = false;
    Handle<SceneObject> rightHandObj;
    Handle<SceneObject> leftHandObj;
    Handle<SceneObject> rightFootObj;
    Handle<SceneObject> leftFootObj;
    Handle<SceneObject> peddles;
    float pedalSpeed = 10;

    /// Despite its name, true lets the ragdoll loose.
    void DisableRagdoll(bool active);

    void storedFields(Fields& f) override {
        f(myBike, player, playerRoot, eventPoint, crashSound, RestTime);
        f(ikActive, rightHandObj, leftHandObj, rightFootObj, leftFootObj, peddles, pedalSpeed);
    }
    void onFirstFrame() override;
    void onFrame() override;
    void onAnimatorGoals(Animator& figure) override;

private:
    bool watchForCrash();
    void fallOff();
    void ride();
    void feedAnimator();

    Handle<Animator> animator;
    Handle<BikeControl> BikeScript;
    Handle<SkinnedMeshRenderer> smr;
    Vec3 myPosition;  ///< on the bike
    Quat myRotation;
    float timer = 0;  ///< s of rest left

    // What the animator is fed.
    float steer = 0;
    float speed = 0;  ///< km/h
    bool grounded = true;
    float groundedTime = 0;
};

}  // namespace adeda
