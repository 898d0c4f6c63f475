// The colours of the interface: the city's bright paints on a night-blue ground.
#pragma once

#include "engine/base/color.h"

namespace adeda::content::hue {

constexpr Color kInk = Color::hex(0x0E1330);
constexpr Color kNight = Color::hex(0x1A2252);
constexpr Color kDusk = Color::hex(0x2E3A80);
constexpr Color kMist = Color::hex(0xB9C4F2);

constexpr Color kYellow = Color::hex(0xFFD028);
constexpr Color kOrange = Color::hex(0xFF8A1F);
constexpr Color kRed = Color::hex(0xFF4757);
constexpr Color kPink = Color::hex(0xFF5FA8);
constexpr Color kPurple = Color::hex(0x9260FF);
constexpr Color kBlue = Color::hex(0x2F86FF);
constexpr Color kCyan = Color::hex(0x3FE0FF);
constexpr Color kGreen = Color::hex(0x36D06A);

constexpr Color kSilver = Color::hex(0xD5DEEE);
constexpr Color kBronze = Color::hex(0xE8935A);

/// For parts of a white sprite that a tint should leave darker.
constexpr Color grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

}  // namespace adeda::content::hue
