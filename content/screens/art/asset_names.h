// The names under which the interface's art is baked.
#pragma once

#include <string>

namespace adeda::content::ui_art {

inline constexpr const char* kAtlas = "ui/atlas";
inline constexpr const char* kTextFont = "ui/font_text";
inline constexpr const char* kDisplayFont = "ui/font_display";
/// The display font, with the lone letters between the items of a combo drawn as ornaments.
inline constexpr const char* kComboFont = "ui/font_combo";
inline constexpr const char* kBackdrop = "ui/backdrop";
inline constexpr const char* kSpeedLines = "ui/speed_lines";
inline constexpr const char* kEdgeGlow = "ui/edge_glow";
/// How much of the width and height those two leave dark at each side.
inline constexpr float kOverlayThickness = 0.17f;

}  // namespace adeda::content::ui_art
