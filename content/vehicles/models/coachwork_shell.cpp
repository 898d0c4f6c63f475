// The body's shell, its wheels, and the finished model.
#include "content/vehicles/models/coachwork.h"

namespace adeda::content {
namespace {

constexpr float kArchGap = 0.065f;  // between a tyre and its arch

// Builds one ring of the shell: seven points up the +X side, one on the centre line, then the same
// seven mirrored on the way down. That makes 15 points at every station, so neighbouring rings
// match point for point in the loft.
Path sectionAt(const Station& at, float shoulder) {
    const float height = at.top - at.bottom, width = at.halfWidth;
    // The height limit keeps the shoulder above the widest point, which sits at half height. With
    // a shoulder of 0.2, a section 0.32 high and 0.66 in half width gets min(0.2, 0.134, 0.297) =
    // 0.134.
    const float round = std::min({shoulder, height * 0.42f, width * 0.45f});
    const std::vector<Vec2> half{{width - 0.09f, at.bottom},
                                 {width - 0.02f, at.bottom + height * 0.2f},
                                 {width, at.bottom + height * 0.5f},
                                 {width - 0.015f, at.top - round},
                                 {width - 0.015f - round * 0.35f, at.top - round * 0.3f},
                                 {width - 0.015f - round * 1.1f, at.top},
                                 {width * 0.42f, at.top + at.crown * 0.85f}};
    Path ring;
    for (const Vec2& point : half) ring.emplace_back(point, at.z);
    ring.emplace_back(0, at.top + at.crown, at.z);
    for (auto point = half.rbegin(); point != half.rend(); ++point)
        ring.emplace_back(-point->x, point->y, at.z);
    return ring;
}

// The station drawn in a little and pushed out along Z, to round an end off.
Station beyond(const Station& end, float push, float shrink) {
    return {end.z + push, end.halfWidth - shrink * 1.4f, end.bottom + shrink * 0.6f, end.top - shrink,
            end.crown * 0.7f};
}

}  // namespace

Coachwork::Coachwork(std::string name, Use use, const Chassis& chassis, const BodyPlan& body)
    : use_(use), chassis_(chassis), plan_(body) {
    model_.name = std::move(name);
    shapeShell();
    if (plan_.arches) {
        // One call per axle is enough: wheels 1 and 3 are on the +X side and cutArch deals with
        // both flanks. The shell must exist by now, as it is cut in place.
        cutArch(1);
        cutArch(3);
    }
}

// Interpolates between the two stations around z, so the plan needs at least two of them, sorted
// by rising z. Outside their range the first or last pair is used. Midway between tops of 0.88 and
// 0.92 the top is 0.9.
Station Coachwork::stationAt(float z) const {
    const auto& stations = plan_.stations;
    std::size_t next = 1;
    while (next + 1 < stations.size() && stations[next].z < z) ++next;
    const Station &a = stations[next - 1], &b = stations[next];
    const float t = inverseLerp(a.z, b.z, z);
    return {z, lerp(a.halfWidth, b.halfWidth, t), lerp(a.bottom, b.bottom, t), lerp(a.top, b.top, t),
            lerp(a.crown, b.crown, t)};
}

WheelStyle Coachwork::wheelStyle(int wheel) const {
    WheelStyle style = chassis_.wheel;
    if (wheel >= 2) {
        style.radius *= chassis_.rearWheelScale;
        // Width goes with the square of the scale: at 1.1 the radius gains 10% and the width 21%.
        style.width *= square(chassis_.rearWheelScale);
    }
    return style;
}

Vec3 Coachwork::hub(int wheel) const {
    // Odd wheels are on +X, and 0 and 1 are in front. A hub as high as its wheel's radius puts the
    // tyre's lowest point at y = 0.
    return {chassis_.track * (wheel % 2 ? 0.5f : -0.5f), wheelStyle(wheel).radius,
            chassis_.wheelbase * (wheel < 2 ? 0.5f : -0.5f)};
}

void Coachwork::shapeShell() {
    // A copy, because the two extra end rings are for the loft alone; stationAt goes on reading
    // the plan's own stations.
    std::vector<Station> stations = plan_.stations;
    const Station tail = stations.front(), nose = stations.back();
    stations.insert(stations.begin(), beyond(tail, -kEndRounding, 0.05f));
    stations.push_back(beyond(nose, kEndRounding, 0.05f));
    std::vector<Path> rings;
    rings.reserve(stations.size());
    for (const Station& station : stations) rings.push_back(sectionAt(station, plan_.shoulder));

    shell_ = loft(rings).smooth(48).painted(plan_.paint).shaded(0.3f);
    shell_ = shell_.paintedWhere([](Vec3, Vec3 normal) { return normal.y < -0.85f; }, kShadowed);
    model_.hull = shell_.bounds();
}

void Coachwork::cutArch(int wheel) {
    const Vec3 centre = hub(wheel);
    const Vec2 side(centre.z, centre.y);
    const Station station = stationAt(centre.z);
    const float radius = wheelStyle(wheel).radius + kArchGap;
    const float inner = centre.x - wheelStyle(wheel).width / 2 - 0.1f;
    // The angle at which the arch meets the floor. A floor at 0.22, a hub at 0.36 and a radius of
    // 0.425 give asin(-0.33), about -19 degrees, so the arc runs from -19 to 199. The clamp also
    // keeps the argument within asin's domain.
    const float start = kRadToDeg * std::asin(clamp((station.bottom - centre.y) / radius, -0.6f, 0.9f));
    const Path edge = archPath(station.halfWidth - 0.02f, side, radius, start, 180 - start,
                               use_ == Use::background ? 6 : 8);

    Outline opening{{edge.front().z, 0}};
    for (const Vec3& point : edge) opening.emplace_back(point.z, point.y);
    opening.emplace_back(edge.back().z, 0);
    // An arc that starts below the hub curls inwards at its ends. Dropping the two ground points
    // and closing through the circle's lowest point keeps the outline convex.
    if (start < 0) opening = Outline(opening.begin() + 1, opening.end() - 1);
    if (start < 0) opening.emplace_back(centre.z, centre.y - radius);

    // Only the flanks and the floor are cut: a low bonnet may run on between the wheels.
    const auto isCut = [&](Vec3 at, Vec3 normal) { return std::abs(at.x) > inner || normal.y < -0.85f; };
    // The two filters are exact opposites, so each face lands in one part only and none is lost or
    // doubled when they are joined again.
    shell_ = shell_.where(isCut).pierced(opening, Side::right) +
             shell_.where([&](Vec3 at, Vec3 normal) { return !isCut(at, normal); });

    Path back;
    for (const Vec3& point : edge) back.emplace_back(inner, point.y, point.z);
    // Once inverted, the faces look into the well. Those turned towards -X or straight up would
    // close its mouth or its bottom, so they go.
    const Shape well =
        loft({edge, back}).inverted().where([](Vec3, Vec3 n) { return n.x > -0.9f && n.y < 0.99f; });
    // The cut takes the underside across the full width; this tile closes it again between the two
    // wells.
    const Shape floor = tile(2 * inner, 2 * radius).inverted().at(0, station.bottom, centre.z);
    trim_ += (well.paired() + floor).painted(kShadowed);

    const Outline lip{{-0.07f, 0}, {0.07f, 0}, {0.06f, 0.045f}, {-0.07f, 0.075f}};
    Path rim = edge;
    // The lip follows the flank's own width at each point, not the width at the hub, so it stays
    // on a body that narrows towards its ends.
    for (Vec3& point : rim) point.x = stationAt(point.z).halfWidth - 0.015f;
    std::ranges::reverse(rim);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): trimmed only for a body with arches
    trim_ += sweep(lip, rim).smooth(40).painted(*plan_.arches).paired();
}

