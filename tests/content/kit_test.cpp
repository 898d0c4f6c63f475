/*
 * Checks the modelling kit by measuring what it builds: volumes, areas, bounds, pixels and vertex
 * counts are compared with figures worked out by hand or drawn another way. The volume and area
 * helpers share one walk over a shape's triangles and differ in what they add up for each.
 */
#include "content/kit/kit.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace adeda::content {
namespace {

// Takes the corners in threes. The measure gets a triangle's first corner and the cross product of
// two edges, which is twice the area in length and points to the side that the winding faces.
template <class Measure>
float sumOverTriangles(const Shape& shape, Measure measure) {
    float sum = 0;
    for (auto corner = shape.corners().begin(); corner != shape.corners().end(); corner += 3)
        sum += measure(corner[0].position, cross(corner[1].position - corner[0].position,
                                                 corner[2].position - corner[0].position));
    return sum;
}

// Right only for a closed skin whose faces all look outwards.
float volumeOf(const Shape& shape) {
    // Adds up signed tetrahedra between the origin and each triangle. A face in a plane through
    // the origin would add nothing, and could be missing or reversed unnoticed, so the shape is
    // moved away first.
    return sumOverTriangles(shape.at(3, 5, 7),
                            [](Vec3 point, Vec3 doubleArea) { return dot(point, doubleArea) / 6; });
}

float areaOf(const Shape& shape) {
    return sumOverTriangles(shape, [](Vec3, Vec3 doubleArea) { return length(doubleArea) / 2; });
}

TEST(Kit, SolidsAreClosedAndFaceOutwards) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline reversedEll(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        Shape shape;
        // Worked out from the sizes: the frame is (16 - 4) * 1 = 12, the bent bar two legs of 4
        // with a section of 1, and the five-sided cylinder 2 * 2.5 * sin 72° = 4.755.
        float volume;
    } solids[] = {
        {"box", box(1, 2, 3), 6},
        {"mirrored box", box(1, 2, 3).at(2, 0, 0).mirrored(), 6},
        {"bevelled box", bevelBox(1, 2, 3, 0.01f), 6},
        {"wedge", wedge(1, 2, 3), 3},
        {"pyramid", pyramid(1, 2, 3), 2},
        {"cylinder", cylinder(1, 2, 64), 2 * kPi},
        {"odd cylinder", cylinder(1, 2, 5), 4.755f},
        {"cone", cone(1, 3, 64), kPi},
        {"sphere", sphere(1, 64), 4 * kPi / 3},
        {"torus", torus(2, 1, 64, 64), 4 * kPi * kPi},
        {"concave extrusion", extrusion(ell, 2), 6},
        {"clockwise profile", profile(reversedEll, 2), 6},
        {"slab", slab(ell, 2), 6},
        {"frame", extrusion(std::vector{rectangle({0, 0}, {4, 4}), rectangle({0, 0}, {2, 2})}, 1), 12},
        {"bent bar", sweep(rectangle({0, 0}, {1, 1}), {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}}), 8},
    };
    for (const auto& [name, shape, volume] : solids) {
        // One percent leaves room for flat facets: 64 sides fill about 99.8% of a circle.
        EXPECT_NEAR(volumeOf(shape), volume, volume * 0.01f) << name;
        const auto normalsDisagree = [](Vec3 normal, const Corner& corner) {
            return dot(normal, corner.normal) <= 0;
        };
        const Shape facets = shape.flat();
        // Compares by index, so flat() has to keep the number and order of the corners.
        for (std::size_t i = 0; i < shape.corners().size(); ++i)
            ASSERT_FALSE(normalsDisagree(facets.corners()[i].normal, shape.corners()[i])) << name;
    }
}

TEST(Kit, CutsKeepEveryBitOfSurface) {
    const Shape cube = box(2, 2, 2);
    const Outline window = rectangle({0.2f, 0.1f}, {1, 0.5f});
    EXPECT_NEAR(areaOf(cube.banded(Axis::y, -0.3f, 1, palette::kRed)), 24, 1e-3f);
    EXPECT_NEAR(areaOf(cube.clipped(Axis::y, -0.25f, 0.25f)), 4, 1e-3f);
    EXPECT_NEAR(areaOf(cube.pierced(window, Side::front)), 23, 1e-3f);

    const Shape sticker = cube.decal(window, Side::front, 0.01f);
    EXPECT_NEAR(areaOf(sticker), 0.5f, 1e-3f);
    EXPECT_NEAR(sticker.bounds().min.z, 1.01f, 1e-4f);
}

TEST(Kit, LettersCoverWhatTheCanvasInks) {
    // Holes, islands and concave corners: the traced letters must agree with Cairo's own filling.
    constexpr float kHeight = 100;
    for (const char* text : {"B8", "%e", "Wig&"}) {
        Canvas canvas(600, 300);
        const Ref<Texture> picture = canvas.text(text, {300, 150}, kHeight, palette::kInk).texture("letters");
        float inked = 0;
        // Alpha counts a partly covered edge pixel as a fraction. Both letterings are 100 high, so
        // one pixel is one unit of area.
        for (const Color32 pixel : picture->pixels()) inked += pixel.toColor().a;
        EXPECT_NEAR(areaOf(lettering(text, kHeight)), inked, inked * 0.05f) << text;
    }
    EXPECT_NEAR(lettering("HE", 2).bounds().size().y, 2, 0.02f);
    EXPECT_TRUE(lettering(" ", 1, 1).empty());
}

TEST(Kit, TheTopOfACanvasIsTheTopOfItsTexture) {
    // The canvas counts y downwards and the texture's rows upwards, so the painted upper half is
    // rows 2 and 3. Half alpha, 127.5, rounds to 128, and the red stays at full strength.
    const Ref<Texture> texture = Canvas(4, 4).rect({0, 0}, {4, 2}, Color{1, 0, 0, 0.5f}).texture("half");
    EXPECT_EQ(texture->pixel(1, 3), Color32(255, 0, 0, 128));
    EXPECT_EQ(texture->pixel(1, 0).a, 0);
}

TEST(Kit, MeshesShareEqualCornersOnly) {
    // Each of the box's 8 points serves three faces with different normals, hence 6 * 4 = 24
    // vertices. Smoothed and mapped to a single point, the pyramid's corners differ in position
    // alone, which leaves 4 + 1.
    EXPECT_EQ(box(1, 1, 1).mesh("box")->vertexCount(), 24);
    EXPECT_EQ(pyramid(1, 1, 1).smooth(180).mapped({0, 0}, {0, 0}).mesh("blob")->vertexCount(), 5);
}

}  // namespace
}  // namespace adeda::content
