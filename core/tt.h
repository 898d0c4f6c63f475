/*
 * Declares the helpers that build label text, as static functions without state. A colour call
 * puts its digits between the start tags, then the text, then the closing tag, so red of 5 gives
 * [F83636]5[-].
 */
#pragma once

#include <string>
#include <string_view>

namespace adeda {

// Colour markup for labels, and the number formats of the on-screen texts.
struct TT {
    static constexpr std::string_view startTag = "[";
    static constexpr std::string_view endStartTag = "]";
    static constexpr std::string_view closeTag = "[-]";

    static std::string blue(std::string_view text);  // the highlight colour, which is gold
    static std::string blue(int value);
    static std::string realBlue(std::string_view text);
    static std::string realBlue(int value);
    static std::string green(std::string_view text);
    static std::string green(int value);
    static std::string red(std::string_view text);
    static std::string red(int value);
    static std::string black(std::string_view text);
    static std::string white(std::string_view text);
    static std::string slate(std::string_view text);
    static std::string grey(std::string_view text);
    static std::string yellow(std::string_view text);
    static std::string alpha(std::string_view text);  // faded

    // At most two decimals, and at least one digit on either side of the separator.
    static std::string formatDistance(float inVal);        // 12,000.33 and 12.0
    static std::string newFormatDistance(float inVal);     // 12.00
    static std::string formatTime(float inVal);            // 3.0
    static std::string price(int inVal);                   // 1,234,567
    // Pads with zeros on the left up to minSize characters and never cuts.
    static std::string moarZeros(int inVal, int minSize);  // 007
    static std::string formatLargeCurrency(int inVal);     // 1.2m
};

}  // namespace adeda
