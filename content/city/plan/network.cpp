/*
 * Turns street drafts into the plan's streets and junctions. Each stretch between two places
 * becomes one street with a flat, rounded centre line, and stretches that name the same place
 * share a junction. Network::finish then makes three passes: openJunction finds how far each
 * street must stay clear of its junctions, raise lays heights between those stations, and
 * drawKerbs joins the raised streets' edges. Each pass reads what the one before wrote, so each
 * must finish for the whole plan before the next begins. Streets and junctions refer to each other
 * by index.
 */
#include "content/city/plan/network.h"

#include <stdexcept>

namespace adeda::content {
namespace {

constexpr float kPointSpacing = 3;       // m
constexpr float kArcStep = 0.5f;         // m
constexpr float kStraightThrough = 150;  // degrees between two arms that need no corner
constexpr int kKerbSegments = 8;

struct Gauge {
    float width;
    float sidewalk;
    float cornerRadius;  // of the kerb at a junction
};

Gauge gaugeOf(StreetKind kind) {
    switch (kind) {
        case StreetKind::lane: return {14, 2.5f, 9};
        case StreetKind::parkway:
        case StreetKind::circuit:
        case StreetKind::skyway: return {20, 1.5f, 24};
        case StreetKind::runway: return {28, 1.5f, 20};
        case StreetKind::avenue: break;
    }
    return {20, 3, 24};
}

/// Adds the arc that rounds `corner`, which is reached from the line's last point and left towards `next`.
void addBend(std::vector<Vec3>& line, const StreetDraft::Corner& corner, Vec2 next,
             const std::string& street) {
    const Vec3 point = atHeight(corner.point, 0);
    const Vec3 in = normalized(point - line.back());
    const Vec3 out = normalized(atHeight(next, 0) - point);
    const float turn = angleBetween(in, out) * kDegToRad;
    // Distance from the corner to where the arc touches either straight. A right angle of radius
    // 70 begins 70 m before the corner and ends 70 m after it.
    const float reach = corner.radius * std::tan(turn / 2);
    // The room behind is measured from the end of the previous arc, the room ahead as far as the
    // next corner. That corner's own call then measures from the end of this arc, so two arcs
    // cannot overlap.
    if (reach > distance(point, line.back()) || reach > distance(corner.point, next))
        throw std::invalid_argument(street + ": no room for the bend at " + std::to_string(int(point.x)) +
                                    ", " + std::to_string(int(point.z)));
    // A via point has radius 0 and needs no arc, nor does a corner that goes straight on.
    if (reach == 0) return line.push_back(point);
    // A quarter turn of radius 70 is 110 m long and gets 220 steps. The added one keeps even the
    // shortest arc at one step.
    const int steps = int(corner.radius * turn / kArcStep) + 1;
    std::ranges::copy(curveBetween({point - in * reach, in}, {point + out * reach, out}, steps),
                      std::back_inserter(line));
}

Polyline levelLineOf(const StreetDraft::Stretch& stretch, const std::string& street) {
    const Vec2 end{stretch.to.x, stretch.to.z};
    std::vector<Vec3> line{{stretch.from.x, 0, stretch.from.z}};
    for (size_t i = 0; i < stretch.corners.size(); ++i)
        addBend(line, stretch.corners[i], i + 1 < stretch.corners.size() ? stretch.corners[i + 1].point : end,
                street);
    line.push_back(atHeight(end, 0));
    // Even a long straight needs points at short intervals, since raise can only set heights where
    // there are points.
    return Polyline(std::move(line), false).resampled(kPointSpacing);
}

/// A curve through (station, height) keys that never overshoots them and is level at both ends.
float easedHeight(const std::vector<Vec2>& keys, float station) {
    const auto gradeAfter = [&](size_t i) {
        return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x);
    };
    // The harmonic mean of the slopes on both sides, which leans to the gentler one: 0.02 and 0.06
    // give 0.03. At a summit, a dip or a level stretch it is 0, which prevents overshooting and
    // also avoids dividing by a zero slope.
    const auto gradeAt = [&](size_t i) {
        if (i == 0 || i + 1 == keys.size() || gradeAfter(i - 1) * gradeAfter(i) <= 0) return 0.0f;
        return 2 / (1 / gradeAfter(i - 1) + 1 / gradeAfter(i));
    };
    // Finds the pair of keys around the station. The search stops at the last pair, which also
    // serves stations beyond the last key.
    size_t i = 0;
    while (i + 2 < keys.size() && station > keys[i + 1].x) ++i;
    const float t = inverseLerp(keys[i].x, keys[i + 1].x, station);
    const float span = keys[i + 1].x - keys[i].x;
    // The first part joins the two heights with no slope at either key. The second is 0 at both
    // keys and only adds their slopes, so neighbouring pieces meet without a kink.
    return smoothStep(keys[i].y, keys[i + 1].y, t) +
           span * t * (1 - t) * ((1 - t) * gradeAt(i) - t * gradeAt(i + 1));
}

void raise(Street& street, const StreetDraft::Stretch& stretch) {
    if (street.lastStation - street.firstStation < kPointSpacing)
        throw std::invalid_argument(street.name + ": no room between " + stretch.from.name + " and " +
                                    stretch.to.name);
    // Keys must come in order of station, as easedHeight searches them forwards. The corners are
    // already in the order they were drawn.
    std::vector<Vec2> keys{{street.firstStation + kPointSpacing, stretch.from.height}};
    for (const StreetDraft::Corner& corner : stretch.corners)
        if (corner.height) keys.emplace_back(street.centre.nearest(corner.point).station, *corner.height);
    keys.emplace_back(street.lastStation - kPointSpacing, stretch.to.height);

    std::vector<Vec3> points = street.centre.points();
    // Stations are read from the flat line while a copy is changed. The centre is replaced only
    // after the last one is read.
    for (size_t i = 0; i < points.size(); ++i) points[i].y = easedHeight(keys, street.centre.stationOf(i));
    street.centre = Polyline(std::move(points), false);
}

// The pose looks away from the junction whichever way the street was drawn.
Pose poseLeaving(const Street& street, int junction, float distance) {
    if (street.from == junction) return street.centre.poseAt(distance);
    return street.centre.poseAt(street.centre.length() - distance).reversed();
}

/// How far from the junction's middle a street must begin, to leave room for the kerb round to a neighbour.
float setbackFor(const Street& street, const Street& neighbour, float degreesApart) {
    if (degreesApart > kStraightThrough) return 0;
    const float angle = degreesApart * kDegToRad;
    // Both streets take the smaller radius, so that their setbacks suit the same arc.
    const float radius = std::min(gaugeOf(street.kind).cornerRadius, gaugeOf(neighbour.kind).cornerRadius);
    // The first part reaches the point where the two edges cross, the second the start of the arc.
    // For a 20 m avenue meeting a 14 m lane at a right angle, the avenue stays back 7 + 9 = 16 m
    // and the lane 10 + 9 = 19 m.
    return (neighbour.width + street.width * std::cos(angle)) / (2 * std::sin(angle)) +
           radius / std::tan(angle / 2);
}

void openJunction(CityPlan& plan, int index) {
    Junction& junction = plan.junctions[index];
    for (int i = 0; i < int(plan.streets.size()); ++i) {
        const Street& street = plan.streets[i];
        if (street.from == index || street.to == index)
            junction.arms.push_back({i, poseLeaving(street, index, 0)});
    }
    // drawKerbs relies on this order to find each arm's neighbour.
    std::ranges::sort(junction.arms, {}, [](const Junction::Arm& arm) { return arm.mouth.yaw(); });

    for (const Junction::Arm& arm : junction.arms) {
        Street& street = plan.streets[arm.street];
        // The least setback, which is all that a dead end gets.
        float setback = street.width / 2;
        for (const Junction::Arm& other : junction.arms) {
            if (&other == &arm) continue;
            const float apart = angleBetween(arm.mouth.forward, other.mouth.forward);
            setback = std::max(setback, setbackFor(street, plan.streets[other.street], apart));
        }
        if (street.from == index)
            street.firstStation = setback;
        else
            street.lastStation = street.centre.length() - setback;
    }
}

void drawKerbs(CityPlan& plan, int index) {
    Junction& junction = plan.junctions[index];
    for (Junction::Arm& arm : junction.arms) {
        const Street& street = plan.streets[arm.street];
        // Until now the mouths lay flat in the junction's middle. Here they move out to the
        // setback and up to the road's height.
        arm.mouth = street.from == index ? street.centre.poseAt(street.firstStation)
                                         : street.centre.poseAt(street.lastStation).reversed();
    }
    for (size_t i = 0; i < junction.arms.size(); ++i) {
        const Junction::Arm& arm = junction.arms[i];
        // The last arm is joined to the first. A single arm is its own neighbour, so its kerb goes
        // round the end of the street.
        const Junction::Arm& next = junction.arms[(i + 1) % junction.arms.size()];
        const Pose from{arm.mouth.beside(plan.streets[arm.street].width / 2), -arm.mouth.forward};
        const Pose to{next.mouth.beside(-plan.streets[next.street].width / 2), next.mouth.forward};
        junction.kerbs.push_back(curveBetween(from, to, kKerbSegments));
    }
}

}  // namespace

