/*
 * Keeps what is known about two neighbouring shapes from step to step. A solid pair owns a Bullet
 * manifold, whose points are first moved along with the bodies and then joined by newly found
 * ones; a pair with a trigger has no manifold and only learns whether the shapes overlap. The pair
 * lives in the lists of both shapes, so it must be entered in and taken out of the two together.
 */
#include "engine/physics/simulation/pair.h"

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/narrow_phase.h"

namespace adeda::physics {
namespace {

const btRigidBody* proxyOf(const Shape& shape) {
    // Shapes without a body share this one massless body, which Bullet treats as immovable.
    static btRigidBody staticWorld(0, nullptr, nullptr);
    return shape.body ? &shape.body->proxy : &staticWorld;
}

/// What a shape's contact points are measured from.
btTransform frameOf(const Shape& shape) {
    return shape.body ? toBullet(shape.body->worldCentre, shape.body->rotation) : shape.pose;
}

Vec3 velocityOf(const Shape& shape) {
    return shape.body ? shape.body->velocity() : kZero;
}

void addPoint(Pair& pair, const Separation& contact) {
    const btVector3 onB = toBullet(contact.point);
    const btVector3 onA = toBullet(contact.point + contact.normal * contact.distance);
    // Local points are stored in the same frames that `refreshPoints` passes in later. If the two
    // differed, resting contacts would seem to drift.
    btManifoldPoint point(frameOf(pair.a).invXform(onA), frameOf(pair.b).invXform(onB),
                          toBullet(contact.normal), contact.distance);
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = onB;
    point.m_combinedFriction = pair.a.collider.friction * pair.b.collider.friction;
    point.m_combinedRestitution = std::max(pair.a.collider.bounce, pair.b.collider.bounce);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): points are found for solid pairs only
    btPersistentManifold& manifold = *pair.manifold;
    const int known = manifold.getCacheEntry(point);
    if (known >= 0) {
        // Replacing a known point keeps the impulse that Bullet has gathered for it, which lets
        // the solver start from the last result.
        manifold.replaceContactPoint(point, known);
    } else {
        manifold.addManifoldPoint(point);
    }
}

}  // namespace

Pair::Pair(Shape& a, Shape& b) : a(a), b(b) {
    if (a.isTrigger() || b.isTrigger()) return;
    manifold.emplace(proxyOf(a), proxyOf(b), 0, kContactGap, kContactGap);
}

Pair& Pair::between(Shape& a, Shape& b) {
    const Shape& lonelier = a.pairs.size() < b.pairs.size() ? a : b;
    for (const auto& pair : lonelier.pairs) {
        // Both tests are needed, since `other` returns the pair's `a` for any shape that isn't
        // `a`. Asked about `a`, a pair of `b` and some third shape also answers `b`.
        if (&pair->other(a) == &b && &pair->other(b) == &a) return *pair;
    }
    b.pairs.push_back(a.pairs.emplace_back(std::make_shared<Pair>(a, b)));
    return *a.pairs.back();
}

void Pair::dissolve() {
    const auto isThis = [self = this](const std::shared_ptr<Pair>& pair) { return pair.get() == self; };
    // The last erasure may destroy this pair. The shape pointers and `self` are copied beforehand,
    // so no member is read after that.
    for (Shape* shape : {&a, &b}) std::erase_if(shape->pairs, isThis);
}

void Pair::refreshPoints() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): called for solid pairs only
    manifold->refreshContactPoints(frameOf(a), frameOf(b));
}

void Pair::findPoints() {
    findContacts(a, b, [this](const Separation& contact) { addPoint(*this, contact); });
}

void Pair::update() {
    if (!manifold) {
        touching = overlapped(a, b);
        return;
    }
    // Old points have to move first, so that new ones are matched against where they are now.
    refreshPoints();
    findPoints();
    touching = manifold->getNumContacts() > 0;
}

Collision Pair::collision() const {
    Collision collision{b.collider, b.body ? &b.body->owner : nullptr, velocityOf(b) - velocityOf(a)};
    float deepest = INFINITY;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold->getContactPoint(i);
        collision.contacts.push_back({fromBullet(point.m_positionWorldOnB),
                                      fromBullet(point.m_normalWorldOnB), a.collider, b.collider});
        // Keeps the deepest contact in front: distances of -0.01, -0.03 and -0.02 leave the second
        // one there. `Reports` reads the front contact, so the pair must have at least one.
        if (point.getDistance() < deepest) {
            deepest = point.getDistance();
            std::swap(collision.contacts.front(), collision.contacts.back());
        }
    }
    return collision;
}

}  // namespace adeda::physics
