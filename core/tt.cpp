/*
 * Turns text and numbers into label strings. The colour functions wrap their text in the tags from
 * TT; most number functions hand a pattern to text::number, then patch or shorten what comes back.
 * They share no changing state.
 */
#include "core/tt.h"

#include <vector>

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/text.h"

namespace adeda {
namespace {

std::string coloured(std::string_view digits, std::string_view text) {
    return fmt::format("{}{}{}{}{}", TT::startTag, digits, TT::endStartTag, text, TT::closeTag);
}

/// Gives a number at least one digit on either side of its decimal separator.
std::string withBothSides(std::string number) {
    // The pair appends two characters, so 12 becomes 12.0 and an empty string becomes .0, which
    // the next line turns into 0.0. The string is never empty by then, which front() needs.
    if (number.find(text::kDecimalSeparator) == std::string::npos) number += {text::kDecimalSeparator, '0'};
    return number.front() == text::kDecimalSeparator ? "0" + number : number;
}

}  // namespace

// clang-format off
std::string TT::blue(std::string_view text)     { return coloured("DFC960", text); }
std::string TT::realBlue(std::string_view text) { return coloured("6464DF", text); }
std::string TT::green(std::string_view text)    { return coloured("40EE40", text); }
std::string TT::red(std::string_view text)      { return coloured("F83636", text); }
std::string TT::black(std::string_view text)    { return coloured("000000", text); }
std::string TT::white(std::string_view text)    { return coloured("FFFFFF", text); }
std::string TT::slate(std::string_view text)    { return coloured("181818", text); }
std::string TT::grey(std::string_view text)     { return coloured("666666", text); }
std::string TT::yellow(std::string_view text)   { return coloured("E5E500", text); }
std::string TT::alpha(std::string_view text)    { return coloured("88FFFFFF", text); }

std::string TT::blue(int value)     { return blue(std::to_string(value)); }
std::string TT::realBlue(int value) { return realBlue(std::to_string(value)); }
std::string TT::green(int value)    { return green(std::to_string(value)); }
std::string TT::red(int value)      { return red(std::to_string(value)); }
// clang-format on

std::string TT::formatDistance(float inVal) {
    return withBothSides(text::number(inVal, "##,###.##"));
}

std::string TT::newFormatDistance(float inVal) {
    return withBothSides(text::number(inVal, "##,###.00"));
}

std::string TT::formatTime(float inVal) {
    // Values below 0.1, negative ones included, go in as an empty string and come out as 0.0.
    return withBothSides(inVal < 0.1f ? "" : text::number(inVal, "#.#"));
}

std::string TT::price(int inVal) {
    return text::number(inVal, "#,##0");
}

std::string TT::moarZeros(int inVal, int minSize) {
    // A number longer than minSize is kept whole. The lower bound of 1 keeps a negative width from
    // reaching fmt, which would throw.
    return fmt::format("{:0>{}}", std::to_string(inVal), std::max(minSize, 1));
}

std::string TT::formatLargeCurrency(int inVal) {
    constexpr const char* kSuffixes[] = {"", "k", "m", "b", "t", "q"};
    // 1,234,567 splits into 1, 234 and 567: the first group, the first digit of the second and the
    // suffix for two further groups give 1.2m. Digits are cut, not rounded, so 1,290,000 is also
    // 1.2m.
    const std::vector<std::string> groups = text::split(price(inVal), text::kGroupSeparator);
    std::string result = groups.front();
    // A zero is left out: 1,050 gives 1k.
    if (groups.size() > 1 && groups[1].front() != '0') result += {text::kDecimalSeparator, groups[1].front()};
    const int magnitude = countOf(groups) - 1;
    return result + (isIndexOf(magnitude, kSuffixes) ? kSuffixes[magnitude] : "bazillions");
}

}  // namespace adeda
