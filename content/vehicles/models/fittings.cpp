/*
 * Builds the shared parts as free functions that keep no state: each models its shape around the
 * origin, paints it, and turns and moves it into place last. Wheels and lamps start as lathe
 * profiles about the Y axis, which is why they end with a turn. makePiece goes the other way,
 * taking a shape already in place back to its pivot so that the piece can move about it, and
 * makeBreakable adds the size of its box.
 */
#include "content/vehicles/models/fittings.h"

namespace adeda::content {

using namespace palette;

namespace {

// Wheels are turned on the lathe lying flat, rim up, and then stood on their tread.
Shape stoodUp(const Shape& wheel) {
    // A turn of -90 degrees about Z takes +Y to +X, so the rim that faced up now faces right.
    return wheel.turned(0, 0, -90);
}

Shape treadBlocks(const WheelStyle& style) {
    // Leaves before the division below, as plain tyres have no lugs.
    if (style.lugs == 0) return {};
    const float pitch = 2 * kPi * style.radius / style.lugs;
    const Shape block = box(pitch * 0.45f, style.width * 0.55f, style.radius * 0.16f)
                            .where([](Vec3, Vec3 normal) { return normal.z > -0.5f; })
                            .turned(0, 0, 18)
                            .at(0, style.width * 0.22f, style.radius * 0.93f);
    // The second row is mirrored across the tread and shifted by half a step: with 12 lugs the
    // blocks are 30 degrees apart and the rows 15 degrees out of line.
    return (block + block.mirrored(Axis::y).turned(0, 180.f / style.lugs, 0))
        .ringed(style.lugs)
        .painted(lighter(kTyre, 0.05f));
}

Shape spokes(const WheelStyle& style, float rim, float y) {
    const float half = style.spokeWidth / 2;
    Shape spoke;
    // Half a spoke, highest along its middle line and narrower at the rim; mirroring gives it a
    // ridge. The cone hides the place where the spokes meet.
    spoke.addFace(
        {{0, y + 0.015f, 0}, {0, y, rim}, {half * 0.8f, y - 0.02f, rim}, {half * 1.2f, y - 0.01f, 0}});
    return spoke.paired().ringed(style.spokes).painted(style.rim) +
           cone(rim * 0.3f, 0.04f, 6).at(0, y + 0.025f, 0).painted(darker(style.rim, 0.3f));
}

}  // namespace

Piece makePiece(const std::string& name, const Shape& inPlace, Vec3 pivot, Quat rotation,
                Ref<Material> material) {
    // Moves the pivot to the origin first, then undoes the rotation. Placing the mesh at pivot
    // with rotation restores the original position, so the order matters.
    return {name, inPlace.at(-pivot).turned(inverted(rotation)).mesh(name), std::move(material), pivot,
            rotation};
}

BreakablePiece makeBreakable(const std::string& name, const Shape& inPlace, Ref<Material> material) {
    constexpr float kThinnest = 0.08f;  // m: even a lens needs a box to fall with
    const Bounds bounds = inPlace.bounds();
    // Each axis is raised to the minimum separately, so a flat lens keeps its real width and
    // height.
    return {makePiece(name, inPlace, bounds.centre(), kNoRotation, std::move(material)),
            glm::max(bounds.size(), Vec3(kThinnest)), std::nullopt};
}

Shape carWheel(const WheelStyle& style) {
    // With lugs the tyre itself shrinks to 0.94 of the radius, and the blocks, reaching about
    // 1.01, stand out from it and bring the wheel back to size.
    const float radius = style.radius * (style.lugs > 0 ? 0.94f : 1), y = style.width / 2;
    const float rim = style.radius * style.rimShare, shoulder = radius * 0.12f, lip = rim * 0.86f;
    const auto turn = [&](const std::vector<Vec2>& profile) { return lathe(profile, style.sides, 60); };

    Shape wheel =
        turn({{0, -y}, {radius, -y}, {radius, y - shoulder}, {radius - shoulder, y}}).painted(kTyre);
    wheel += turn({{radius - shoulder, y}, {rim, y}}).painted(style.sidewall);
    if (style.spokes == 0) {
        wheel += turn({{rim, y}, {rim * 0.7f, y - 0.025f}}).painted(style.rim);
        wheel += turn({{rim * 0.7f, y - 0.025f}, {0, y + 0.03f}}).painted(kChrome);
    } else {
        wheel += turn({{rim, y}, {lip, y - 0.015f}}).painted(style.rim);
        // A dark dish, 0.1 deep at the hub, lies behind the spokes so that the gaps between them
        // look open.
        wheel += turn({{lip, y - 0.015f}, {0, y - 0.1f}}).painted(kShadowed);
        wheel += spokes(style, lip, y - 0.005f);
    }
    return stoodUp(wheel + treadBlocks(style));
}

Shape bikeWheel(const WheelStyle& style) {
    const float y = style.width / 2, rim = style.radius * style.rimShare, lip = rim - 0.035f;
    const float widest = lerp(rim, style.radius, 0.6f);
    const auto turn = [&](const std::vector<Vec2>& profile) { return lathe(profile, style.sides, 80); };

    Shape half = turn({{style.radius, 0}, {style.radius - 0.015f, y * 0.6f}, {widest, y}}).painted(kTyre);
    half += turn({{widest, y}, {rim, y * 0.7f}}).painted(style.sidewall);
    half += turn({{rim, y * 0.7f}, {lip, 0}}).painted(style.rim);
    const Shape spoke = beam(kZero, {0, 0, rim}, style.spokeWidth, 0.025f).painted(style.rim);
    const Shape brakeDisc = cylinder(rim * 0.45f, style.width * 0.6f, 8).painted(kSteel);
    // Only the tyre and rim are modelled as a half and mirrored; the spokes and disc already
    // straddle the middle.
    return stoodUp(half.paired(Axis::y) + spoke.ringed(style.spokes) + brakeDisc);
}

LampShapes roundLamp(Vec3 position, float radius, Color light) {
    constexpr int kSides = 10;
    const Shape bowl =
        lathe({{0, -radius}, {radius * 0.9f, -radius * 0.55f}, {radius * 1.15f, 0}, {0, 0}}, kSides);
    const Shape lens =
        lathe({{radius, 0}, {0, radius * 0.3f}}, kSides).graded(lerp(light, kLampAmber, 0.35f), light);
    return {bowl.painted(kChrome).aimed(kForward).at(position), lens.aimed(kForward).at(position)};
}

Shape exhaustPipe(const Path& path, float radius) {
    // The path needs at least two points, the last two of them different, to give a direction. The
    // dark disc sits 4 mm beyond the end and passes for the bore.
    const Vec3 out = normalized(path.back() - path[path.size() - 2]);
    return tube(path, radius).painted(kChrome) +
           disc(radius * 0.7f, 6).painted(kShadowed).aimed(out).at(path.back() + out * 0.004f);
}

Shape coilSpring(Vec3 from, Vec3 to, float radius, Color color) {
    constexpr int kTurns = 4;
    // Four rings at a fifth of the length: a spring of 0.5 has them 0.1 apart.
    const float pitch = distance(from, to) / (kTurns + 1);
    const Shape coil = lathe({{radius * 0.4f, -pitch * 0.4f}, {radius, 0}, {radius * 0.4f, pitch * 0.4f}}, 6);
    return rod(from, to, radius * 0.45f, 5).painted(kChrome) +
           coil.row(kTurns, {0, pitch, 0}).painted(color).aimed(to - from).at((from + to) * 0.5f);
}

Shape dial(float radius, float reading, Color accent) {
    constexpr float kSweep = 240;  // degrees
    constexpr int kMarks = 9;
    // Maps a share of 0, 0.5 or 1 to +120, 0 or -120 degrees, for marks and needle alike. A
    // reading outside 0..1 is not clamped and swings past the scale.
    const auto at = [](const Shape& mark, float share) { return mark.turned(0, 0, (0.5f - share) * kSweep); };
    Shape face = polygon(circle({0, 0}, radius, 16)).painted(kSilver);
    face += polygon(circle({0, 0}, radius * 0.9f, 16)).painted(kInk).at(0, 0, -0.002f);
    for (int i = 0; i < kMarks; ++i) {
        const Shape mark = quad(radius * 0.08f, radius * 0.2f).at(0, radius * 0.7f, -0.004f);
        face += at(mark.painted(i < kMarks - 2 ? kWhite : kLampRed), float(i) / (kMarks - 1));
    }
    const Outline needle{
        {-0.08f * radius, -0.15f * radius}, {0.08f * radius, -0.15f * radius}, {0, 0.75f * radius}};
    return face + at(polygon(needle).painted(accent).at(0, 0, -0.006f), reading);
}

Path archPath(float x, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Path path;
    // Gives steps + 1 points, both ends included; steps must be at least 1. With centre (1.35,
    // 0.36) and radius 0.425, 90 degrees gives y = 0.785 at z = 1.35.
    for (int i = 0; i <= steps; ++i) {
        const float angle = kDegToRad * lerp(fromDegrees, toDegrees, float(i) / steps);
        path.emplace_back(x, centre.y + radius * std::sin(angle), centre.x + radius * std::cos(angle));
    }
    return path;
}

}  // namespace adeda::content
