/*
 * Keeps the lists of bodies, shapes and joints that the step works on, and answers region and ray
 * queries. A change to a shape merely puts it on `stale_`; `catchUp` then has `refresh` reread the
 * collider, find the body that owns it and file it in one of two trees. Which tree that is follows
 * from `shape.body`, so the pointer may change only once the shape is out of its old tree. Bodies
 * move in and out of `awake_` through `wake` and `putToSleep`.
 */
#include "engine/physics/simulation/world.h"

#include "engine/physics/joint.h"
#include "engine/physics/simulation/pair.h"

namespace adeda::physics {
namespace {

constexpr float kLongestRay = 5000;  // m

// Starts at the object itself and climbs through its parents. A body that has left the world is
// passed over, so its former shapes fall to the next one up, or to none.
Body* nearestBody(const SceneObject& start) {
    for (const SceneObject* object = &start; object; object = object->parent().get()) {
        const Handle<Rigidbody> rigidbody = object->get<Rigidbody>();
        if (rigidbody && Body::of(*rigidbody).inWorld) return &Body::of(*rigidbody);
    }
    return nullptr;
}

}  // namespace

World& World::instance() {
    static World* const world = new World;  // outlives the scene, whenever that is torn down
    return *world;
}

void World::add(Body& body) {
    body.inWorld = true;
    body.massStale = true;
    bodies_.push_back(&body);
    wake(body);
    // The new body may be nearer to these shapes than the one they hang on now, so each has to
    // look for its owner again.
    for (const Handle<Collider> collider : body.owner.object().getAllInChildren<Collider>()) {
        Shape::of(*collider).ownerStale = true;
        markStale(Shape::of(*collider));
    }
}

void World::remove(Body& body) {
    // A copy, because `detach` erases from `body.shapes` while the loop runs.
    std::vector<Shape*> orphans = body.shapes;
    for (const WheelCollider* wheel : body.wheels) orphans.push_back(&Shape::of(*wheel));
    for (Shape* shape : orphans) {
        detach(*shape);
        markStale(*shape);
    }
    body.inWorld = body.awake = false;
    body.force = body.torque = body.kinematicMove = body.motion = kZero;
    std::erase(bodies_, &body);
    std::erase(awake_, &body);
}

void World::add(Shape& shape) {
    shape.inWorld = true;
    markStale(shape);
}

// Takes the shape off both waiting lists as well, so that neither keeps a pointer to it.
void World::remove(Shape& shape) {
    detach(shape);
    if (shape.listedStale) std::erase(stale_, &shape);
    if (shape.listedMoved) std::erase(moved_, &shape);
    shape.inWorld = shape.listedStale = shape.listedMoved = false;
}

void World::add(Joint& joint) {
    for (const Handle<Rigidbody> end : {joint.get<Rigidbody>(), joint.connectedBody}) {
        if (end) Body::of(*end).joints.push_back(&joint);
    }
}

// The ends are looked up afresh, so `connectedBody` must still be the one that `add` saw.
void World::remove(Joint& joint) {
    for (const Handle<Rigidbody> end : {joint.get<Rigidbody>(), joint.connectedBody}) {
        if (end) std::erase(Body::of(*end).joints, &joint);
    }
}

void World::markStale(Shape& shape) {
    if (!shape.inWorld || shape.listedStale) return;
    // The flag keeps a shape from being listed twice, without a search through the list.
    shape.listedStale = true;
    stale_.push_back(&shape);
}

// Runs until the shape has no pairs, counting on `dissolve` to take each off the list. A body in
// solid touch is woken first, as it may have been resting on this shape.
void World::dropPairs(Shape& shape) {
    while (!shape.pairs.empty()) {
        Pair& pair = *shape.pairs.back();
        Body* leaning = pair.other(shape).body;
        if (leaning && pair.isSolid() && pair.touching) wake(*leaning);
        pair.dissolve();
    }
}

void World::attach(Shape& shape, Body* body) {
    auto* wheel = dynamic_cast<WheelCollider*>(&shape.collider);
    // A wheel has no geometry, yet belongs to its body. Any other shape without geometry stays
    // unattached.
    if (!body || !(wheel || shape.geometry)) return;
    shape.body = body;
    if (wheel) {
        body->wheels.push_back(wheel);
    } else {
        body->shapes.push_back(&shape);
        body->massStale = true;
    }
}

void World::detach(Shape& shape) {
    dropPairs(shape);
    // Must come before `shape.body` is cleared, or `treeOf` would pick the wrong tree.
    treeOf(shape).remove(shape);
    shape.ownerStale = true;
    if (!shape.body) return;
    std::erase(shape.body->shapes, &shape);
    std::erase(shape.body->wheels, &shape.collider);
    shape.body->massStale = true;
    shape.body = nullptr;
}

void World::refresh(Shape& shape) {
    const bool hadGeometry = shape.geometry != nullptr;
    if (shape.readCollider() && shape.body) shape.body->massStale = true;
    const bool gainedOrLostGeometry = hadGeometry != (shape.geometry != nullptr);
    if (shape.ownerStale || gainedOrLostGeometry) {
        Body* body = nearestBody(shape.collider.object());
        // A shape that loses its geometry may find the same owner as before, but still has to
        // leave that body's list and its tree; `attach` then turns it away.
        if (body != shape.body || gainedOrLostGeometry) {
            detach(shape);
            attach(shape, body);
        }
        // Cleared last, since `detach` sets it.
        shape.ownerStale = false;
    }
    if (!shape.geometry) return;
    treeOf(shape).file(shape);
    if (!shape.listedMoved) moved_.push_back(&shape);
    shape.listedMoved = true;
}

void World::catchUp() {
    if (stale_.empty()) return;
    for (Shape* shape : stale_) {
        shape->listedStale = false;
        refresh(*shape);
    }
    stale_.clear();
    // Once for the whole batch, not after each shape.
    fixed_.rebalance();
    carried_.rebalance();
}

// Quiet time can only fall here: 0.3 s woken with 0.1 becomes 0.1, and woken with 0.4 stays 0.3. A
// caller that has itself been quiet for long enough to sleep wakes nobody.
void World::wake(Body& body, float quietTime) {
    if (!body.inWorld || quietTime >= Body::kTimeToSleep) return;
    body.quietTime = std::min(body.quietTime, quietTime);
    if (!body.awake) awake_.push_back(&body);
    body.awake = true;
}

void World::putToSleep(Body& body) {
    body.velocity() = body.angularVelocity() = body.motion = kZero;
    // At the full time, so that the `min` in `wake` later takes over whatever the waker passes.
    body.quietTime = Body::kTimeToSleep;
    if (body.awake) std::erase(awake_, &body);
    body.awake = false;
}

// Does not catch up first, so it sees shapes as they were last filed. The span looks into
// `found_`, which `raycast` overwrites too.
std::span<Shape* const> World::shapesNear(const Bounds& region, bool withStatic) {
    found_.clear();
    if (withStatic) fixed_.collect(region, found_);
    carried_.collect(region, found_);
    return found_;
}

std::optional<RayHit> World::raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                     const Body* ignored) {
    catchUp();
    maxDistance = std::min(maxDistance, kLongestRay);
    // Written as a negation so that a NaN distance is turned away as well.
    if (ray.direction == kZero || !(maxDistance > 0)) return {};
    found_.clear();
    const Vec3 end = ray.origin + ray.direction * maxDistance;
    fixed_.collect(ray.origin, end, found_);
    carried_.collect(ray.origin, end, found_);

    std::optional<RayHit> nearest;
    for (const Shape* shape : found_) {
        if (shape->isTrigger() || !(layers & maskOf(shape->layer)) || (ignored && shape->body == ignored))
            continue;
        if (const auto hit = shape->geometry->raycast(shape->pose, ray, maxDistance)) {
            // Each hit shortens the ray for the shapes still to come: after one at 6 m, a shape 8
            // m away is out of reach and one at 4 m takes its place.
            maxDistance = hit->distance;
            nearest =
                RayHit{shape->collider, ray.origin + ray.direction * maxDistance, hit->normal, maxDistance};
        }
    }
    return nearest;
}

}  // namespace adeda::physics
