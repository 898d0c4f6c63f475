/*
 * Answers how far apart two shapes are, whether they overlap, and how far one can move before it
 * hits the other. A convex shape is paired with its pose as a `Solid`; a heap of triangles is
 * taken one triangle at a time, first against the triangle's plane and then, where that doesn't
 * settle it, by Bullet's GJK. At least one side has to be convex, or the answer is empty.
 * Separation normals point from the second shape towards the first, so `findContacts` has to turn
 * its results round when it swaps the two.
 */
#include "engine/physics/simulation/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace adeda::physics {
namespace {

constexpr float kSweepDepth = 0.1f;  // m
/// A shape that dips no further than this below a triangle's plane is sliding along it, not hitting its edge.
constexpr float kGrazingDepth = 0.15f;

struct Solid {
    const btConvexShape& shape;
    btTransform pose;

    Solid movedBy(Vec3 offset) const {
        return {shape, btTransform(pose.getBasis(), pose.getOrigin() + toBullet(offset))};
    }
    // `direction` must have unit length, because the margin is added along it in metres.
    // Multiplying it by the basis from the left turns it from world space into the shape's own.
    btVector3 furthestAlong(const btVector3& direction) const {
        return pose(shape.localGetSupportingVertexWithoutMargin(direction * pose.getBasis())) +
               direction * shape.getMargin();
    }
};

Solid solidOf(const Shape& shape) {
    return {*shape.geometry->convex(), shape.pose};
}

/// A triangle as a solid, held about a nearby point so that it loses no precision far from the origin.
struct TriangleSolid {
    btTriangleShape shape;
    Solid solid;

    // `solid` refers to the `shape` member beside it, so `shape` has to be declared first and
    // `solid` must not be used after this object is gone.
    TriangleSolid(const Triangle& t, const btVector3& near)
        : shape(t[0] - near, t[1] - near, t[2] - near),
          solid{shape, btTransform(btMatrix3x3::getIdentity(), near)} {
        // Bullet would otherwise wrap the triangle in its default margin, and contacts would float
        // above the surface.
        shape.setMargin(0);
    }
};

/// A triangle's plane as a solid sees it.
struct Face {
    btVector3 normal;   ///< towards the solid's middle
    btVector3 deepest;  ///< the solid's point that is nearest to or furthest through the plane
    float distance = INFINITY;

    Face(const Triangle& t, const Solid& solid) : normal((t[1] - t[0]).cross(t[2] - t[0])) {
        // A triangle with next to no area has no usable normal. Its distance stays infinite, so
        // the distance tests of the callers pass over it.
        if (normal.length2() < 1e-12f) return;
        normal.normalize();
        // Triangles are solid from both sides, whatever their winding: the normal is turned to the
        // side where the solid's origin lies.
        if (normal.dot(solid.pose.getOrigin() - t[0]) < 0) normal = -normal;
        deepest = solid.furthestAlong(-normal);
        distance = normal.dot(deepest - t[0]);
    }
};

bool liesOver(const btVector3& point, const Triangle& t, const btVector3& normal) {
    int sides = 0;
    // The normal may have been flipped against the winding, so a point inside is on the same side
    // of all three edges, whichever side that is: the sum is 3 or 0, while 1 or 2 means outside.
    for (int i = 0; i < 3; ++i) sides += (t[(i + 1) % 3] - t[i]).cross(point - t[i]).dot(normal) >= 0;
    return sides == 0 || sides == 3;
}

std::optional<Separation> separation(const Solid& a, const Solid& b, float reach) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(&a.shape, &b.shape, &simplex, &depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    // GJK measures between the shapes without their margins, so the limit has to include both. The
    // real distance is checked against `reach` below.
    input.m_maximumDistanceSquared = square(a.shape.getMargin() + b.shape.getMargin() + reach);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance > reach) return {};
    return Separation{fromBullet(closest.m_normalOnBInWorld), fromBullet(closest.m_pointInWorld),
                      closest.m_distance};
}

std::optional<Separation> separation(const Solid& a, const Triangle& triangle, float reach) {
    const Face face(triangle, a);
    if (face.distance > reach) return {};
    // When the deepest point is straight above or below the triangle, the plane alone gives the
    // answer and GJK is spared. Otherwise an edge or corner may be nearest.
    if (liesOver(face.deepest, triangle, face.normal)) {
        return Separation{fromBullet(face.normal), fromBullet(face.deepest - face.normal * face.distance),
                          face.distance};
    }
    return separation(a, TriangleSolid(triangle, a.pose.getOrigin()).solid, reach);
}

// The edges between the triangles of one surface must not trip what slides over them.
Separation withoutSeam(Separation contact, const Solid& solid, const Triangle& triangle) {
    const Face face(triangle, solid);
    // At 0.05 m below the plane the contact takes the plane's normal; at 0.2 m it keeps its own,
    // which may point sideways from an edge. Point and distance stay as they were.
    if (face.distance > -kGrazingDepth) contact.normal = fromBullet(face.normal);
    return contact;
}

void findBoxContacts(const Shape& a, const Shape& b, const std::function<void(const Separation&)>& found) {
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        const std::function<void(const Separation&)>& found;
        explicit Collector(decltype(found) found) : found(found) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
            found({fromBullet(normal), fromBullet(point), distance});
        }
    } collector(found);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    // This detector can report several points in one call, where `separation` gives one at most.
    btBoxBoxDetector(a.geometry->sharpBox(), b.geometry->sharpBox())
        .getClosestPoints(input, collector, nullptr);
}

