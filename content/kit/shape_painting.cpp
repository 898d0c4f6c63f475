// Colours, normals and the shading that is baked into corners.
#include <algorithm>
#include <array>
#include <map>

#include "content/kit/palette.h"
#include "content/kit/shape.h"

namespace adeda::content {
namespace {

using PlaceKey = std::array<long, 3>;

// Points in the same cell share a key; at 2000 cells per metre, a cell is 0.5 mm wide.
PlaceKey keyOf(Vec3 point, float cellsPerUnit) {
    return {std::lround(point.x * cellsPerUnit), std::lround(point.y * cellsPerUnit),
            std::lround(point.z * cellsPerUnit)};
}

Vec3 centreOf(const Corner* triangle) {
    return (triangle[0].position + triangle[1].position + triangle[2].position) / 3.f;
}

// The normal follows from the winding, not from the stored normals, which may be smoothed. Only a
// triangle without area falls back on its first corner's.
Vec3 normalOf(const Corner* triangle) {
    const Vec3 area =
        cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
    return area == Vec3(0) ? triangle[0].normal : glm::normalize(area);
}

// The angle that a triangle spans at one of its corners.
float angleAt(const std::vector<Corner>& corners, size_t index) {
    // The remainders wrap around within the triangle: index 4 belongs to the one starting at 3,
    // and its neighbours are 5 and 3.
    const size_t first = index - index % 3;
    const Vec3 a = corners[first + (index + 1) % 3].position - corners[index].position;
    const Vec3 b = corners[first + (index + 2) % 3].position - corners[index].position;
    // Unlike an arc cosine, this needs no normalized edges and stays accurate for tiny angles.
    return std::atan2(length(cross(a, b)), dot(a, b));
}

Color dimmed(Color color, float amount) {
    // Green and blue lose less than red: white dimmed by 0.5 becomes (0.5, 0.525, 0.6). Alpha is
    // left alone because it holds the shine.
    constexpr float kBlueKept = 0.8f, kGreenKept = 0.95f;  // shade is cool
    return {color.r * (1 - amount), color.g * (1 - amount * kGreenKept), color.b * (1 - amount * kBlueKept),
            color.a};
}

// How far a ray goes before it meets the triangle's front, or `limit`.
float distanceTo(const Corner* triangle, Vec3 origin, Vec3 direction, float limit) {
    const Vec3 edge1 = triangle[1].position - triangle[0].position,
               edge2 = triangle[2].position - triangle[0].position;
    const Vec3 across = cross(direction, edge2);
    const float determinant = dot(edge1, across);
    // The determinant is positive only where the ray meets the front, so this skips back faces and
    // parallel rays, and keeps the division below away from zero.
    if (determinant < 1e-9f) return limit;
    const Vec3 offset = origin - triangle[0].position, along = cross(offset, edge1);
    const float u = dot(offset, across), v = dot(direction, along);
    // u and v are still multiplied by the determinant, so they are compared with it rather than
    // with 1.
    if (u < 0 || v < 0 || u + v > determinant) return limit;
    const float hit = dot(edge2, along) / determinant;
    return hit > 0 ? std::min(hit, limit) : limit;
}

std::vector<const Corner*> trianglesNear(const std::vector<Corner>& corners, Vec3 point, float reach) {
    std::vector<const Corner*> near;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        // The nearest point of the triangle's bounding box stands in for that of the triangle.
        // This may let in a triangle that is too far away but never loses one within reach.
        const Vec3 closest = glm::clamp(point, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
        if (distance(closest, point) < reach) near.push_back(&corners[i]);
    }
    return near;
}

// The share, 0..1, of the sky over a corner that is hidden.
float occlusionAt(const std::vector<Corner>& corners, const Corner& corner, float reach, bool onGround) {
    constexpr int kRays = 20;
    constexpr float kGoldenAngle = 2.39996f;
    // Starting slightly off the surface keeps rays from hitting the faces they leave; at a reach
    // of 0.6 the gap is 2.4 cm.
    const Vec3 origin = corner.position + corner.normal * (0.04f * reach);
    const Quat frame = fromToRotation(kUp, corner.normal);
    const auto near = trianglesNear(corners, origin, reach);
    float hidden = 0;
    for (int ray = 0; ray < kRays; ++ray) {
        // The golden angle spreads the rays in a spiral without clumps. The square root spaces
        // them evenly over a disc, which, raised to a hemisphere, favours directions near the
        // normal.
        const float spread = std::sqrt((ray + 0.5f) / kRays), angle = ray * kGoldenAngle;
        const Vec3 direction =
            frame * Vec3(spread * std::cos(angle), std::sqrt(1 - spread * spread), spread * std::sin(angle));
        float free = reach;
        // The distance along a falling ray to y = 0. A start below the ground gives a negative
        // value, clamped to 0, so that ray counts as fully hidden.
        if (onGround && direction.y < 0) free = std::clamp(origin.y / -direction.y, 0.f, reach);
        for (const Corner* triangle : near) free = distanceTo(triangle, origin, direction, free);
        // Near obstacles weigh more: a hit at half the reach hides 0.75 of the ray, one at full
        // reach nothing.
        hidden += 1 - (free / reach) * (free / reach);
    }
    return hidden / kRays;
}

}  // namespace

Shape Shape::painted(Color color) const {
    return withEachCorner([&](Corner& corner) { corner.color = color; });
}

Shape Shape::paintedBy(const std::function<Color(const Corner&)>& paint) const {
    return withEachCorner([&](Corner& corner) { corner.color = paint(corner); });
}

Shape Shape::paintedWhere(const FaceTest& test, Color color) const {
    Shape result = *this;
    for (size_t i = 0; i < corners_.size(); i += 3)
        if (test(centreOf(&corners_[i]), normalOf(&corners_[i])))
            for (size_t k = i; k < i + 3; ++k) result.corners_[k].color = color;
    return result;
}

Shape Shape::where(const FaceTest& test) const {
    Shape result;
    for (size_t i = 0; i < corners_.size(); i += 3)
        if (test(centreOf(&corners_[i]), normalOf(&corners_[i])))
            result.addTriangle(corners_[i], corners_[i + 1], corners_[i + 2]);
    return result;
}

Shape Shape::repainted(Color from, Color to) const {
    // Only an exact match counts, so repaint before shading or grading changes the colours.
    return paintedBy([&](const Corner& corner) { return corner.color == from ? to : corner.color; });
}

Shape Shape::graded(Color bottom, Color top) const {
    const Bounds box = bounds();
    // Keeps a shape without height from dividing by zero; all of it then gets the bottom colour.
    const float height = std::max(box.size().y, 1e-6f);
    return paintedBy([&](const Corner& c) { return lerp(bottom, top, (c.position.y - box.min.y) / height); });
}

Shape Shape::mottled(float amount, unsigned seed) const {
    Shape result = *this;
    for (size_t i = 0; i < corners_.size(); ++i) {
        // Sampling at the triangle's centre gives its three corners one common shift. With an
        // amount of 0.1, noise of 0.25 yields -0.05, which darkens.
        const float shift = amount * (2 * noiseAt(centreOf(&corners_[i - i % 3]), seed) - 1);
        Color& color = result.corners_[i].color;
        color = shift < 0 ? darker(color, -shift) : lighter(color, shift);
    }
    return result;
}

Shape Shape::shiny(float shine) const {
    return withEachCorner([&](Corner& corner) { corner.color.a = shine; });
}

Shape Shape::flat() const {
    Shape result = *this;
    for (size_t i = 0; i < corners_.size(); ++i) result.corners_[i].normal = normalOf(&corners_[i - i % 3]);
    return result;
}

Shape Shape::smooth(float creaseDegrees) const {
    constexpr float kCellsPerMetre = 2000;
    // Comparing cosines saves an arc cosine per pair: normals agree if their dot product is at
    // least this, about 0.64 for 50 degrees. A box's edges, at 0, stay hard.
    const float leastAgreement = std::cos(kDegToRad * creaseDegrees);
    // Sums read these untouched facet normals while results go elsewhere, so the order of corners
    // doesn't matter.
    const Shape facets = flat();
    std::map<PlaceKey, std::vector<size_t>> meeting;
    for (size_t i = 0; i < corners_.size(); ++i)
        meeting[keyOf(corners_[i].position, kCellsPerMetre)].push_back(i);

    Shape result = facets;
    for (const auto& [place, indices] : meeting) {
        for (size_t i : indices) {
            Vec3 sum(0);
            // Weighting by angle makes a flat side count the same however it is split: two 45
            // degree corners weigh as much as one of 90.
            for (size_t other : indices)
                if (dot(facets.corners_[i].normal, facets.corners_[other].normal) >= leastAgreement)
                    sum += facets.corners_[other].normal * angleAt(corners_, other);
            // Normals that cancel out leave the facet's own in place.
            if (length(sum) > 1e-6f) result.corners_[i].normal = glm::normalize(sum);
        }
    }
    return result;
}

Shape Shape::shaded(float strength) const {
    const Bounds box = bounds();
    const float height = std::max(box.size().y, 1e-6f);
    return paintedBy([&](const Corner& corner) {
        const float depth = 1 - (corner.position.y - box.min.y) / height;
        // Squaring gathers the shade near the bottom, and faces that look up get up to 60% less. A
        // wall's middle has a lowness of 0.25, so a strength of 0.3 dims it by 0.075. Undersides
        // get the full strength at any height.
        const float lowness = depth * depth * (1 - 0.6f * std::max(corner.normal.y, 0.f));
        return dimmed(corner.color, strength * std::max(lowness, -corner.normal.y));
    });
}

Shape Shape::occluded(float reach, float strength, bool onGround) const {
    std::map<std::pair<PlaceKey, PlaceKey>, float> known;
    return paintedBy([&](const Corner& corner) {
        // Corners that agree in place to about 1 mm and roughly in normal share one result, as
        // casting the rays is the costly part.
        const auto [entry, isNew] =
            known.try_emplace({keyOf(corner.position, 1000), keyOf(corner.normal, 20)});
        if (isNew) entry->second = occlusionAt(corners_, corner, reach, onGround);
        return dimmed(corner.color, strength * entry->second);
    });
}

}  // namespace adeda::content
