#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/geometry.h"

struct btDbvtNode;

namespace adeda::physics {

class Body;
struct Pair;

/// The simulation's side of a collider.
class Shape {
public:
    explicit Shape(Collider& collider) : collider(collider) {}
    static Shape& of(const Collider& collider) { return *collider.shape_; }

    /// Catches up with the collider's pose, size and layer. True when its geometry had to be made anew.
    bool readCollider();
    bool isTrigger() const { return collider.isTrigger(); }
    /// How far the simulation carried it in this step.
    Vec3 motion() const;

    Collider& collider;
    Body* body = nullptr;
    std::unique_ptr<Geometry> geometry;
    btTransform pose;
    Bounds bounds;
    Layer layer = 0;
    std::vector<std::shared_ptr<Pair>> pairs;

    btDbvtNode* leaf = nullptr;
    bool inWorld = false;
    bool geometryStale = true;
    bool ownerStale = true;
    bool listedStale = false;
    bool listedMoved = false;

private:
    Vec3 scale_;
};

}  // namespace adeda::physics
