/*
 * Pins the exact text that TT produces for distances, times, prices and shortened amounts, as
 * tables of actual and expected strings.
 */
#include "core/tt.h"

#include <climits>

#include <gtest/gtest.h>

namespace adeda {
namespace {

TEST(TT, DistancesAndTimesHaveADigitOnEitherSide) {
    // Times round to one decimal, so 0.97 becomes 1.0, but 0.05 and negative times read 0.0.
    const std::pair<std::string, const char*> cases[] = {
        {TT::formatDistance(0), "0.0"},       {TT::formatDistance(0.5f), "0.5"},
        {TT::formatDistance(12), "12.0"},     {TT::formatDistance(12000.333f), "12,000.33"},
        {TT::newFormatDistance(12), "12.00"}, {TT::newFormatDistance(0.5f), "0.50"},
        {TT::formatTime(0.05f), "0.0"},       {TT::formatTime(-3), "0.0"},
        {TT::formatTime(0.5f), "0.5"},        {TT::formatTime(0.97f), "1.0"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(TT, WholeNumbersAreGroupedPaddedAndShortened) {
    // Shortened amounts keep one decimal and drop it when it is zero: 1034 is 1.034 thousand and
    // reads 1k, while 1500 reads 1.5k. The sign is not counted as a digit, so -123 gets no comma.
    const std::pair<std::string, const char*> cases[] = {
        {TT::price(0), "0"},
        {TT::price(-123), "-123"},
        {TT::price(-123456), "-123,456"},
        {TT::moarZeros(7, 3), "007"},
        {TT::moarZeros(1234, 3), "1234"},
        {TT::formatLargeCurrency(999), "999"},
        {TT::formatLargeCurrency(1034), "1k"},
        {TT::formatLargeCurrency(1500), "1.5k"},
        {TT::formatLargeCurrency(-1234567), "-1.2m"},
        {TT::formatLargeCurrency(INT_MAX), "2.1b"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace adeda
