#pragma once

#include "engine/physics/contacts.h"
#include "world/c_object.h"

namespace adeda {

class AudioSource;

/// One end of a one-way jump through space. Any collider sets an entry off, and both ends must be dynamic.
/// An exit shows only as a flash when the player comes out of it.
class CPortal : public CObject, public TriggerListener {
public:
    enum class CollectableState { state_ready, state_regenerating, state_null };
    static constexpr float TARG_SCALE = 1.5f;
    static constexpr int rotation_enforce_frames = 10;

    // Of an entry.
    bool isStart = false;
    Handle<CPortal> target;
    Handle<AudioSource> mySource;

    // Of an exit; 0 switches each off.
    float boostTime = 1;
    float boostMultiplier = 1;
    float forcedExitSpeed = 0;  ///< m/s
    float minimum_forcedExitSpeed = 0;

    CollectableState state = CollectableState::state_ready;

    void hidePortal();
    /// Starts the exit's flash.
    void animate();

    void startUp() override;
    void Tick() override;
    void ResetObject() override;

    void storedFields(Fields& f) override {
        CObject::storedFields(f);
        f(isStart, target, mySource, boostTime, boostMultiplier, forcedExitSpeed, minimum_forcedExitSpeed);
    }
    void onTriggerEnter(Collider& other) override;

private:
    void receive(Motorcycle_Controller& vehicle);
    void applyHeading(Motorcycle_Controller& vehicle) const;
    void tickExit();

    double resetTime = 0;
    float outScale = 0;
    Vec3 cachedVelocity;
    Vec3 cachedAngle;
    bool reapply_heading_on_next_frame = false;
    int reapply_frames = -1;
};

}  // namespace adeda
