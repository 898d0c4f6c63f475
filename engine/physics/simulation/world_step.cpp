// Touches are found at the end of a step and answered in the next, so that listeners hear of a contact while
// there is still time to change what it does.
#include <algorithm>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/narrow_phase.h"
#include "engine/physics/simulation/pair.h"
#include "engine/physics/simulation/world.h"

namespace adeda::physics {
namespace {

/// Slower bodies cannot sink in further than their contacts will undo.
constexpr float kSweptFrom = 0.1f;  // m in a step
/// How far another body may come to meet a sweep.
constexpr float kOncomingReach = 1;  // m in a step

bool areJoined(const Body& a, const Body& b) {
    const auto leadsTo = [](const Body& from, const Body& to) {
        return std::ranges::any_of(from.joints, [&](const Joint* joint) {
            return joint->connectedBody.get() == &to.owner && &joint->object() == &from.owner.object();
        });
    };
    return leadsTo(a, b) || leadsTo(b, a);
}

bool isFree(const Shape& shape) {
    return shape.body && shape.body->isFree();
}

bool canMeet(const Shape& a, const Shape& b) {
    if (a.body == b.body || !layersCollide(a.layer, b.layer)) return false;
    if (a.isTrigger() || b.isTrigger()) return true;
    return (isFree(a) || isFree(b)) && !(a.body && b.body && areJoined(*a.body, *b.body));
}

bool canBlock(const Shape& obstacle, const Shape& mover) {
    if (obstacle.isTrigger() || !canMeet(mover, obstacle)) return false;
    return !obstacle.body || !obstacle.body->isDebrisTo(*mover.body);
}

struct Blockage {
    Impact impact;
    Vec3 motion;  ///< relative to the obstacle
};

std::optional<Blockage> firstBlockage(const Body& body, std::span<Shape* const> nearby) {
    std::optional<Blockage> first;
    for (const Shape* mover : body.shapes) {
        if (mover->isTrigger()) continue;
        for (const Shape* obstacle : nearby) {
            const Vec3 motion = body.motion - obstacle->motion();
            if (lengthSquared(motion) < square(kSweptFrom) ||
                !overlap(swept(mover->bounds, motion), obstacle->bounds) || !canBlock(*obstacle, *mover)) {
                continue;
            }
            const auto impact = sweep(*mover, motion, *obstacle);
            if (impact && (!first || impact->fraction < first->impact.fraction)) first = {*impact, motion};
        }
    }
    return first;
}

}  // namespace

void World::step() {
    ++step_;
    catchUp();
    accelerate();
    contactSolver_.solve(moving_, step_);
    move();
    catchUp();
    for (Shape* shape : moved_) {
        shape->listedMoved = false;
        if (shape->geometry) findTouches(*shape);
    }
    moved_.clear();
    fallAsleep();
    reports.deliver();
}

void World::accelerate() {
    moving_.clear();
    for (Body* body : awake_) {
        body->refresh();
        body->applyForces();
        body->motion = kZero;
        if (body->isFree()) moving_.push_back(body);
    }
    for (Body* body : moving_) {
        if (!body->wheels.empty()) wheelSolver_.solve(*body);
    }
}

// A fast body is stopped just inside what it hits, and keeps its velocity for the contact to answer. Only the
// motion into the obstacle is taken, so that scraping along a wall loses no ground.
void World::stopAtObstacles(Body& body) {
    constexpr int kSlides = 2;
    if (lengthSquared(body.motion) < square(kSweptFrom)) return;
    Bounds region;
    for (const Shape* shape : body.shapes) {
        if (!shape->isTrigger()) region.add(shape->bounds);
    }
    if (region.empty()) return;
    const auto nearby = shapesNear(grown(region, length(body.motion) + kOncomingReach));
    for (int slide = 0; slide <= kSlides; ++slide) {
        const auto blockage = firstBlockage(body, nearby);
        if (!blockage) return;
        const auto [fraction, normal] = blockage->impact;
        const Vec3 excess = blockage->motion * (1 - fraction);
        body.motion -= slide < kSlides ? normal * dot(excess, normal) : excess;
    }
}

void World::move() {
    for (Body* body : moving_) body->planMotion();
    for (Body* body : moving_) stopAtObstacles(*body);

    // Parents first: moving one drags its children along.
    if (!std::ranges::is_sorted(moving_, {}, &Body::depth))
        std::ranges::stable_sort(moving_, {}, &Body::depth);
    writingPoses_ = true;
    for (Body* body : moving_) {
        body->writePose();
        body->countQuietTime();
        for (Shape* shape : body->shapes) markStale(*shape);
    }
    writingPoses_ = false;
}

void World::findTouches(Shape& shape) {
    const Bounds region = grown(swept(shape.bounds, -shape.motion()), kContactGap);
    for (Shape* other : shapesNear(region, shape.body != nullptr)) {
        if (!canMeet(shape, *other) || !overlap(region, swept(other->bounds, -other->motion()))) continue;
        Pair& pair = Pair::between(shape, *other);
        if (pair.updatedInStep != step_) updatePair(pair);
        if (pair.isSolid() && pair.touching) shareWakefulness(shape, *other);
    }
    for (auto i = shape.pairs.size(); i-- > 0;) {
        Pair& pair = *shape.pairs[i];
        const Shape& other = pair.other(shape);
        // One that has moved too may yet find that their paths crossed.
        if (pair.updatedInStep == step_ || other.listedMoved) continue;
        if (pair.touching && !pair.isSolid()) reports.addTrigger(shape.collider, other.collider, false);
        if (pair.touching && pair.isSolid()) shareWakefulness(shape, other);
        pair.dissolve();
    }
}

void World::updatePair(Pair& pair) {
    for (Body* body : {pair.a.body, pair.b.body}) {
        if (body && !body->isMoving()) body->refresh();
    }
    const bool touched = pair.touching;
    pair.update();
    pair.updatedInStep = step_;
    if (!pair.isSolid()) {
        if (pair.touching != touched) reports.addTrigger(pair.a.collider, pair.b.collider, pair.touching);
    } else if (pair.touching) {
        reports.addContactForBoth(pair.collision(), !touched);
    }
}

// Bodies that touch count their quiet time together, and so fall asleep together.
void World::shareWakefulness(const Shape& toucher, const Shape& touched) {
    if (isFree(touched)) wake(*touched.body, toucher.body ? toucher.body->quietTime : 0);
}

void World::fallAsleep() {
    for (const Body* body : moving_) {
        for (const Joint* joint : body->joints) {
            for (const Handle<Rigidbody> end : {joint->get<Rigidbody>(), joint->connectedBody}) {
                if (end) wake(Body::of(*end), body->quietTime);
            }
        }
    }
    for (auto i = awake_.size(); i-- > 0;) {
        Body& body = *awake_[i];
        // A kinematic body stays up for one more step after a move, to be seen standing still.
        const bool resting = body.isFree() ? body.quietTime >= Body::kTimeToSleep : body.velocity() == kZero;
        if (resting) putToSleep(body);
    }
}

}  // namespace adeda::physics