StreetDraft& StreetDraft::from(const Place& place) {
    open_ = {place, {}, {}};
    return *this;
}

StreetDraft& StreetDraft::bend(float x, float z, float radius) {
    open_.corners.push_back({{x, z}, radius, {}});
    return *this;
}

StreetDraft& StreetDraft::height(float y) {
    // Without a bend or point since the last place, the index wraps round to a huge number and
    // at() throws std::out_of_range.
    open_.corners.at(open_.corners.size() - 1).height = y;
    return *this;
}

StreetDraft& StreetDraft::to(const Place& place) {
    open_.to = place;
    stretches.push_back(open_);
    // The next stretch starts where this one ended, so from(A).to(B).to(C) gives two streets that
    // meet at B.
    return from(place);
}

void Network::finish() {
    std::vector<const StreetDraft::Stretch*> stretches;
    for (const StreetDraft& draft : drafts_) {
        const Gauge gauge = gaugeOf(draft.kind);
        for (const StreetDraft::Stretch& stretch : draft.stretches) {
            plan_.streets.push_back({draft.name, draft.kind, gauge.width, gauge.sidewalk,
                                     levelLineOf(stretch, draft.name), junctionAt(stretch.from),
                                     junctionAt(stretch.to)});
            // Kept in step with plan_.streets, so that raise finds the draft of street i at index
            // i. This needs the plan to have no streets beforehand.
            stretches.push_back(&stretch);
        }
    }
    for (int i = 0; i < int(plan_.junctions.size()); ++i) openJunction(plan_, i);
    for (size_t i = 0; i < stretches.size(); ++i) raise(plan_.streets[i], *stretches[i]);
    for (int i = 0; i < int(plan_.junctions.size()); ++i) drawKerbs(plan_, i);
}

int Network::junctionAt(const Place& place) {
    // Places are matched by name alone, and the first one met fixes the junction's position and
    // height.
    const auto known = std::ranges::find(plan_.junctions, place.name, &Junction::name);
    if (known != plan_.junctions.end()) return int(known - plan_.junctions.begin());
    plan_.junctions.push_back({place.name, {place.x, place.height, place.z}, {}, {}});
    return int(plan_.junctions.size()) - 1;
}

}  // namespace adeda::content
