// Numbers as the player reads them, and small string chores. The culture is fixed: "1,234.5".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adeda::text {

inline constexpr char kDecimalSeparator = '.';
inline constexpr char kGroupSeparator = ',';

/// `pattern` is "F" and a count of decimals ("F2"), or a picture such as "#.##", "0.0", "000000" or
/// "##,###.##": '0' is a digit always shown, '#' one shown when it matters, and a comma groups thousands.
/// Halves round away from zero. "#.##" gives ".5" for 0.5 and "" for 0.
std::string number(double value, std::string_view pattern);
/// A float's default text: up to seven significant digits ("0.1", "12", "1E+07", "NaN").
std::string number(float value);
/// "True" or "False".
std::string boolean(bool value);

/// The whole text, less surrounding blanks, must be the number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

std::string lower(std::string_view text);
std::string upper(std::string_view text);
std::string_view trimmed(std::string_view text);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
/// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace adeda::text
