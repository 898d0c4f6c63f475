/*
 * Collects the contacts and joints of the moving bodies, together with the bodies at their other
 * ends, and has Bullet solve them as one group. The lists live for one call of solve, which hands
 * the results back through readProxy and then empties them. A flag on each body and a step number
 * on each pair keep them from being entered twice.
 */
#include "engine/physics/simulation/contact_solver.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/pair.h"

namespace adeda::physics {
namespace {

// Joint frames are measured from the object's origin, but the proxy's origin is the centre of
// mass.
btTransform frameOn(const Body& body, const Joint::Frame& frame) {
    return toBullet(frame.position - body.localCentre, frame.rotation);
}

}  // namespace

ContactSolver::ContactSolver() {
    settings_.m_timeStep = time::kPhysicsStep;
    // Overlaps are undone by moving the bodies, never by speeding them up.
    settings_.m_splitImpulse = true;
    // Bullet splits the impulse only for overlaps beyond this depth, so 0 takes in the shallow
    // ones too.
    settings_.m_splitImpulsePenetrationThreshold = 0;
    // Together with the slop below, an overlap of 15 mm counts as 10 mm, of which a step undoes 40
    // %, or 4 mm. The slop left over keeps resting contacts touching.
    settings_.m_erp2 = 0.4f;
    settings_.m_linearSlop = 0.005f;
    // Contacts that close at less than 2 m/s do not bounce, which lets piles come to rest.
    settings_.m_restitutionVelocityThreshold = 2;
}

void ContactSolver::solve(std::span<Body* const> moving, std::uint64_t step) {
    for (Body* body : moving) {
        gatherContacts(*body, step);
        gatherJoints(*body);
    }
    if (!bodies_.empty()) runBullet();
    for (Body* body : bodies_) {
        body->readProxy();
        body->inSolver = false;
    }
    bodies_.clear();
    manifolds_.clear();
    joints_.clear();
}

void ContactSolver::involve(Body* body) {
    if (!body || body->inSolver) return;
    body->inSolver = true;
    // The proxy is loaded from what refresh derives, so this order matters.
    body->refresh();
    body->loadProxy();
    bodies_.push_back(body);
}

void ContactSolver::gatherContacts(Body& body, std::uint64_t step) {
    for (const Shape* shape : body.shapes) {
        for (const auto& pair : shape->pairs) {
            if (!pair->isSolid() || !pair->touching || pair->solvedInStep == step) continue;
            // A pair of two moving bodies can be reached from either; the stamp lets it in once.
            pair->solvedInStep = step;
            involve(pair->a.body);
            involve(pair->b.body);
            pair->refreshPoints();  // either may have been put elsewhere since they were found
            // One that is walked along by small jumps loses its points at each, and would sink in.
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a solid pair has one
            btPersistentManifold& manifold = *pair->manifold;
            if (manifold.getNumContacts() == 0) pair->findPoints();
            manifolds_.push_back(&manifold);
        }
    }
}

void ContactSolver::gatherJoints(Body& body) {
    for (const Joint* joint : body.joints) {
        const Handle<Rigidbody> own = joint->get<Rigidbody>();
        if (!own || !joint->connectedBody) continue;
        Body& limb = Body::of(*own);
        Body& connected = Body::of(*joint->connectedBody);
        // A joint is listed at both of its ends. The limb's own turn takes it if the limb is
        // moving; otherwise it falls to the connected body, so it is built once.
        const bool takenByTheLimb = &limb != &body && limb.isMoving();
        if (takenByTheLimb || !limb.inWorld || !connected.inWorld) continue;
        involve(&limb);
        involve(&connected);
        auto cone = std::make_unique<btConeTwistConstraint>(connected.proxy, limb.proxy,
                                                            frameOn(connected, joint->connectedFrame()),
                                                            frameOn(limb, joint->ownFrame()));
        const float swing = joint->swingLimit * kDegToRad;
        // Equal swing limits make a round cone. A swingLimit of 30 degrees becomes 0.524 rad to
        // each side.
        cone->setLimit(swing, swing, joint->twistLimit * kDegToRad);
        joints_.push_back(std::move(cone));
    }
}

void ContactSolver::runBullet() {
    std::vector<btCollisionObject*> proxies;
    proxies.reserve(bodies_.size());
    settings_.m_numIterations = 1;
    for (Body* body : bodies_) {
        proxies.push_back(&body->proxy);
        // Bullet takes one count for the whole group: bodies asking for 8 and 20 both get 20.
        settings_.m_numIterations = std::max(settings_.m_numIterations, body->owner.solverIterations);
    }
    std::vector<btTypedConstraint*> joints;
    joints.reserve(joints_.size());
    for (const auto& joint : joints_) joints.push_back(joint.get());
    solver_.solveGroup(proxies.data(), int(proxies.size()), manifolds_.data(), int(manifolds_.size()),
                       joints.data(), int(joints.size()), settings_, nullptr, nullptr);
}

}  // namespace adeda::physics
