#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/simulation/body.h"

namespace adeda::physics {

/// Hands the contacts and joints of the moving bodies to Bullet's solver. Bodies without either never see it.
class ContactSolver {
public:
    ContactSolver();
    void solve(std::span<Body* const> moving, std::uint64_t step);

private:
    void gatherContacts(Body& body, std::uint64_t step);
    void gatherJoints(Body& body);
    void involve(Body* body);
    void runBullet();

    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo settings_;
    std::vector<Body*> bodies_;
    std::vector<btPersistentManifold*> manifolds_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
};

}  // namespace adeda::physics
