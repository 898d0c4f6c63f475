/*
 * Declares one projectile class for both missile and shell, with isCannon choosing the behaviour.
 */
#pragma once

#include "engine/physics/contacts.h"
#include "vehicles/weapons/weapon.h"

namespace adeda {

/// A homing missile or a cannon shell. Whichever car it touches, its target takes the hit.
class Missile : public Weapon, public TriggerListener {
public:
    // Passed through in this order, until resetPoolable() goes back to ready. `exploding` lasts
    // only while asplode() deals the hit.
    enum class stateType { ready, flying, exploding, finished };

    bool isCannon = false;
    bool isDummy = true;  ///< inert
    stateType _currentState = stateType::ready;

    void resetPoolable() override;
    void startUp() override;
    void deploy(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy) override;
    void launch(Handle<Motorcycle_Controller> inTarget, Handle<Motorcycle_Controller> inLaunchedBy);
    // `ignoreTarget` skips the hit; the projectile returns to the pool either way.
    void asplode(bool ignoreTarget);
    void removeThreat();

    void storedFields(Fields& f) override { f(isCannon); }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    void home(float flightTime);
    void hitTarget();

    // Kept as a double so that the flight time is subtracted at full precision before it is
    // narrowed to float.
    double _startTime = 0;
    Handle<Motorcycle_Controller> _launchedBy;
    Handle<Motorcycle_Controller> _currentTarget;
};

}  // namespace adeda
