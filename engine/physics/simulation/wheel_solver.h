#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/curve_tyre.h"

namespace adeda::physics {

class World;

/// Carries a body on its wheels: a ray for each, then a few rounds of implicit impulses for the springs, the
/// bump stops and the tyres. Explicit forces would need eight sub-steps to be as steady.
class WheelSolver {
public:
    explicit WheelSolver(World& world) : world_(world) {}
    void solve(Body& body);

private:
    /// A direction in which a wheel pushes its body, and how much it has so far in this step.
    struct Push {
        Vec3 point;
        Vec3 direction;
        float groundSpeed = 0;
        float mass = 0;
        float impulse = 0;

        float speed(const Body& body) const {
            return dot(body.pointVelocity(point), direction) - groundSpeed;
        }
        TyreAxis unpushed(const Body& body) const { return {speed(body) - impulse / mass, mass}; }
        void set(Body& body, float total);
    };

    struct Contact {
        WheelCollider* wheel;
        const Shape* ground;
        CurveTyre curveTyre;
        float compression = 0;  ///< m from full droop; negative while the ground is still coming up
        float stopGap = 0;      ///< m left before the bump stop
        Push normal, forward, sideways;

        bool touches() const { return compression >= 0; }
    };

    void findContacts(Body& body);
    std::optional<Contact> findContact(Body& body, WheelCollider& wheel,
                                       std::span<Shape* const> nearby) const;
    static CurveTyre curveTyreOf(const WheelCollider& wheel);
    static void carry(Body& body, Contact& contact);
    static void grip(Body& body, Contact& contact);
    void recordContact(Body& body, const Contact& contact);
    static void recordFlight(WheelCollider& wheel);

    World& world_;
    std::vector<Contact> contacts_;
};

}  // namespace adeda::physics
