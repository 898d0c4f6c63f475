#pragma once

#include <cstdint>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/contacts.h"
#include "engine/physics/simulation/shape.h"

namespace adeda::physics {

/// Two shapes whose bounds meet. Both hold it in their `pairs`.
struct Pair {
    Pair(Shape& a, Shape& b);
    /// The one that they have, or a new one.
    static Pair& between(Shape& a, Shape& b);
    /// Takes it out of both shapes, which ends its life.
    void dissolve();

    Shape& other(const Shape& one) const { return &one == &a ? b : a; }
    bool isSolid() const { return manifold.has_value(); }
    /// Finds out whether, and where, they touch.
    void update();
    /// Moves the known contact points with their bodies, and forgets those that have come apart.
    void refreshPoints();
    /// Adds those where they touch now.
    void findPoints();
    /// As `a` feels it.
    Collision collision() const;

    Shape& a;
    Shape& b;
    std::optional<btPersistentManifold> manifold;  ///< none when either is a trigger
    bool touching = false;
    std::uint64_t updatedInStep = 0;
    std::uint64_t solvedInStep = 0;
};

}  // namespace adeda::physics
