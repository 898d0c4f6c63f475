/*
 * Builds curves from points and evaluates them. The factories differ only in the slopes they give
 * each key, worked out from its neighbours by `throughPoints`; `evaluate` then blends the two keys
 * around a time by the same formula for straight and smooth curves.
 */
#include "engine/base/curve.h"

namespace adeda {
namespace {

// Level where both points share a time, which also covers an end point standing in for its own
// missing neighbour.
float slope(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

template <class MakeKey>
Curve throughPoints(std::initializer_list<Vec2> points, MakeKey makeKey) {
    std::vector<Curve::Key> keys;
    for (const Vec2* point = points.begin(); point != points.end(); ++point) {
        const Vec2 before = point == points.begin() ? *point : point[-1];
        const Vec2 after = point + 1 == points.end() ? *point : point[1];
        keys.push_back(makeKey(before, *point, after));
    }
    return Curve(std::move(keys));
}

}  // namespace

Curve Curve::constant(float value) {
    return linear({{0, value}});
}

Curve Curve::linear(std::initializer_list<Vec2> points) {
    return throughPoints(points, [](Vec2 before, Vec2 at, Vec2 after) {
        return Key{at.x, at.y, slope(before, at), slope(at, after)};
    });
}

Curve Curve::smooth(std::initializer_list<Vec2> points) {
    return throughPoints(points, [](Vec2 before, Vec2 at, Vec2 after) {
        return Key{at.x, at.y, slope(before, after), slope(before, after)};
    });
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key strictly later than `time`. A time exactly on a key therefore starts that
    // key's piece, of two keys at one time the second wins, and `span` below cannot be 0.
    const auto next = std::ranges::find_if(keys_, [time](const Key& key) { return key.time > time; });
    if (next == keys_.begin()) return next->value;
    const Key& a = next[-1];
    if (next == keys_.end()) return a.value;
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    // Adds the slopes to the eased blend and is 0 at both keys. From (0, 0) straight to (2, 4) at
    // time 0.5, t is 0.25 and bend is 0.25 * 0.75 * 2 * (1.5 - 0.5) = 0.375.
    const float bend = t * (1 - t) * span * (a.slopeOut * (1 - t) - b.slopeIn * t);
    return smoothStep(a.value, b.value, t) + bend;
}

}  // namespace adeda
