// Bullet supplies the bounding trees, the shape tests and the contact solver. The step itself is ours,
// because Bullet's visits every object several times; this one visits only what is awake or has been moved.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contact_solver.h"
#include "engine/physics/simulation/reports.h"
#include "engine/physics/simulation/shape_tree.h"
#include "engine/physics/simulation/wheel_solver.h"

namespace adeda::physics {

class World {
public:
    static World& instance();

    // Membership (world.cpp). Changes are noted at once and worked through by `catchUp`.

    void add(Body& body);
    void remove(Body& body);
    void add(Shape& shape);
    void remove(Shape& shape);
    void add(Joint& joint);
    void remove(Joint& joint);
    void markStale(Shape& shape);
    /// Parts it from all others without a report, so that each is met afresh.
    void dropPairs(Shape& shape);
    void catchUp();

    /// `quietTime` is how long the body may count as having lain still already.
    void wake(Body& body, float quietTime = 0);
    void putToSleep(Body& body);
    /// While the step writes the poses that it has worked out.
    bool isWritingPoses() const { return writingPoses_; }
    const std::vector<Body*>& bodies() const { return bodies_; }
    const std::vector<Body*>& awakeBodies() const { return awake_; }

    // Queries (world.cpp)

    /// Holds until the next query.
    std::span<Shape* const> shapesNear(const Bounds& region, bool withStatic = true);
    /// Of the solid shapes on the layers, but for those of one body.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers, const Body* ignored);

    // The step (world_step.cpp)

    void step();
    Reports reports;

private:
    ShapeTree& treeOf(const Shape& shape) { return shape.body ? carried_ : fixed_; }
    void refresh(Shape& shape);
    void attach(Shape& shape, Body* body);
    void detach(Shape& shape);

    void accelerate();
    void stopAtObstacles(Body& body);
    void move();
    void findTouches(Shape& shape);
    void updatePair(Pair& pair);
    void shareWakefulness(const Shape& toucher, const Shape& touched);
    void fallAsleep();

    ShapeTree fixed_;    ///< shapes without a body
    ShapeTree carried_;  ///< the others
    std::vector<Body*> bodies_;
    std::vector<Body*> awake_;
    std::vector<Body*> moving_;  ///< awake and free, during a step
    std::vector<Shape*> stale_;  ///< behind their colliders
    std::vector<Shape*> moved_;  ///< not yet tested for touches where they are now
    std::vector<Shape*> found_;

    WheelSolver wheelSolver_{*this};
    ContactSolver contactSolver_;
    std::uint64_t step_ = 0;
    bool writingPoses_ = false;
};

}  // namespace adeda::physics
