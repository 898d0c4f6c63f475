#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/kit/outline.h"
#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace adeda {
class Mesh;
}

namespace adeda::content {

enum class Axis { x, y, z };

// The side from which an outline is projected onto a shape. The outline's coordinates are (z, y) from
// the left or right, (x, y) from the front (+Z) or back, and (x, z) from the top.
enum class Side { left, right, front, back, top };

struct Corner {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
    Vec2 uv{0};
};

// A heap of coloured triangles. It is a value: every verb returns a changed copy, so a model reads
//
//     Shape bollard = cylinder(0.1f, 0.9f).standing().painted(palette::kRed);
//     bollard += sphere(0.12f).at(0, 0.9f, 0).painted(palette::kWhite);
//     addShape(street, "bollards", bollard.shaded().repeated(6, {2, 0, 0}));
class [[nodiscard]] Shape {
public:
    using FaceTest = std::function<bool(Vec3 centre, Vec3 normal)>;

    // Assembling. Corners go clockwise as seen from outside; faces without area are dropped.
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }
    void addTriangle(const Corner& a, const Corner& b, const Corner& c);
    void addFace(std::span<const Vec3> convexPolygon, Color color = {1, 1, 1, 1});
    void addFace(std::initializer_list<Vec3> convexPolygon, Color color = {1, 1, 1, 1});

    // Placing, always about the origin.
    Shape at(Vec3 offset) const;
    Shape at(float x, float y, float z) const { return at({x, y, z}); }
    Shape turned(Quat rotation) const;
    Shape turned(float pitch, float yaw, float roll) const;
    Shape aimed(Vec3 direction) const;  // turns +Y onto the direction
    Shape scaled(Vec3 factors) const;   // a negative factor mirrors
    Shape scaled(float x, float y, float z) const { return scaled({x, y, z}); }
    Shape scaled(float factor) const { return scaled(Vec3(factor)); }
    Shape standing() const;              // lifted until its lowest point is at y = 0
    Shape inflated(float metres) const;  // moved out along its normals
    Shape mirrored(Axis axis = Axis::x) const;

    // Multiplying.
    Shape paired(Axis axis = Axis::x) const;  // itself and its mirror image
    Shape repeated(int count, Vec3 step) const;
    Shape row(int count, Vec3 step) const;  // repeated, centred on where it stands
    Shape ringed(int count, Axis axis = Axis::y) const;

    // Bending. The result is flat-shaded.
    Shape warped(const std::function<Vec3(Vec3)>& move) const;
    Shape tapered(float topWidth, float topDepth) const;  // shares of the size at the bottom
    Shape jittered(float metres, unsigned seed = 0) const;

    // Painting. The glossy material reads a corner's alpha as its shine.
    Shape painted(Color color) const;
    Shape paintedWhere(const FaceTest& test, Color color) const;
    Shape paintedBy(const std::function<Color(const Corner&)>& paint) const;
    Shape repainted(Color from, Color to) const;
    Shape graded(Color bottom, Color top) const;
    Shape banded(Axis axis, float from, float to, Color color) const;  // cuts faces for crisp edges
    Shape mottled(float amount, unsigned seed = 0) const;              // each face a little off
    Shape shiny(float shine) const;
    Shape dull() const { return shiny(0); }

    // Shading.
    Shape smooth(float creaseDegrees = 50) const;
    Shape flat() const;
    Shape shaded(float strength = 0.3f) const;  // cheap: darker low down and underneath
    // Darkens corners that the rest of the shape, or the ground at y = 0, hides from the sky. It costs
    // corners x triangles: for single props, not for whole streets.
    Shape occluded(float reach = 0.6f, float strength = 0.55f, bool onGround = true) const;

    // Cutting. Outlines must be convex.
    Shape inverted() const;
    Shape doubleSided() const;
    Shape where(const FaceTest& test) const;
    Shape clipped(Axis axis, float from, float to) const;  // what lies between, left open
    Shape pierced(const Outline& outline, Side side) const;
    // The patch of this shape's surface under the outline, lifted clear of it: a sticker to paint and add.
    Shape decal(const Outline& outline, Side side, float lift = 0.006f) const;
    // Wraps a flat design, drawn as lettering() draws, onto this surface; `centre` is in the side's
    // coordinates.
    Shape decal(const Shape& design, Side side, Vec2 centre, float lift = 0.012f) const;

    // Texture coordinates.
    Shape tiled(float metresPerTile) const;      // projected along each face's main axis
    Shape mapped(Vec2 uvMin, Vec2 uvMax) const;  // squeezes 0..1 into a region of an atlas

    const std::vector<Corner>& corners() const { return corners_; }  // three a triangle
    int triangleCount() const { return int(corners_.size() / 3); }
    bool empty() const { return corners_.empty(); }
    Bounds bounds() const;

    // Equal corners are welded into one vertex.
    Ref<Mesh> mesh(const std::string& name) const;

private:
    template <class Change>
    Shape withEachCorner(Change change) const {
        Shape result = *this;
        for (Corner& corner : result.corners_) change(corner);
        return result;
    }

    std::vector<Corner> corners_;
};

inline Vec3 unit(Axis axis) {
    return {axis == Axis::x, axis == Axis::y, axis == Axis::z};
}

// A repeatable value in 0..1 for a place.
float noiseAt(Vec3 position, unsigned seed = 0);

}  // namespace adeda::content
