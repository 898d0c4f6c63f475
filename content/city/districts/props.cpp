#include "content/city/districts/props.h"

namespace adeda::content {
namespace {

using namespace palette;

constexpr float kRootDepth = 0.5f;     // m, for slopes

Shape sidesOf(const Shape& shape) {
    return shape.where([](Vec3, Vec3 normal) { return std::abs(normal.y) < 0.95f; });
}

Shape trunk(float radius, float height) {
    return sidesOf(frustum(radius, radius * 0.7f, height + kRootDepth, 4)).standing().at(0, -kRootDepth, 0).painted(kBark);
}

Shape crown(float radius, float height, Color color, Random& random) {
    const Shape ball = lathe({{0, 0}, {radius * 0.95f, height * 0.22f}, {radius, height * 0.6f}, {radius * 0.55f, height * 0.92f}, {0, height}}, 5);
    return ball.jittered(radius * 0.14f, random.next()).graded(darker(color, 0.22f), lighter(color, 0.16f));
}

Shape pine(Random& random) {
    Shape tree = trunk(0.35f, 2);
    const Color needles = lerp(kPine, kLeaf, random.range(0.0f, 0.35f));
    for (int tier = 0; tier < 3; ++tier)
        tree += cone(2.9f - 0.7f * tier, 4, 5).standing().turned(0, 36.0f * tier, 0).at(0, 1.6f + 2.1f * tier, 0).graded(darker(needles, 0.2f), lighter(needles, 0.12f));
    return tree;
}

Shape palm() {
    const Vec3 top{0.9f, 7.5f, 0};
    Shape frond;
    frond.addFace({{0, 0, 0}, {-0.75f, 0.55f, 1.8f}, {0.75f, 0.55f, 1.8f}}, kLeaf);
    frond.addFace({{-0.75f, 0.55f, 1.8f}, {0, -0.9f, 3.9f}, {0.75f, 0.55f, 1.8f}}, lighter(kLeaf, 0.12f));
    return sidesOf(taperedRod({0, -kRootDepth, 0}, top, 0.32f, 0.18f, 4)).painted(kWood) + frond.doubleSided().ringed(7).at(top);
}

}  // namespace

Shape treeShape(Tree kind, Random& random) {
    const Color leaves = lerp(kLeaf, kLime, random.range(0.0f, 0.45f));
    Shape tree;
    switch (kind) {
    case Tree::round: tree = trunk(0.35f, 3) + crown(2.9f, 5, leaves, random).at(0, 2.4f, 0); break;
    case Tree::blossom: tree = trunk(0.3f, 3) + crown(2.7f, 3.8f, lighter(kPink, 0.35f), random).at(0, 2.4f, 0); break;
    case Tree::poplar: tree = trunk(0.3f, 2) + crown(1.5f, 8.5f, darker(leaves, 0.1f), random).at(0, 1.4f, 0); break;
    case Tree::pine: tree = pine(random); break;
    case Tree::palm: tree = palm(); break;
    }
    const float size = random.range(0.85f, 1.25f);
    return tree.scaled(size).turned(0, random.range(0.0f, 360.0f), 0);
}

Shape rock(float radius, Color color, Random& random) {
    const Shape lump = lathe({{radius, -radius * 0.4f}, {radius * 0.9f, radius * 0.5f}, {radius * 0.4f, radius}, {0, radius}}, 5);
    return lump.jittered(radius * 0.22f, random.next()).graded(darker(color, 0.15f), lighter(color, 0.1f));
}

Shape bush(float radius, Color color, Random& random) {
    const Shape mound = lathe({{radius * 0.8f, -0.2f}, {radius, radius * 0.6f}, {0, radius * 1.3f}}, 5);
    return mound.jittered(radius * 0.15f, random.next()).graded(darker(color, 0.2f), lighter(color, 0.12f));
}

Shape standingBox(float width, float height, float depth) {
    return box(width, height, depth).standing().where([](Vec3, Vec3 normal) { return normal.y > -0.5f; });
}

Shape bench() {
    const Shape slats = standingBox(1.9f, 0.08f, 0.55f).at(0, 0.45f, 0) + standingBox(1.9f, 0.4f, 0.08f).at(0, 0.6f, -0.28f);
    return slats.painted(kWood) + sidesOf(standingBox(0.1f, 0.6f, 0.55f)).at(0.8f, -0.1f, -0.03f).paired().painted(kCharcoal);
}

Shape parasol(Color color) {
    const Shape canopy = cone(1.7f, 0.7f, 8).flat().at(0, 2.5f, 0).painted(color);
    const auto isEverySecondPanel = [](Vec3 centre, Vec3) { return int((std::atan2(centre.x, centre.z) + kPi) * 4 / kPi) % 2 == 0; };
    return canopy.paintedWhere(isEverySecondPanel, kCream) + sidesOf(cylinder(0.05f, 2.6f, 3)).at(0, 1.1f, 0).painted(kCream);
}

Shape flag(Color color, float height) {
    Shape cloth;
    cloth.addFace({{0, height, 0}, {2.6f, height - 0.7f, 0.4f}, {0, height - 1.5f, 0}}, color);
    return cloth.doubleSided() + sidesOf(cylinder(0.08f, height + kRootDepth, 3)).standing().at(0, -kRootDepth, 0).painted(kSilver);
}

Shape signboard(const std::string& text, float letterHeight, Color board, Color letters) {
    const Shape words = lettering(text, letterHeight).turned(0, 180, 0).painted(letters);
    const float thickness = letterHeight * 0.2f;
    return box(words.bounds().size().x + letterHeight, letterHeight * 1.7f, thickness).painted(board) + words.at(0, 0, thickness / 2 + 0.06f);
}

}  // namespace adeda::content
