/*
 * Formats numbers by pattern, parses them back and does small string work. For a patterned number,
 * readPattern turns the pattern into digit limits, scaledDigits gives one run of digits already
 * rounded to the most decimals allowed, and number cuts that run in two, pads, groups and trims
 * it. Parsing accepts the whole trimmed text or nothing.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace adeda::text {
namespace {

// What a pattern asks for: "##,###.##" becomes no required digits, up to 2 decimals, and grouping.
struct Picture {
    std::size_t minWhole = 0;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
};

Picture readPattern(std::string_view pattern) {
    if (pattern.starts_with('F')) {
        // "F" with no readable count means two decimals.
        const auto decimals = static_cast<std::size_t>(parseInt(pattern.substr(1)).value_or(2));
        return {1, decimals, decimals, false};
    }
    // Without a point, the whole pattern counts as whole digits and the decimals are empty.
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    const auto zeros = [](std::string_view s) {
        return static_cast<std::size_t>(std::ranges::count(s, '0'));
    };
    return {zeros(whole), zeros(decimals), decimals.size(), contains(whole, ",")};
}

std::string nonFinite(double value) {
    return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
}

// The digits of |value| x 10^decimals, rounded as the value reads in print: 2.675f is 2.675, not 2.67499995.
std::string scaledDigits(double value, std::size_t decimals) {
    // A double that a float holds exactly is taken to have come from one, and is reread from its
    // seven-digit print.
    const bool single = std::abs(value) < 1e7 && static_cast<double>(static_cast<float>(value)) == value;
    const double printed = single ? std::stod(fmt::format("{:.7g}", value)) : value;
    const double scaled = std::abs(printed) * std::pow(10.0, static_cast<double>(decimals));
    // The tiny factor lifts products that fall just short of a half: 1.005 x 100 is
    // 100.49999999999999 but must round to 101. Padding to decimals + 1 digits guarantees number a
    // whole part to cut off, as in "005" for 0.05.
    return fmt::format("{:0{}.0f}", std::round(scaled * (1 + 1e-15)), decimals + 1);
}

template <class T>
std::optional<T> parse(std::string_view text) {
    text = trimmed(text);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters, empty text and values out of range all give nullopt.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string mapped(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    // The character functions are undefined for negative values, which a plain char may hold.
    for (char& c : result) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::string number(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return nonFinite(value);
    const Picture picture = readPattern(pattern);
    const std::string digits = scaledDigits(value, picture.maxDecimals);
    std::string whole = digits.substr(0, digits.size() - picture.maxDecimals);
    std::string decimals = digits.substr(whole.size());

    // Drops every leading zero, even the only one, then pads back to what the pattern requires.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < picture.minWhole) whole.insert(0, picture.minWhole - whole.size(), '0');
    // Works from the right, so earlier inserts do not shift later ones: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (std::size_t at = whole.size(); picture.grouped && at > 3;) whole.insert(at -= 3, 1, kGroupSeparator);
    while (decimals.size() > picture.minDecimals && decimals.back() == '0') decimals.pop_back();

    // Judged after rounding, so that -0.001 in "0.00" gives "0.00" without a minus.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : kDecimalSeparator + decimals);
}

std::string number(float value) {
    if (!std::isfinite(value)) return nonFinite(value);
    // The test also catches -0, which would print its sign.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string boolean(bool value) {
    return value ? "True" : "False";
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::string lower(std::string_view text) {
    return mapped(text, [](int c) { return std::tolower(c); });
}

std::string upper(std::string_view text) {
    return mapped(text, [](int c) { return std::toupper(c); });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text the search gives npos, and adding 1 wraps it to a length of 0. The result
    // points into the caller's text.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Continues after each match and never searches inserted text, so replacing "a" with "aa"
    // ends. An empty from leaves the text as it is.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece makes empty text give one empty string, not an empty list.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace adeda::text
