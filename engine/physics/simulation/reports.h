#pragma once

#include <vector>

#include "engine/physics/contacts.h"

namespace adeda::physics {

/// Touches gathered during a step. They are delivered after it, when listeners may change anything.
class Reports {
public:
    void addTrigger(Collider& a, Collider& b, bool entered);
    /// For the owner of the collision's `thisCollider` alone.
    void addContact(Collision collision, bool began);
    void addContactForBoth(Collision collision, bool began);
    void deliver();

    static bool hasContactListener(const Collider& collider);

private:
    struct TriggerReport {
        Handle<Collider> receiver;
        Handle<Collider> other;
        bool entered = false;
    };
    struct ContactReport {
        Collision collision;
        bool began = false;
    };

    std::vector<TriggerReport> triggers_;
    std::vector<ContactReport> contacts_;
};

}  // namespace adeda::physics