bool overlaps(const Solid& a, const Solid& b) {
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&a.shape, a.pose, &b.shape, b.pose, btVector3(1, 0, 0), result)) {
        // `Distance` succeeds while the shapes without margins are apart, so they overlap once the
        // gap is smaller than both margins. It also fails when GJK gives up, hence the look at the
        // status below.
        return result.distance < a.shape.getMargin() + b.shape.getMargin();
    }
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

bool overlaps(const Solid& solid, const Bounds& bounds, const Shape& other) {
    if (!overlap(bounds, other.bounds)) return false;
    if (other.geometry->convex()) return overlaps(solid, solidOf(other));
    bool found = false;
    other.geometry->forEachTriangle(other.pose, bounds, [&](const Triangle& triangle) {
        // The visit can't be stopped early, so `found` skips the remaining tests. The plane test
        // comes first because it is far cheaper than GJK.
        found = found || (Face(triangle, solid).distance < 0 &&
                          overlaps(solid, TriangleSolid(triangle, solid.pose.getOrigin()).solid));
    });
    return found;
}

// The distance between two convex things is a convex function of time, so following its tangent never
// oversteps.
template <class Obstacle>
std::optional<Impact> advance(const Solid& mover, Vec3 motion, const Obstacle& obstacle, float depth) {
    constexpr int kMostSteps = 6;
    Impact impact;
    for (int step = 0; step < kMostSteps; ++step) {
        const auto gap = separation(mover.movedBy(motion * impact.fraction), obstacle, length(motion));
        if (!gap) return {};
        // A mover that starts out overlapping may sink half that overlap deeper than usual: with a
        // depth of 0.1 and an overlap of 0.06 the limit becomes 0.13. It can thus still slide or
        // leave.
        if (step == 0) depth += std::max(-gap->distance, 0.0f) / 2;
        const float closing = -dot(motion, gap->normal);
        const float room = std::max(gap->distance + depth, 0.0f);
        // Ends the search when the rest of the motion can't use up the room, which includes moving
        // apart. Past this line `closing` is positive and `room / closing` is less than what
        // remains, so the division is sound and the fraction stays below 1.
        if (closing * (1 - impact.fraction) <= room + 1e-3f) return {};
        impact.normal = gap->normal;
        if (room < depth / 4) break;
        // For a motion of 2 m straight at a wall 0.5 m away and a depth of 0.1, the room is 0.6
        // and the fraction becomes 0.3. The next step finds no room left and stops.
        impact.fraction += room / closing;
    }
    return impact;
}

}  // namespace

void findContacts(const Shape& a, const Shape& b, const std::function<void(const Separation&)>& found) {
    if (!a.geometry->convex()) {
        if (!b.geometry->convex()) return;
        return findContacts(b, a, [&](const Separation& s) {
            // The swapped call gives a normal towards `b` and a point on `a`. Going along that
            // normal by the distance leads to the point on `b`.
            found({-s.normal, s.point + s.normal * s.distance, s.distance});
        });
    }
    if (a.geometry->sharpBox() && b.geometry->sharpBox()) return findBoxContacts(a, b, found);
    const Solid solid = solidOf(a);
    if (b.geometry->convex()) {
        if (const auto contact = separation(solid, solidOf(b), kContactGap)) found(*contact);
        return;
    }
    b.geometry->forEachTriangle(b.pose, grown(a.bounds, kContactGap), [&](const Triangle& triangle) {
        if (const auto contact = separation(solid, triangle, kContactGap)) {
            found(withoutSeam(*contact, solid, triangle));
        }
    });
}

bool overlapped(const Shape& a, const Shape& b) {
    if (!a.geometry->convex()) return b.geometry->convex() && overlapped(b, a);
    constexpr int kMostSamples = 16;
    const Vec3 motion = a.motion() - b.motion();
    const float stride = a.geometry->thickness() + b.geometry->thickness();
    // Steps no longer than both thicknesses together keep thin shapes from passing through each
    // other unseen, up to the limit of 16 samples. A relative motion of 1 m with a stride of 0.3 m
    // gives 4 samples: now, and 0.25, 0.5 and 0.75 m back.
    const int samples = std::min(1 + truncateToInt(length(motion) / stride), kMostSamples);
    for (int i = 0; i < samples; ++i) {
        const Vec3 back = motion * (-float(i) / float(samples));
        if (overlaps(solidOf(a).movedBy(back), {a.bounds.min + back, a.bounds.max + back}, b)) return true;
    }
    return false;
}

std::optional<Impact> sweep(const Shape& mover, Vec3 motion, const Shape& obstacle) {
    if (!mover.geometry->convex()) return {};
    const Solid solid = solidOf(mover);
    const float depth = std::min(kSweepDepth, mover.geometry->thickness() / 4);
    if (obstacle.geometry->convex()) return advance(solid, motion, solidOf(obstacle), depth);
    std::optional<Impact> first;
    obstacle.geometry->forEachTriangle(obstacle.pose, swept(mover.bounds, motion), [&](const Triangle& t) {
        const Face face(t, solid);
        // Skips triangles whose plane the mover won't pass by `depth` even after the whole motion.
        // Motion away from the plane counts as none.
        if (face.distance + std::min(face.normal.dot(toBullet(motion)), 0.0f) > -depth) return;
        const auto impact = advance(solid, motion, t, depth);
        if (impact && (!first || impact->fraction < first->fraction)) first = impact;
    });
    return first;
}

}  // namespace adeda::physics
