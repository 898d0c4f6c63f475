// Mix-ins for components that want to hear of touches. Calls come at the end of a physics step and reach the
// collider's object and its body's object, disabled components included. A collider that is switched off or
// destroyed parts from the others without a call.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace adeda {

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< away from the other collider
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

struct Collision {
    Handle<Collider> collider;  ///< the other one
    Handle<Rigidbody> body;     ///< the other one's; null for the static world
    /// The other's velocity minus ours. Its dot product with a normal is the closing speed.
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;  ///< deepest first; never empty
};

/// A contact is reported before the simulation answers it: velocities are still those of the approach, and
/// what a listener sets loose gives way. A wheel is reported to what it rolls on, but not to its own vehicle.
class ContactListener {
public:
    virtual void onContactBegin(const Collision&) {}
    /// In each later step, unless both sides sleep.
    virtual void onContactStay(const Collision&) {}

protected:
    ~ContactListener() = default;
};

/// Both sides hear of it when a trigger meets any other collider, as long as one of the two has a body.
class TriggerListener {
public:
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace adeda
