/*
 * Wraps, eases and measures numbers, angles, vectors and rotations, keeping no state but the
 * velocity that callers hand back at each smoothing step. Angle differences go through repeat, so
 * blends between angles take the short way round. The rotation builders rely on normalized giving
 * exactly kZero for a tiny vector: they compare against it and fall back to kNoRotation or to
 * another axis.
 */
#include "engine/base/math.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace adeda {
namespace {

// Solves the critically damped spring exactly over the step, so a long deltaTime stays stable.
// From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, stiffness is 2, decay 0.368 and drift
// -10: it returns 2.64 and leaves velocity at 7.36.
template <class T>
T dampedApproach(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps a smoothTime of 0 from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

Vec3 anyPerpendicular(Vec3 unit) {
    // Near the vertical a cross product with kUp would shrink towards zero, so kForward takes its
    // place.
    return normalized(cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

float wrapDegrees(float radians) {
    // Rounding noise just below 0 must not read as a full turn.
    const float degrees = repeat(radians * kRadToDeg, 360);
    return degrees > 359.9995f ? 0 : degrees;
}

}  // namespace

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

float repeat(float value, float length) {
    // The floor carries negatives upwards: -30 over 360 gives 330. The clamp catches rounding that
    // lands just outside the range.
    return length > 0 ? clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float pingPong(float value, float length) {
    return length - std::abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to) {
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, which becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return dampedApproach(from, to, velocity, smoothTime, deltaTime);
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The target is moved to within half a turn of from, so the result is not wrapped and may
    // leave 0..360.
    return smoothDamp(from, from + deltaAngle(from, to), velocity, smoothTime, deltaTime);
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond int's range is undefined, hence the clamp; NaN would pass through it
    // and is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(double value) {
    return truncateToInt(std::nearbyint(value));
}

int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    // The test for 0 matters when maxStep is negative, as the division would otherwise be by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

Vec3 clampLength(Vec3 v, float maxLength) {
    return lengthSquared(v) > square(maxLength) ? normalized(v) * maxLength : v;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    return v - unit * dot(v, unit);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return dampedApproach(from, to, velocity, smoothTime, deltaTime);
}

float angleBetween(Vec3 a, Vec3 b) {
    // Adding 0.0f turns a dot of -0 into +0; atan2(0, -0) would report 180 for a zero vector.
    return std::abs(std::atan2(length(cross(a, b)), dot(a, b) + 0.0f)) * kRadToDeg;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return angleBetween(from, to) * sign(dot(axis, cross(from, to)));
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // Roll does not move the forward axis, so pitch and yaw are read from it alone. Pitch comes
    // out within -90..90, so angles given to fromEuler may return as a different set for the same
    // rotation.
    const float pitch = std::atan2(-forward.y, level);
    // Pointing straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(forward.x, forward.z)),
            wrapDegrees(std::atan2(right.y, up.y))};
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = normalized(cross(up, z));
    // Here up is zero or parallel to forward, so it cannot settle the roll.
    if (x == kZero) x = anyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    if (a == kZero || b == kZero) return kNoRotation;
    if (dot(a, b) < -0.999999f) return angleAxis(180, anyPerpendicular(a));
    // Normalizing 1 + cos and sin of the full angle yields cos and sin of half of it. Opposite
    // vectors would make both parts vanish, hence the case above.
    return glm::normalize(Quat(1 + dot(a, b), cross(a, b)));
}

Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; the sign picks the nearer one.
    return glm::normalize(from * (1 - t) + to * (t * sign(glm::dot(from, to))));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = angleBetween(from, to);
    return gap <= maxDegrees || gap == 0 ? to : slerp(from, to, maxDegrees / gap);
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = inverted(a) * b;
    return 2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

bool isFinite(Quat rotation) {
    return std::isfinite(rotation.w) && isFinite(Vec3{rotation.x, rotation.y, rotation.z});
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The centre and extents of an empty box read as zero, so without this it would turn into a
    // point at the matrix's position.
    if (empty()) return {};
    const Vec3 middle = matrix * Vec4(centre(), 1);
    const Vec3 half = extents();
    // Absolute axes give the half size that encloses the turned box: a half size of 1 turned 45°
    // about Y reaches 1.41 along X and Z.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

}  // namespace adeda
