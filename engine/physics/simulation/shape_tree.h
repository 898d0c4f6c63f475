#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/simulation/shape.h"

namespace adeda::physics {

/// Finds shapes by their bounds.
class ShapeTree {
public:
    /// Adds the shape, or follows its bounds.
    void file(Shape& shape);
    void remove(Shape& shape);
    /// A tree grown one leaf at a time is lopsided; this rebuilds it once enough have been added.
    void rebalance();

    // Both append, and may name shapes that are only near.
    void collect(const Bounds& region, std::vector<Shape*>& found);
    void collect(Vec3 from, Vec3 to, std::vector<Shape*>& found) const;

private:
    btDbvt tree_;
    btNodeStack stack_;
    int addedSinceRebuild_ = 0;
};

}  // namespace adeda::physics
