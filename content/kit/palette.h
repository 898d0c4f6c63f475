// The game's one palette: bright toy colours under a warm sun, with darks that lean towards blue.
#pragma once

#include "engine/base/color.h"

namespace adeda::content {

// Shades go towards a cool blue and tints towards a warm white, never to plain black or white.
constexpr Color darker(Color color, float amount = 0.25f) {
    // The target takes over the colour's own alpha, so mixing leaves transparency alone. An amount
    // of 0 gives the colour itself and 1 the dark blue; kInk still darkens, as the target lies
    // below it in all three channels.
    return lerp(color, Color::hex(0x141A2E, color.a), amount);
}
constexpr Color lighter(Color color, float amount = 0.25f) {
    // Alpha is kept in the same way. kWhite hardly changes, being close to the target already.
    return lerp(color, Color::hex(0xFFFAEE, color.a), amount);
}

namespace palette {

// Neutrals, light to dark.
constexpr Color kWhite = Color::hex(0xFAF7F0);
constexpr Color kCream = Color::hex(0xF6E7C8);
// From here to kInk blue is the highest channel and red the lowest, as in kSlate with 0x63 against
// 0x7E; kWhite and kCream above are the other way round.
constexpr Color kSilver = Color::hex(0xCDD3DB);
constexpr Color kGrey = Color::hex(0x9AA1AD);
constexpr Color kSlate = Color::hex(0x636C7E);
constexpr Color kCharcoal = Color::hex(0x383E4D);
constexpr Color kInk = Color::hex(0x1C2030);

// Paints.
constexpr Color kRed = Color::hex(0xE5383B);
constexpr Color kCrimson = Color::hex(0xA81F38);
constexpr Color kCoral = Color::hex(0xFF6F59);
constexpr Color kOrange = Color::hex(0xFF8A1F);
constexpr Color kYellow = Color::hex(0xFFCB2E);
constexpr Color kGold = Color::hex(0xE3A82B);
constexpr Color kLime = Color::hex(0xA6DB3B);
constexpr Color kGreen = Color::hex(0x35B45C);
constexpr Color kMint = Color::hex(0x8EE0C0);
constexpr Color kTeal = Color::hex(0x17B0AE);
constexpr Color kSky = Color::hex(0x6EC6F5);
constexpr Color kBlue = Color::hex(0x2C7BE5);
constexpr Color kNavy = Color::hex(0x22386E);
constexpr Color kPurple = Color::hex(0x8250DF);
constexpr Color kPink = Color::hex(0xFF6FAE);

// Walls and roofs.
constexpr Color kBrick = Color::hex(0xC4624A);
constexpr Color kTerracotta = Color::hex(0xDE8458);
constexpr Color kSandstone = Color::hex(0xE6C697);
// From here to kLilac no channel falls below 0x99, which keeps these five pale beside the paints.
constexpr Color kPeach = Color::hex(0xF7BFA0);
constexpr Color kButter = Color::hex(0xF7E199);
constexpr Color kSage = Color::hex(0xB2CDA6);
constexpr Color kPowder = Color::hex(0xB4D2E6);
constexpr Color kLilac = Color::hex(0xC6B5DF);

// Stuff.
constexpr Color kAsphalt = Color::hex(0x545A69);
constexpr Color kConcrete = Color::hex(0xC2BEB6);
constexpr Color kPavement = Color::hex(0xD6CDBD);
constexpr Color kSteel = Color::hex(0x8794A6);
constexpr Color kChrome = Color::hex(0xDDE6F0);
constexpr Color kRust = Color::hex(0xA5583A);
constexpr Color kRubber = Color::hex(0x292C36);
constexpr Color kWood = Color::hex(0xB9824F);
constexpr Color kLeather = Color::hex(0x94552F);
// No alpha is given for either glass colour. materials::glass() takes its transparency from the
// corners, so a see-through pane needs its alpha set there.
constexpr Color kGlass = Color::hex(0x4F86AD);
constexpr Color kDarkGlass = Color::hex(0x263F5C);

// Land and sea.
constexpr Color kGrass = Color::hex(0x7FBF4D);
constexpr Color kLeaf = Color::hex(0x4FA44A);
constexpr Color kPine = Color::hex(0x2C7A52);
constexpr Color kBark = Color::hex(0x7A5236);
constexpr Color kSand = Color::hex(0xEFD79F);
constexpr Color kMud = Color::hex(0x7D5A3C);
constexpr Color kRock = Color::hex(0x9A958F);
constexpr Color kWater = Color::hex(0x2FA3CF);

// Lit things.
constexpr Color kLampWhite = Color::hex(0xFFF6D6);
// A lamp colour does not shine by itself; it takes an unlit material such as materials::glow() to
// show at full strength in shadow.
constexpr Color kLampAmber = Color::hex(0xFFB02E);
// The red and blue lamps have their main channel at 0xFF, where kRed and kBlue stop at 0xE5.
constexpr Color kLampRed = Color::hex(0xFF3030);
constexpr Color kLampBlue = Color::hex(0x3C8CFF);
constexpr Color kNeonCyan = Color::hex(0x5CF2FF);

// People.
constexpr Color kSkinLight = Color::hex(0xF5C9A4);
constexpr Color kSkinTan = Color::hex(0xD39A6A);
constexpr Color kSkinDark = Color::hex(0x8E5B3C);

// Daylight.
constexpr Color kSunlight = Color::hex(0xFFEBC8);
// Opposites in tint: blue is the lowest channel of kSunlight and the highest of kShade.
constexpr Color kShade = Color::hex(0x8C9CC4);
constexpr Color kZenith = Color::hex(0x4A95E0);
constexpr Color kHorizon = Color::hex(0xF4E3CE);

}  // namespace palette
}  // namespace adeda::content
