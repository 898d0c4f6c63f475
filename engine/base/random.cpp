/*
 * Turns a 64-bit counter into well-mixed numbers and shapes them into ranges, discs and spheres.
 * Everything draws through next, so the order and number of draws decide what later calls return.
 */
#include "engine/base/random.h"

namespace adeda {

// SplitMix64: any seed is a good seed, consecutive ones included.
std::uint32_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Random::value() {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(next() >> 8) / (1 << 24);
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as high - low can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales without a modulo: for 0 to 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>((next() * span) >> 32));
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.0f, 2 * kPi);
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(value());
}

Vec3 Random::onUnitSphere() {
    // Slices of equal height on a sphere have equal area, so an even height gives even coverage.
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::insideUnitSphere() {
    const Vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Random& random::shared() {
    static constinit Random generator;
    return generator;
}

}  // namespace adeda
