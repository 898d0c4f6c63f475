// Assembling, placing, multiplying and bending.
#include "content/kit/shape.h"

#include <algorithm>

namespace adeda::content {

// Positions are rounded to cells of 1/512 m before hashing, so corners that meet at one place draw
// the same value despite rounding errors. Unsigned arithmetic may wrap here without harm.
float noiseAt(Vec3 position, unsigned seed) {
    constexpr float kCellsPerMetre = 512;
    unsigned hash = seed * 0x9E3779B9u + 0x7F4A7C15u;
    for (int axis = 0; axis < 3; ++axis) {
        hash = (hash ^ unsigned(std::lround(position[axis] * kCellsPerMetre))) * 0x85EBCA6Bu;
        hash ^= hash >> 15;
    }
    // The top 24 bits fit a float exactly, so the result can reach 0 but stays below 1.
    return float((hash * 0xC2B2AE35u) >> 8) / float(1 << 24);
}

Shape& Shape::operator+=(const Shape& other) {
    // Inserting a vector's own range while it grows would read through invalidated iterators, so a
    // copy is added instead.
    if (&other == this) return *this += Shape(other);
    corners_.insert(corners_.end(), other.corners_.begin(), other.corners_.end());
    return *this;
}

void Shape::addTriangle(const Corner& a, const Corner& b, const Corner& c) {
    constexpr float kSmallestDoubleArea = 1e-8f;  // m^2
    // The cross product's length is twice the area. Corners are stored in whole triangles or not
    // at all, which the loops that step by three rely on.
    if (length(cross(b.position - a.position, c.position - a.position)) < kSmallestDoubleArea) return;
    corners_.insert(corners_.end(), {a, b, c});
}

void Shape::addFace(std::span<const Vec3> points, Color color) {
    // Summing over the whole fan finds the normal even when the first three points lie on one
    // line. The fan spreads from the first point, hence the need for a convex polygon.
    Vec3 area(0);
    for (size_t i = 2; i < points.size(); ++i)
        area += cross(points[i - 1] - points[0], points[i] - points[0]);
    // Fewer than three points, or points on one line, end here; normalizing a zero vector would
    // give NaN.
    if (area == Vec3(0)) return;
    const Vec3 normal = glm::normalize(area);
    for (size_t i = 2; i < points.size(); ++i)
        addTriangle({points[0], normal, color}, {points[i - 1], normal, color}, {points[i], normal, color});
}

void Shape::addFace(std::initializer_list<Vec3> points, Color color) {
    addFace(std::span(points.begin(), points.size()), color);
}

Bounds Shape::bounds() const {
    Bounds box;
    for (const Corner& corner : corners_) box.add(corner.position);
    return box;
}

Shape Shape::at(Vec3 offset) const {
    return withEachCorner([&](Corner& corner) { corner.position += offset; });
}

Shape Shape::turned(Quat rotation) const {
    return withEachCorner([&](Corner& corner) {
        corner.position = rotation * corner.position;
        corner.normal = rotation * corner.normal;
    });
}

Shape Shape::turned(float pitch, float yaw, float roll) const {
    return turned(fromEuler({pitch, yaw, roll}));
}

Shape Shape::aimed(Vec3 direction) const {
    return turned(fromToRotation(kUp, direction));
}

Shape Shape::scaled(Vec3 factors) const {
    const bool mirrors = factors.x * factors.y * factors.z < 0;
    // Normals scale by the product of the other two factors, which is the inverse scale without
    // its division, so a factor of 0 is allowed. Scaling by (2, 1, 1) turns the normal (1, 1, 0)
    // towards (1, 2, 0).
    const Vec3 normalFactors = Vec3(factors.y * factors.z, factors.x * factors.z, factors.x * factors.y);
    Shape result = withEachCorner([&](Corner& corner) {
        corner.position *= factors;
        const Vec3 normal = corner.normal * (mirrors ? -normalFactors : normalFactors);
        // Flattening can wipe out a normal; the corner then keeps its old one.
        if (normal != Vec3(0)) corner.normal = glm::normalize(normal);
    });
    // Mirroring reverses the winding, so two corners of each triangle swap to keep the front
    // outside.
    if (mirrors)
        for (size_t i = 0; i < corners_.size(); i += 3)
            std::swap(result.corners_[i + 1], result.corners_[i + 2]);
    return result;
}

Shape Shape::standing() const {
    return at(0, -bounds().min.y, 0);
}

Shape Shape::inflated(float metres) const {
    // Corners that share a place but not a normal move apart, so hard edges open up while smooth
    // ones stay closed.
    return withEachCorner([&](Corner& corner) { corner.position += corner.normal * metres; });
}

Shape Shape::mirrored(Axis axis) const {
    return scaled(Vec3(1) - 2.f * unit(axis));
}

Shape Shape::paired(Axis axis) const {
    return *this + mirrored(axis);
}

Shape Shape::repeated(int count, Vec3 step) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += at(step * float(i));
    return result;
}

Shape Shape::row(int count, Vec3 step) const {
    // Three copies with a step of 2 start at -2 and stand at -2, 0 and 2.
    return at(step * (-0.5f * float(count - 1))).repeated(count, step);
}

Shape Shape::ringed(int count, Axis axis) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += turned(angleAxis(360.f * i / count, unit(axis)));
    return result;
}

Shape Shape::warped(const std::function<Vec3(Vec3)>& move) const {
    // The old normals no longer fit the moved faces, so flat() derives new ones.
    return withEachCorner([&](Corner& corner) { corner.position = move(corner.position); }).flat();
}

Shape Shape::tapered(float topWidth, float topDepth) const {
    const Bounds box = bounds();
    // Without height there is no share from bottom to top, and the division below would be by
    // zero.
    if (box.size().y == 0) return *this;
    return warped([&](Vec3 point) {
        const float height = (point.y - box.min.y) / box.size().y;
        return box.centre() + (point - box.centre()) * glm::mix(Vec3(1), Vec3(topWidth, 1, topDepth), height);
    });
}

Shape Shape::jittered(float metres, unsigned seed) const {
    return warped([&](Vec3 point) {
        // Each seed owns three noise channels: seed 1 uses 3, 4 and 5. Noise depends on the place
        // alone, so faces that meet stay joined.
        const Vec3 noise{noiseAt(point, 3 * seed), noiseAt(point, 3 * seed + 1),
                         noiseAt(point, 3 * seed + 2)};
        return point + (2.f * noise - 1.f) * metres;
    });
}

Shape Shape::tiled(float metresPerTile) const {
    Shape result = *this;
    for (size_t i = 0; i < corners_.size(); ++i) {
        // The first corner's normal decides for the whole triangle, as a smooth one could
        // otherwise have its corners projected along different axes.
        const Vec3 normal = corners_[i - i % 3].normal, lean = glm::abs(normal);
        const Vec3 point = corners_[i].position / metresPerTile;
        if (lean.y >= std::max(lean.x, lean.z))
            result.corners_[i].uv = {point.x, point.z};
        else if (lean.x > lean.z)
            result.corners_[i].uv = {normal.x > 0 ? point.z : -point.z, point.y};
        else
            result.corners_[i].uv = {normal.z > 0 ? -point.x : point.x, point.y};
    }
    return result;
}

Shape Shape::mapped(Vec2 uvMin, Vec2 uvMax) const {
    return withEachCorner([&](Corner& corner) { corner.uv = uvMin + corner.uv * (uvMax - uvMin); });
}

}  // namespace adeda::content
