/*
 * Files shapes in Bullet's dynamic bounding volume tree and gathers those near a box or a line. A
 * shape remembers its leaf, which decides whether filing inserts it or moves it.
 */
#include "engine/physics/simulation/shape_tree.h"

namespace adeda::physics {
namespace {

constexpr float kSlack = 0.2f;  // m
/// A moving shape's leaf reaches this many steps ahead, so that it is refiled only now and then.
constexpr float kStepsAhead = 4;
constexpr int kLeastAdditionsToRebuild = 64;

btDbvtVolume volumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

struct Collector final : btDbvt::ICollide {
    std::vector<Shape*>& found;
    explicit Collector(std::vector<Shape*>& found) : found(found) {}
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Shape*>(leaf->data)); }
};

}  // namespace

void ShapeTree::file(Shape& shape) {
    btDbvtVolume volume = volumeOf(shape.bounds);
    if (shape.leaf) {
        // Bullet leaves the leaf alone while it still holds the bounds. Otherwise it grows them by
        // the slack and the motion: 0.1 m a step reaches 0.4 m further ahead.
        tree_.update(shape.leaf, volume, toBullet(shape.motion() * kStepsAhead), kSlack);
    } else {
        shape.leaf = tree_.insert(volume, &shape);
        ++addedSinceRebuild_;
    }
}

void ShapeTree::remove(Shape& shape) {
    if (shape.leaf) tree_.remove(shape.leaf);
    // Without this, filing the shape again would update a leaf that is gone.
    shape.leaf = nullptr;
}

void ShapeTree::rebalance() {
    // With 1000 leaves it waits for 500 additions; small trees wait for 64.
    if (addedSinceRebuild_ < std::max(kLeastAdditionsToRebuild, tree_.m_leaves / 2)) return;
    constexpr int kPairwiseBelow = 8;  // leaves; Bullet's pairwise merging takes cubic time
    tree_.optimizeTopDown(kPairwiseBelow);
    addedSinceRebuild_ = 0;
}

void ShapeTree::collect(const Bounds& region, std::vector<Shape*>& found) {
    Collector collector(found);
    tree_.collideTVNoStackAlloc(tree_.m_root, volumeOf(region), stack_, collector);
}

void ShapeTree::collect(Vec3 from, Vec3 to, std::vector<Shape*>& found) const {
    Collector collector(found);
    btDbvt::rayTest(tree_.m_root, toBullet(from), toBullet(to), collector);
}

}  // namespace adeda::physics
