/*
 * Builds small models of trees, bushes, rocks and street pieces from simple solids, and hands them
 * back without placing them. All variation comes from the caller's Random, so the order of the
 * draws decides how each model turns out. treeModel picks a builder for the kind of tree and then
 * gives the result its size and direction, while floweringBush grows its blooms from the faces of
 * a finished bush. Faces that would never be seen are filtered out along the way to keep the
 * triangle counts low.
 */
#include "content/city/districts/props.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kRootDepth = 0.5f;  // m, for slopes

// Drops faces that point within about 18 degrees of straight up or down, which are the end caps of
// an upright shape.
Shape sidesOf(const Shape& shape) {
    return shape.where([](Vec3, Vec3 normal) { return std::abs(normal.y) < 0.95f; });
}

Shape spike(float radius, float height, int sides) {
    return sidesOf(cone(radius, height, sides).standing());
}

// The length grows by the root depth and the whole is lowered by as much, so the trunk still rises
// to height above the ground.
Shape trunk(float radius, float height) {
    return sidesOf(frustum(radius, radius * 0.7f, height + kRootDepth, 4))
        .standing()
        .at(0, -kRootDepth, 0)
        .painted(kBark);
}

/// Five-sided, from the height of its lowest leaves.
TreeModel broadleaf(float radius, float bottom, float height, Color color, Random& random) {
    // Profiles are in fractions of the radius and height, so one outline serves every size. With
    // radius 2.9, bottom 2.4 and height 5, the point {1, 0.6} lands 2.9 out and 5.4 up. Roughness
    // is applied before scaling, so it grows with the tree.
    const auto foliage = [&](const std::vector<Vec2>& profile, float roughness) {
        const Shape crown = lathe(profile, 5)
                                .jittered(roughness, random.next())
                                .graded(darker(color, 0.22f), lighter(color, 0.16f));
        return crown.scaled(radius, height, radius).at(0, bottom, 0);
    };
    // The trunk runs 0.6 into the crown to hide its open top. The core's outline is narrower and
    // shorter than the crown's, which keeps it inside.
    return {trunk(0.35f, bottom + 0.6f) +
                foliage({{0, 0}, {0.95f, 0.22f}, {1, 0.6f}, {0.55f, 0.92f}, {0, 1}}, 0.07f),
            foliage({{0.7f, 0.24f}, {0.78f, 0.66f}, {0, 0.92f}}, 0) +
                spike(0.24f, bottom + height * 0.7f, 3).painted(kBark)};
}

TreeModel pine(Random& random) {
    Shape tree = trunk(0.35f, 2);
    const Color needles = lerp(kPine, kLeaf, random.range(0.0f, 0.35f));
    for (int tier = 0; tier < 3; ++tier) {
        const Shape boughs = cone(2.9f - 0.7f * tier, 4, 5).standing().at(0, 1.6f + 2.1f * tier, 0);
        tree += boughs.graded(darker(needles, 0.2f), lighter(needles, 0.12f));
    }
    // The core must stay within the notches between the tiers. At y = 3.7, where the second cone
    // begins, the lowest one has narrowed to 1.38 and the core to 1.35.
    return {tree, spike(1.85f, 7.4f, 5).at(0, 1.7f, 0).painted(needles)};
}

Shape palm() {
    const Vec3 top{0.9f, 7.5f, 0};
    Shape frond;
    frond.addFace({{0, 0, 0}, {-0.75f, 0.55f, 1.8f}, {0.75f, 0.55f, 1.8f}}, kLeaf);
    frond.addFace({{-0.75f, 0.55f, 1.8f}, {0, -0.9f, 3.9f}, {0.75f, 0.55f, 1.8f}}, lighter(kLeaf, 0.12f));
    // The fronds are ringed before they are moved, so they spread around the leaning trunk's top
    // and not around the origin.
    return sidesOf(taperedRod({0, -kRootDepth, 0}, top, 0.32f, 0.18f, 4)).painted(kWood) +
           frond.doubleSided().ringed(7).at(top);
}

}  // namespace

