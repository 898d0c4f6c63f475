/*
 * Works out the lap that one race drives: where it starts, which way it runs, and where its gates,
 * bends and ramps lie. The racing line is settled first, since all later stations are measured
 * along it; the rest is found by sampling that line every few metres. Placement is a search
 * outwards from a wanted station until a test accepts one, so it can come back empty. Side streets
 * keep stations on the course's own line, and are therefore compared by position, never by
 * station.
 */
#include "content/races/track.h"

#include <optional>

namespace adeda::content {

namespace {

// Bounds the detail that the searches can see: whatever lies wholly between two points goes
// unnoticed.
constexpr float kStep = 3;  // m between the points that are looked at

// Curvatures, as one over a radius.
constexpr float kStraight = 1 / 400.0f;
constexpr float kBend = 1 / 140.0f;
constexpr float kTightBend = 1 / 60.0f;

constexpr float kGateSpacingOnStraights = 24;
constexpr float kGateSpacingInBends = 15;
// Measured from the first to the last point that is sharp enough, so a bend seen at a single point
// has length 0 and is dropped.
constexpr float kShortestBend = 24;
constexpr float kLaunchLength = 50;  // of straight, level road after the start line
constexpr int kRampsPerLap = 3;
// A car that lands crooked has room to straighten out before the quay's edge. The skyway has barriers.
constexpr float kLandingFromQuay = 50;
// Where a straight is long enough, a car out of a bend settles before the run-up, and one that lands has room
// to straighten out before the next bend.
constexpr float kSettleBeforeRamp = 40;
constexpr float kLandingToBend = 100;

float distanceToQuay(const CityPlan& plan, Vec3 point) {
    // Stays infinite if the quay has fewer than two points, and then no ramp is refused for being
    // near it.
    float nearest = INFINITY;
    for (std::size_t i = 1; i < plan.quay.size(); ++i) {
        const Vec2 from = plan.quay[i - 1];
        const Vec2 along = plan.quay[i] - from;
        const Vec2 to = onMap(point) - from;
        // Held between 0 and 1 to stay on the segment. The lower limit on the divisor covers two
        // equal quay points, where the share becomes 0 and the distance is that to the point.
        const float share = std::clamp(dot(to, along) / std::max(dot(along, along), 1e-6f), 0.0f, 1.0f);
        nearest = std::min(nearest, length(to - along * share));
    }
    return nearest;
}

/// The station nearest to `wanted`, no further than `reach` away, that suits.
std::optional<float> nearestSuitable(float wanted, float reach, const std::function<bool(float)>& suits) {
    // Tries both sides at each distance, forwards first: 100, 103, 97, 106, 94. The result is not
    // wrapped to the lap, so it can be negative or beyond its length.
    for (float offset = 0; offset <= reach; offset += kStep) {
        if (suits(wanted + offset)) return wanted + offset;
        if (suits(wanted - offset)) return wanted - offset;
    }
    return {};
}

/// Begins where the grid stands on the flat, the field has a straight to spread out on, and the gantry's legs
/// are not in a junction.
Polyline racingLine(const Course& course, bool reversed) {
    const Polyline line = reversed ? course.line.reversed() : course.line;
    const auto suitsStart = [&](float station) {
        const bool inJunction =
            std::ranges::any_of(course.sideStreets, [&](const Course::SideStreet& street) {
                // street.station counts along course.line even when the race runs the other way,
                // so each station is looked up on its own line and the points are compared.
                return distance(course.line.pointAt(street.station), line.pointAt(station)) < 36;
            });
        return !inJunction && rise(line, station - Track::kGridLength, station + 30) < 0.3f &&
               sharpest(line, station - Track::kGridLength, station + kLaunchLength) < kStraight;
    };
    // Half a lap either way covers the whole lap. If no place suits, the race starts at the line's
    // own beginning.
    return line.resampled(kStep, nearestSuitable(0, line.length() / 2, suitsStart).value_or(0));
}

}  // namespace

std::vector<float> stations(float from, float to, float spacing) {
    // Rounded up, so the spacing only ever shrinks: 0 to 10 at 3 gives four steps of 2.5. At least
    // one step avoids a division by zero when both ends are equal, and then returns that station
    // twice.
    const int steps = std::max(static_cast<int>(std::ceil((to - from) / spacing)), 1);
    std::vector<float> all;
    for (int i = 0; i <= steps; ++i) all.push_back(lerp(from, to, static_cast<float>(i) / steps));
    return all;
}

float sharpest(const Polyline& line, float from, float to) {
    float most = 0;
    for (const float station : stations(from, to, kStep))
        most = std::max(most, std::abs(line.curvatureAt(station)));
    return most;
}

// The height of the box round the sampled points, so a dip counts as much as a climb.
float rise(const Polyline& line, float from, float to) {
    Bounds bounds;
    for (const float station : stations(from, to, kStep)) bounds.add(line.pointAt(station));
    return bounds.size().y;
}

// A number outside the table throws in at(). The line is built from course, so course must stay
// declared before it in the class. The plan is held by reference and has to outlive the track.
Track::Track(const CityPlan& city, int raceNumber)
    : plan(city),
      number(raceNumber),
      entry(kRaces.at(raceNumber)),
      course(city.courses.at(raceNumber % kCourseCount)),
      line(racingLine(course, raceNumber >= kCourseCount)) {
    placeGates();
    findBends();
    if (entry.bonus == Bonus::airtime) placeRamps();
}

// Opponents steer at the next two gates, so these close up where the road turns.
void Track::placeGates() {
    float station = 0;
    while (station < line.length()) {
        gates.push_back(station);
        // Looks 10 m back and 40 m ahead, so gates start to close up before the bend. Halfway
        // between the two curvatures the spacing is 19.5 m.
        const float tightness =
            inverseLerp(kStraight, kTightBend, sharpest(line, station - 10, station + 40));
        station += lerp(kGateSpacingOnStraights, kGateSpacingInBends, tightness);
    }
    // The loop ends at or past the finish. Scaling spreads the excess over all gates, so that the
    // last gap is no stub: on a 1000 m lap that ended at 1012, a gap of 24 m becomes 23.7 m. Gate
    // 0 stays at 0.
    for (float& gate : gates) gate *= line.length() / station;
}

void Track::findBends() {
    for (const float station : stations(0, line.length(), kStep)) {
        const float curvature = line.curvatureAt(station);
        if (std::abs(curvature) < kBend) continue;
        // Short gentler stretches do not split a bend. If a right turn was last sharp at 130 m and
        // is so again at 165 m, it is one bend; a turn to the other side begins a new one.
        const bool goesOn =
            !bends.empty() && bends.back().side == sign(curvature) && station - bends.back().exit < 40;
        // The infinite radius gives way to the first real one just below.
        if (!goesOn) bends.push_back({station, station, sign(curvature), INFINITY});
        bends.back().exit = station;
        bends.back().radius = std::min(bends.back().radius, 1 / std::abs(curvature));
    }
    // Has to wait for the end of the loop, as each bend starts with length 0 and grows.
    std::erase_if(bends, [](const Bend& bend) { return bend.exit - bend.entry < kShortestBend; });
}

void Track::placeRamps() {
    const auto suitsRamp = [this](float lip, bool roomy) {
        const float from = lip - kRampRunUp;
        const float to = lip + kRampLanding;
        // These limits also keep a search that runs past either end of the lap from returning a
        // station outside it: the lip lies more than 80 m from both.
        const bool clearOfGrid = from > kLaunchLength && to < line.length() - 10;
        const bool clearOfRamps =
            std::ranges::none_of(ramps, [&](float other) { return gap(lip, other) < 170; });
        const bool roofless =
            std::ranges::none_of(stations(from, to, 10), [this](float s) { return isInTunnel(s); });
        // Only the landing side matters here. The skyway is exempt because of its barriers.
        const bool clearOfQuay = std::ranges::none_of(stations(lip, to, 10), [this](float s) {
            return !isOnSkyway(s) && distanceToQuay(plan, line.pointAt(s)) < kLandingFromQuay;
        });
        const bool settled = !roomy || (sharpest(line, from - kSettleBeforeRamp, from) < kBend &&
                                        sharpest(line, to, lip + kLandingToBend) < kBend);
        return clearOfGrid && clearOfRamps && roofless && clearOfQuay && settled &&
               sharpest(line, from, to) < kStraight && rise(line, from, to) < 1;
    };
    for (int i = 0; i < kRampsPerLap; ++i) {
        // The middle of each third: 200, 600 and 1000 m on a 1200 m lap.
        const float wanted = line.length() * (i + 0.5f) / kRampsPerLap;
        // Searches the whole lap for a roomy place before the next call settles for any that
        // suits. The distance between ramps is tested against those already placed, so the three
        // cannot fall together, and a crowded course may end up with fewer.
        auto lip = nearestSuitable(wanted, line.length(), [&](float at) { return suitsRamp(at, true); });
        if (!lip)
            lip = nearestSuitable(wanted, line.length(), [&](float at) { return suitsRamp(at, false); });
        if (lip) ramps.push_back(*lip);
    }
}

std::vector<float> Track::spread(int count, float firstShare, const std::function<bool(float)>& suits) const {
    const float spacing = line.length() / count;
    std::vector<float> found;
    for (int i = 0; i < count; ++i) {
        // Each search reaches 0.4 of the spacing, less than half, so neighbours cannot meet or
        // swap order. Six on a 1200 m lap are wanted 200 m apart, move by up to 80 m, and stay at
        // least 40 m apart.
        if (const auto station = nearestSuitable((i + firstShare) * spacing, spacing / 2.5f, suits)) {
            found.push_back(*station);
        }
    }
    return found;
}

// Null in a junction.
const Street* Track::streetAt(float station) const {
    const Vec3 point = line.pointAt(station);
    for (const Street& street : plan.streets) {
        const Polyline::Nearest nearest = street.centre.nearest(onMap(point));
        const bool betweenJunctions =
            nearest.station > street.firstStation && nearest.station < street.lastStation;
        // The height test tells a street from one that passes over or under it, since the nearest
        // point is sought on the flat map.
        if (nearest.distance < 2 && betweenJunctions &&
            std::abs(street.centre.pointAt(nearest.station).y - point.y) < 1) {
            return &street;
        }
    }
    return nullptr;
}

float Track::halfWidthAt(float station) const {
    const Street* street = streetAt(station);
    // In a junction no street is found, and the course's own width stands in.
    return (street ? street->width : course.width) / 2;
}

bool Track::isOnSkyway(float station) const {
    const Street* street = streetAt(station);
    // False in a junction, even one that the skyway joins, because no street is found there.
    return street && street->kind == StreetKind::skyway;
}

bool Track::isInTunnel(float station) const {
    const Vec3 point = line.pointAt(station);
    // Reaches 10 m beyond each mouth, so things placed near the entrance are kept out as well.
    return point.x > plan.tunnel.west - 10 && point.x < plan.tunnel.east + 10 &&
           std::abs(point.z - plan.tunnel.z) < 15;
}

bool Track::isNearSideStreet(float station, float metres) const {
    return std::ranges::any_of(course.sideStreets, [&](const Course::SideStreet& street) {
        return distance(course.line.pointAt(street.station), line.pointAt(station)) < metres;
    });
}

bool Track::isNearRamp(float station) const {
    // Starts 60 m before the run-up does. For a lip at 300 m it covers 210 to 370 m.
    return std::ranges::any_of(ramps,
                               [&](float lip) { return station > lip - 90 && station < lip + kRampLanding; });
}

float Track::gap(float a, float b) const {
    // repeat() brings a negative difference back into the lap: from 950 to 30 on a 1000 m lap,
    // -920 becomes 80. The other way round gives 920, and the result is 80 for either order.
    const float forward = repeat(b - a, line.length());
    return std::min(forward, line.length() - forward);
}

}  // namespace adeda::content