void Coachwork::fitWheels() {
    constexpr const char* kNames[] = {"wheel_fl", "wheel_fr", "wheel_rl", "wheel_rr"};
    for (int wheel = 0; wheel < 4; ++wheel) {
        const WheelStyle style = wheelStyle(wheel);
        const bool sameAsFront = wheel >= 2 && chassis_.rearWheelScale == 1;
        // Rear wheels of the same size share the front mesh of their side, which is already there
        // because wheels are added in index order.
        const Ref<Mesh> mesh = sameAsFront
                                   ? model_.wheels[wheel - 2].piece.mesh
                                   : carWheel(style).scaled(wheel % 2 ? 1 : -1, 1, 1).mesh(kNames[wheel]);
        model_.wheels.push_back(
            {{kNames[wheel], mesh, materials::glossy(), hub(wheel)}, style.radius, style.width});
    }
}

void Coachwork::liveAxles(Color springs) {
    const float thickness = chassis_.wheel.radius * 0.13f;
    for (const int left : {0, 2}) {
        const Vec3 from = hub(left), to = hub(left + 1), middle = (from + to) * 0.5f;
        const float armX = to.x - wheelStyle(left).width / 2 - 0.22f, floor = stationAt(from.z).bottom;
        const Shape axle =
            rod(from, to, thickness).painted(kTrim) +
            sphere(thickness * 2.6f, 8).at(middle).painted(springs) +
            coilSpring({armX, from.y, from.z}, {armX - 0.1f, floor + 0.3f, from.z}, thickness * 1.5f, springs)
                .paired();
        // The springs belong to this piece, so they move with the axle, which pivots at the left
        // hub.
        model_.axles.push_back({makePiece("axle", axle, from, lookRotation(kRight)), false, left, left + 1});

        for (const int wheel : {left, left + 1}) {
            const float x = sign(hub(wheel).x) * armX;
            const Vec3 pivot(x, floor - 0.03f, from.z * 0.15f), end(x, from.y, from.z);
            const Shape arm = rod(pivot, end, thickness * 0.7f, 5).painted(palette::kChrome);
            model_.axles.push_back(
                {makePiece("beam", arm, pivot, lookRotation(end - pivot)), true, -1, wheel});
        }
    }
}

Shape Coachwork::wholeBody() const {
    return shell_ + roof_ + trim_ + (use_ == Use::background ? lit_ : Shape());
}

// Call it last and once: it joins what the other methods have gathered, and a second call would
// add the wheels and body pieces again.
VehicleModel Coachwork::finish() {
    fitWheels();
    model_.body.push_back(makePiece("body", wholeBody()));
    if (!glass_.empty())
        model_.body.push_back(makePiece("glass", glass_, kZero, kNoRotation, materials::glass()));
    if (use_ != Use::background)
        model_.body.push_back(makePiece("lamps", lit_, kZero, kNoRotation, materials::glow()));
    return model_;
}

}  // namespace adeda::content
