#pragma once

#include "engine/scene/component.h"

namespace adeda {

class AudioSource;
class LensFlare;
class Motorcycle_Controller;
class Renderer;
class Rigidbody;

/// A body part of the player's vehicle that drops off in a crash and comes back with a restore. One that has
/// a lens flare below it is a brake light too. It sits at most three levels below the hub.
class MonitorJoint : public Component {
public:
    enum class JointState { STATE_INIT, STATE_NORMAL, STATE_BROKEN };

    JointState myState = JointState::STATE_INIT;
    Handle<Motorcycle_Controller> myController;

    void breakSequence();
    void restoreSelf();

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    Handle<Motorcycle_Controller> findVehicle() const;
    void dropGarageTrim();
    void updateAttached();
    void updateBroken();

    bool startSet = false;
    Vec3 startPos;
    Vec3 startRot;
    Handle<SceneObject> startParent;

    Handle<Renderer> _renderer;
    Handle<Rigidbody> _body;
    Handle<AudioSource> smashSound;
    Handle<LensFlare> myFlare;
    float initialIntensity = 0;
    float vanishTimer = 0;  ///< s
};

}  // namespace adeda