TreeModel treeModel(Tree kind, Random& random) {
    const Color leaves = lerp(kLeaf, kLime, random.range(0.0f, 0.45f));
    TreeModel tree;
    switch (kind) {
        case Tree::round: tree = broadleaf(2.9f, 2.4f, 5, leaves, random); break;
        case Tree::blossom: tree = broadleaf(2.7f, 2.4f, 3.8f, lighter(kPink, 0.35f), random); break;
        case Tree::poplar: tree = broadleaf(1.5f, 1.4f, 8.5f, darker(leaves, 0.1f), random); break;
        case Tree::pine: tree = pine(random); break;
        // A palm has no core, so whoever uses the model must accept an empty one.
        case Tree::palm: tree.whole = palm(); break;
    }
    const float size = random.range(0.85f, 1.3f);
    const float yaw = random.range(0.0f, 360.0f);
    // Both shapes get the same size and yaw, or the core could poke out of the tree.
    return {tree.whole.scaled(size).turned(0, yaw, 0), tree.core.scaled(size).turned(0, yaw, 0)};
}

Shape floweringBush(float radius, Color flowers, Random& random) {
    const Shape leaves = bush(radius, kLeaf, random);
    Shape blooms;
    // Corners come in threes, one triangle each, and every face gets one bloom. The blooms gather
    // in their own shape, so leaves doesn't change while face points into it.
    for (size_t i = 0; i < leaves.corners().size(); i += 3) {
        const Corner* face = &leaves.corners()[i];
        const Vec3 middle = (face[0].position + face[1].position + face[2].position) / 3.0f;
        const Vec3 outwards =
            normalized(cross(face[1].position - face[0].position, face[2].position - face[0].position));
        // The small lift off the face keeps the bloom from coinciding with the leaf under it.
        blooms += disc(radius * 0.17f, 3).aimed(outwards).at(middle + outwards * 0.04f);
    }
    return leaves + blooms.painted(flowers);
}

Shape rock(float radius, Color color, Random& random) {
    const Shape lump = lathe(
        {{radius, -radius * 0.4f}, {radius * 0.9f, radius * 0.5f}, {radius * 0.4f, radius}, {0, radius}}, 5);
    return lump.jittered(radius * 0.22f, random.next()).graded(darker(color, 0.15f), lighter(color, 0.1f));
}

Shape bush(float radius, Color color, Random& random) {
    const Shape mound =
        lathe({{radius * 0.85f, -0.2f}, {radius, radius * 0.65f}, {0, radius * 1.15f}}, 6, 80);
    // The mound has six sides and repeats every 60 degrees, so this range covers every distinct
    // direction.
    return mound.turned(0, random.range(0.0f, 60.0f), 0).graded(darker(color, 0.2f), lighter(color, 0.12f));
}

Shape standingBox(float width, float height, float depth) {
    return box(width, height, depth).standing().where([](Vec3, Vec3 normal) { return normal.y > -0.5f; });
}

Shape bench() {
    const Shape slats =
        standingBox(1.9f, 0.08f, 0.55f).at(0, 0.45f, 0) + standingBox(1.9f, 0.4f, 0.08f).at(0, 0.6f, -0.28f);
    return slats.painted(kWood) +
           sidesOf(standingBox(0.1f, 0.6f, 0.55f)).at(0.8f, -0.1f, -0.03f).paired().painted(kCharcoal);
}

Shape parasol(Color color) {
    const Shape canopy = cone(1.7f, 0.7f, 8).flat().at(0, 2.5f, 0).painted(color);
    const auto isEverySecondPanel = [](Vec3 centre, Vec3) {
        // Turns the angle around the pole into 0 to 8, one step for each 45-degree panel, and
        // picks the even ones. A panel centred on 22.5 degrees gives 4.5, so 4, and turns cream.
        // The factor 4 must follow the cone's eight sides.
        return int((std::atan2(centre.x, centre.z) + kPi) * 4 / kPi) % 2 == 0;
    };
    return canopy.paintedWhere(isEverySecondPanel, kCream) +
           sidesOf(cylinder(0.05f, 2.6f, 3)).at(0, 1.1f, 0).painted(kCream);
}

Shape flag(Color color, float height) {
    Shape cloth;
    cloth.addFace({{0, height, 0}, {2.6f, height - 0.7f, 0.4f}, {0, height - 1.5f, 0}}, color);
    return cloth.doubleSided() +
           sidesOf(cylinder(0.08f, height + kRootDepth, 3)).standing().at(0, -kRootDepth, 0).painted(kSilver);
}

Shape signboard(const std::string& text, float letterHeight, Color board, Color letters) {
    const Shape words = lettering(text, letterHeight).turned(0, 180, 0).painted(letters);
    const float thickness = letterHeight * 0.2f;
    // The board is sized from the finished lettering, with half a letter height to spare at either
    // end. The words stand 0.06 in front of it.
    return box(words.bounds().size().x + letterHeight, letterHeight * 1.7f, thickness).painted(board) +
           words.at(0, 0, thickness / 2 + 0.06f);
}

}  // namespace adeda::content
