/*
 * Queues trigger and contact events and later hands them to the listeners on the objects
 * concerned. Each trigger event is stored once per side, and a contact can be stored for one side
 * or mirrored for both. Colliders are held by handle and looked up again on delivery, since a
 * listener may have destroyed them by then.
 */
#include "engine/physics/simulation/reports.h"

#include "engine/physics/rigidbody.h"

namespace adeda::physics {
namespace {

template <class Listener, class Call>
void callListeners(const Collider& collider, Call&& call) {
    SceneObject& object = collider.object();
    const Handle<Rigidbody> body = collider.body();
    object.forEach<Listener>(call);
    // A body often sits on the collider's own object, whose listeners must not be called twice.
    if (body && &body->object() != &object) body->object().forEach<Listener>(call);
}

Collision asTheOtherFeelsIt(Collision collision) {
    // Has to be read before the loop below swaps the colliders. The collision needs at least one
    // contact.
    collision.collider = collision.contacts.front().thisCollider;
    collision.body = collision.collider->body();
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint& contact : collision.contacts) {
        contact.normal = -contact.normal;
        std::swap(contact.thisCollider, contact.otherCollider);
    }
    return collision;
}

}  // namespace

void Reports::addTrigger(Collider& a, Collider& b, bool entered) {
    triggers_.push_back({a, b, entered});
    triggers_.push_back({b, a, entered});
}

void Reports::addContact(Collision collision, bool began) {
    contacts_.push_back({std::move(collision), began});
}

void Reports::addContactForBoth(Collision collision, bool began) {
    addContact(collision, began);
    addContact(asTheOtherFeelsIt(std::move(collision)), began);
}

bool Reports::hasContactListener(const Collider& collider) {
    bool found = false;
    callListeners<ContactListener>(collider, [&](ContactListener&) { found = true; });
    return found;
}

void Reports::deliver() {
    for (const TriggerReport& report : triggers_) {
        if (!report.receiver) continue;
        callListeners<TriggerListener>(*report.receiver, [&](TriggerListener& listener) {
            // Checked for each listener anew, because the one before it may have destroyed the
            // other collider.
            if (!report.other) return;
            report.entered ? listener.onTriggerEnter(*report.other) : listener.onTriggerExit(*report.other);
        });
    }
    triggers_.clear();

    for (const auto& entry : contacts_) {
        const Collision& collision = entry.collision;
        const bool began = entry.began;
        // The front contact names the receiver; `collision.collider` is what it touched.
        const Handle<Collider> receiver = collision.contacts.front().thisCollider;
        if (!receiver) continue;
        callListeners<ContactListener>(*receiver, [&](ContactListener& listener) {
            if (!collision.collider) return;
            began ? listener.onContactBegin(collision) : listener.onContactStay(collision);
        });
    }
    contacts_.clear();
}

}  // namespace adeda::physics
