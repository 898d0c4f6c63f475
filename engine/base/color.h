/*
 * Holds colours in two forms, four floats for arithmetic and four bytes for compact storage.
 * `Color` turns into `Color32` implicitly, rounded to 256 steps a channel, while the way back must
 * be asked for with `toColor`. Arithmetic on `Color` does not clamp, so channels may leave 0..1
 * until that conversion brings them back.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/base/math.h"

namespace adeda {

/// Channels 0..1 as they appear on screen, with straight alpha.
struct Color {
    // `Fields` stores such a struct as its raw bytes, so the order and type of the channels are
    // part of the stored format.
    static constexpr bool kPlainData = true;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0. Bits above the
    // lowest 24 are ignored.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

/// A colour as vertices and pixels hold it.
struct Color32 {
    static constexpr bool kPlainData = true;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(Color c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    // A NaN is not greater than 0 either, so it becomes 0 and never reaches the cast. 0.5 gives
    // 127.5, which lround takes away from zero to 128.
    static std::uint8_t toByte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255)) : 0;
    }
};

}  // namespace adeda
