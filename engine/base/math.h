// Space is left-handed: X right, Y up, Z forward. Lengths are metres and angles degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace adeda {

// GLM is built with GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers. Interpolation factors are clamped to 0..1.

constexpr float clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}
/// The sign of 0 is +1.
constexpr float sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
constexpr float square(float value) {
    return value * value;
}
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
/// Where `value` lies between the two ends, 0..1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return from + (to - from) * t * t * (3 - 2 * t);
}
float moveTowards(float from, float to, float maxStep);
/// Wraps into 0..length.
float repeat(float value, float length);
float pingPong(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
/// A critically damped approach that takes about `smoothTime` seconds; `velocity` carries its state.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// These three saturate instead of overflowing, and give 0 for NaN. Rounding takes halves to even.
int roundToInt(double value);
int floorToInt(double value);
int truncateToInt(double value);

// Vectors. `dot`, `cross`, `length` and `distance` are GLM's.

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline float lengthSquared(Vec3 v) {
    return dot(v, v);
}
/// A near-zero vector gives zero.
inline Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : kZero;
}
inline Vec2 normalized(Vec2 v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : Vec2{};
}
/// The vector on the ground plane.
constexpr Vec3 flattened(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 clampLength(Vec3 v, float maxLength);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
/// 0..180.
float angleBetween(Vec3 a, Vec3 b);
/// -180..180; about kUp, a turn to the right is positive.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool isFinite(Vec3 v);

// Rotations. `rotation * vector` turns a vector; `a * b` is b, then a.

/// Turns about Z, then X, then Y.
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z) {
    return fromEuler({x, y, z});
}
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// Points Z along `forward`; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat fromToRotation(Vec3 from, Vec3 to);
inline Quat inverted(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
float angleBetween(Quat a, Quat b);
bool isFinite(Quat rotation);

/// Scales, then turns, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale = kOne);

/// A box along the axes; empty until something is added to it.
struct Bounds {
    static constexpr bool kPlainData = true;

    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    static Bounds around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return empty() ? kZero : (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? kZero : max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    void add(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool contains(Vec3 point) const { return glm::min(glm::max(point, min), max) == point; }
    Bounds transformed(const Mat4& matrix) const;
};

/// `x`, `y` is the corner with the smallest coordinates.
struct Rect {
    static constexpr bool kPlainData = true;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

}  // namespace adeda
