/*
 * Holds a vehicle up on its wheels and gives them grip. For each step it casts a ray down every
 * strut, then goes several rounds over the contacts found, first computing the normal impulses and
 * then the tyre impulses that depend on them, and applies each to the body at once. Finally the
 * outcome is written back to the wheels, where the next step reads the tread speed and slip.
 * Wheels marked `probeOnly` are left out.
 */
#include "engine/physics/simulation/wheel_solver.h"

#include "engine/physics/simulation/world.h"

namespace adeda::physics {
namespace {

constexpr float kStep = time::kPhysicsStep;
constexpr int kRounds = 6;
/// Cosine between the strut and a surface, below which the wheel has met a wall rather than ground.
constexpr float kLeastUprightness = 0.3f;
constexpr float kStopRecovery = 0.2f;      // share of an overrun of the bump stop undone in a step
constexpr float kMaxRecoverySpeed = 1.5f;  // m/s

/// The line along which a wheel feels for the ground: from the top of the tyre at full compression, to its
/// bottom at full droop, and on for as far as the wheel will fall in this step.
struct Strut {
    Ray ray;
    float droopLength;
    float reach;

    Strut(const Body& body, const WheelCollider& wheel) {
        const Vec3 up = wheel.object().up();
        // With a suspension distance of 0.3 and a radius of 0.4, the ray starts 0.55 m above the
        // wheel's object and the droop length is 1.1 m, which ends 0.55 m below it.
        ray = {wheel.object().position() + up * (wheel.suspensionDistance / 2 + wheel.radius), -up};
        droopLength = wheel.suspensionDistance + 2 * wheel.radius;
        reach = droopLength + std::max(-dot(body.pointVelocity(ray.origin), up), 0.0f) * kStep;
    }
    Bounds bounds() const { return swept({ray.origin, ray.origin}, ray.direction * reach); }
};

bool canCarry(const Shape& ground, const Body& body, Layer wheelLayer) {
    if (ground.isTrigger() || !layersCollide(wheelLayer, ground.layer)) return false;
    // Ground without a body can carry any wheel; a vehicle can't stand on itself or on what counts
    // as debris to it.
    return !ground.body || (ground.body != &body && !ground.body->isDebrisTo(body));
}

}  // namespace

void WheelSolver::Push::set(Body& body, float total) {
    // Only the change is applied, so repeated rounds correct the impulse instead of adding it up:
    // going from 100 to 80 applies -20.
    body.applyImpulse(direction * (total - impulse), point);
    impulse = total;
}

void WheelSolver::solve(Body& body) {
    findContacts(body);
    // Every impulse changes the speed at the other wheels, so the contacts are gone over
    // repeatedly until they roughly agree.
    for (int round = 0; round < kRounds; ++round) {
        for (Contact& contact : contacts_) carry(body, contact);
        for (Contact& contact : contacts_) grip(body, contact);
    }
    for (const Contact& contact : contacts_) {
        if (contact.touches()) recordContact(body, contact);
    }
}

void WheelSolver::findContacts(Body& body) {
    contacts_.clear();
    Bounds region;
    for (const WheelCollider* wheel : body.wheels) {
        if (!wheel->probeOnly) region.add(Strut(body, *wheel).bounds());
    }
    if (region.empty()) return;
    const std::span<Shape* const> nearby = world_.shapesNear(region);
    for (WheelCollider* wheel : body.wheels) {
        if (wheel->probeOnly) continue;
        const std::optional<Contact> contact = findContact(body, *wheel, nearby);
        if (contact) contacts_.push_back(*contact);
        // Ground within reach but not yet touched stays in the list, so that `carry` can limit the
        // fall, though the wheel is recorded as flying.
        if (!contact || !contact->touches()) recordFlight(*wheel);
    }
}

CurveTyre WheelSolver::curveTyreOf(const WheelCollider& wheel) {
    const WheelHit last = wheel.hit_.value_or(WheelHit{});
    return {wheel, wheel.treadSpeed_, last.forwardSlip, last.sidewaysSlip};
}

std::optional<WheelSolver::Contact> WheelSolver::findContact(Body& body, WheelCollider& wheel,
                                                             std::span<Shape* const> nearby) const {
    const Strut strut(body, wheel);
    const Bounds region = strut.bounds();
    const Vec3 up = -strut.ray.direction;
    const Shape* ground = nullptr;
    // The distance starts at the full reach and shrinks with each accepted hit, so the nearest
    // ground wins. Surfaces tilted more than about 72 degrees from the strut are passed over
    // without shortening the ray.
    SurfaceHit hit{strut.reach};
    for (const Shape* shape : nearby) {
        if (!overlap(region, shape->bounds) || !canCarry(*shape, body, wheel.object().layer())) continue;
        const auto nearer = shape->geometry->raycast(shape->pose, strut.ray, hit.distance);
        if (!nearer || dot(nearer->normal, up) < kLeastUprightness) continue;
        hit = *nearer;
        ground = shape;
    }
    if (!ground) return {};

    const Vec3 point = strut.ray.origin - up * hit.distance;
    // Tyre forces act at the contact point when `forceDepth` is 1, and level with the body's
    // centre when it is 0. Raising the point makes them roll the body less.
    const Vec3 tyrePoint = point + up * (dot(body.worldCentre - point, up) * (1 - wheel.forceDepth));
    const Vec3 groundVelocity = ground->body ? ground->body->pointVelocity(point) : kZero;
    const auto push = [&](Vec3 at, Vec3 direction) {
        return Push{at, direction, dot(groundVelocity, direction), body.massAt(at, direction)};
    };
    const float steer = wheel.steerAngle * kDegToRad;
    const Vec3 heading = wheel.object().directionToWorld({std::sin(steer), 0, std::cos(steer)});
    const Vec3 forward = normalized(projectOnPlane(heading, hit.normal));
    // Negative while the ground is still beyond full droop. `stopGap` below is the travel left
    // before the bump stop, measured along the ground's normal, and is negative once overrun.
    const float compression = strut.droopLength - hit.distance;
    return Contact{.wheel = &wheel,
                   .ground = ground,
                   .curveTyre = curveTyreOf(wheel),
                   .compression = compression,
                   .stopGap = (wheel.suspensionDistance - compression) * dot(hit.normal, up),
                   .normal = push(point, hit.normal),
                   .forward = push(tyrePoint, forward),
                   .sideways = push(tyrePoint, cross(hit.normal, forward))};
}

void WheelSolver::carry(Body& body, Contact& contact) {
    const WheelCollider& wheel = *contact.wheel;
    const TyreAxis lift = contact.normal.unpushed(body);
    float sprung = 0;
    if (contact.touches()) {
        const float springForce = wheel.spring * std::min(contact.compression, wheel.suspensionDistance);
        // Spring and damper act at the speed the wheel will have after the push, which the
        // division solves for. The spring's share stands for the force it loses as the strut
        // extends within the step. Stiff springs therefore don't overshoot.
        const float damping = wheel.spring * kStep + wheel.damper;
        sprung = (springForce - damping * lift.speed) * kStep / (1 + damping * kStep / lift.mass);
    }
    // Before the stop, the wheel may close just the remaining gap in this step. Past it, a fifth
    // of the overrun is undone per step: 0.1 m gives 0.02 m, unless the speed limit allows less.
    const float leastSpeed = contact.stopGap >= 0
                                 ? -contact.stopGap / kStep
                                 : std::min(-contact.stopGap * kStopRecovery / kStep, kMaxRecoverySpeed);
    // The stronger of spring and stop counts, and zero is the floor because the ground can't pull.
    contact.normal.set(body, std::max({sprung, (leastSpeed - lift.speed) * lift.mass, 0.0f}));
}

void WheelSolver::grip(Body& body, Contact& contact) {
    if (!contact.touches()) return;
    const Tyre& tyre = contact.wheel->tyre ? *contact.wheel->tyre : contact.curveTyre;
    TyreContact patch{.forward = contact.forward.unpushed(body), .load = contact.normal.impulse / kStep};
    contact.forward.set(body, tyre.forwardImpulse(patch));
    // Read only after the forward impulse is applied, so that the sideways one answers to the
    // speed it left behind.
    patch.sideways = contact.sideways.unpushed(body);
    contact.sideways.set(body, tyre.sidewaysImpulse(patch));
}

void WheelSolver::recordContact(Body& body, const Contact& contact) {
    WheelCollider& wheel = *contact.wheel;
    const Handle<Collider> ground = contact.ground->collider;
    // Must be compared before `hit_` is overwritten below.
    const bool began = !wheel.hit_ || wheel.hit_->collider != ground;
    const float rollingSpeed = contact.forward.speed(body);
    wheel.treadSpeed_ =
        wheel.tyre ? rollingSpeed : contact.curveTyre.treadSpeedAfter(contact.forward.impulse);
    // Measured from the middle of the travel: a compression of 0.2 out of 0.3 gives 0.05 upwards.
    wheel.hubOffset_ = std::min(contact.compression, wheel.suspensionDistance) - wheel.suspensionDistance / 2;
    wheel.hit_ = WheelHit{.collider = ground,
                          .point = contact.normal.point,
                          .normal = contact.normal.direction,
                          .forwardSlip = wheel.treadSpeed_ - rollingSpeed,
                          .sidewaysSlip = contact.sideways.speed(body),
                          .force = contact.normal.impulse / kStep};

    // Looked up only when the wheel meets new ground, and remembered for as long as it stays on
    // it.
    if (began) wheel.groundListens_ = Reports::hasContactListener(*ground);
    if (!wheel.groundListens_) return;
    // Told from the ground's side, so the normal is reversed and the ground comes first as the
    // receiver.
    const ContactPoint point{contact.normal.point, -contact.normal.direction, ground, wheel};
    world_.reports.addContact({wheel, body.owner, body.velocity(), {point}}, began);
}

void WheelSolver::recordFlight(WheelCollider& wheel) {
    // Taken from the old speed, so a wheel already turning faster than the motor limit may keep
    // its speed but not gain more.
    const float limit = std::max(std::abs(wheel.treadSpeed_), WheelCollider::kMotorSpeedLimit);
    wheel.treadSpeed_ = clamp(curveTyreOf(wheel).treadSpeedAfter(0), -limit, limit);
    wheel.hubOffset_ = -wheel.suspensionDistance / 2;
    // Comes last because `curveTyreOf` still reads the slip of the previous hit.
    wheel.hit_.reset();
}

}  // namespace adeda::physics
