/*
 * Covers the basic helpers: number formatting and rounding, rotations, curves, random ranges,
 * Base64 and packed fields. The expected values are mostly edge cases, where a plain library call
 * or a different convention would give another answer.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/base/compression.h"
#include "engine/base/curve.h"
#include "engine/base/packed_fields.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace adeda {
namespace {

TEST(Numbers, FollowTheirPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // Halves round away from zero, so 0.125 gives 0.13. 2.675f is really a little below 2.675 and
    // must still give 2.68. A value that rounds to zero loses its minus sign, and # leaves out
    // digits that are not needed, so that 0 becomes empty text.
    for (const Case& c : std::initializer_list<Case>{
             {2.675f, "F2", "2.68"},
             {-0.001, "F2", "0.00"},
             {0.125, "F2", "0.13"},
             {0.5, "#.##", ".5"},
             {0, "#.##", ""},
             {9.999, "#.##", "10"},
             {-1.5, "0", "-2"},
             {42, "000000", "000042"},
             {1234567.891, "##,###.##", "1,234,567.89"},
             {-123, "##,###.00", "-123.00"},
             {NAN, "F2", "NaN"},
         }) {
        EXPECT_EQ(text::number(c.value, c.pattern), c.expected) << c.value << ' ' << c.pattern;
    }
    EXPECT_EQ(text::number(0.1f), "0.1");
    EXPECT_EQ(text::number(1e7f), "1E+07");
    EXPECT_EQ(text::number(-0.0f), "0");
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    // Unlike the text patterns, this rounds halves to the even neighbour: 42.5 goes down and 43.5
    // goes up.
    EXPECT_EQ(roundToInt(42.5), 42);
    EXPECT_EQ(roundToInt(43.5), 44);
    // Converting an out-of-range or NaN value directly is undefined in C++, so these helpers must
    // clamp it or return 0.
    EXPECT_EQ(truncateToInt(1e30), INT_MAX);
    EXPECT_EQ(floorToInt(NAN), 0);
    EXPECT_FALSE(text::parseInt("12x"));
}

TEST(Space, IsLeftHanded) {
    EXPECT_LT(distance(fromEuler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(distance(fromEuler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(distance(lookRotation(kRight) * kRight, -kForward), 1e-5f);
    EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90, 1e-3f);
    // A vector this short has no usable direction and becomes zero instead of being blown up to
    // length 1.
    EXPECT_EQ(normalized(Vec3{1e-7f, 0, 0}), kZero);
}

TEST(Space, EulerAnglesReadBackAsTheSameRotation) {
    // Angles read back in the range from 0 to 360, so -10 returns as 350.
    EXPECT_LT(distance(toEuler(fromEuler(-10, -20, 30)), Vec3{350, 340, 30}), 1e-2f);
    Random dice;
    for (int i = 0; i < 500; ++i) {
        Vec3 angles = dice.insideUnitSphere() * 400.0f;
        // Every tenth case looks straight up or down, where yaw and roll turn about the same axis.
        // Different angles can then mean the same rotation, so the rotations are compared and not
        // the angles.
        if (i % 10 == 0) angles.x = i % 20 == 0 ? 90 : -90;
        EXPECT_LT(angleBetween(fromEuler(toEuler(fromEuler(angles))), fromEuler(angles)), 0.1f) << i;
    }
}

TEST(Curves, PassThroughTheirKeysAndLevelOff) {
    const Curve line = Curve::linear({{0, 0}, {1, 2}, {3, 0}});
    EXPECT_FLOAT_EQ(line.evaluate(0.25f), 0.5f);
    // Halfway from the key (1, 2) to (3, 0) would be 1; at 2.5 a quarter of the way is left, which
    // gives 0.5. Outside the keys the end values hold.
    EXPECT_FLOAT_EQ(line.evaluate(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(line.evaluate(-1), 0);
    EXPECT_FLOAT_EQ(Curve::smooth({{0, 1}, {1, 5}, {2, 3}}).evaluate(9), 3);
}

TEST(RandomRange, CoversTheWholeSpanOfIntegers) {
    Random dice;
    int negatives = 0;
    // The span is wider than an int can hold, so computing it in int would overflow. About half of
    // the results should be negative.
    for (int i = 0; i < 1000; ++i) negatives += dice.range(INT_MIN, INT_MAX) < 0 ? 1 : 0;
    EXPECT_NEAR(negatives, 500, 60);
    EXPECT_EQ(dice.range(4, 4), 4);
}

TEST(Base64, RoundTripsAndRefusesOtherText) {
    EXPECT_EQ(base64::encode("Adeda"), "QWRlZGE=");
    // The last string gives its length because it begins with a zero byte, which would otherwise
    // end it at once.
    for (const std::string& bytes : {std::string(), std::string("\xFF"), std::string("\0\1\2\3", 4)}) {
        EXPECT_EQ(base64::decode(base64::encode(bytes)), bytes);
    }
    EXPECT_FALSE(base64::decode("not base64!!"));
}

struct Recording {
    std::string title;
    std::vector<std::int16_t> samples;

    // Writer and reader both go through this list, so the order of the fields is the same in both
    // directions.
    void storedFields(Fields& f) { f(title, samples); }
};

// Long enough that the unpacking runs over many of the unpacker's blocks.
TEST(PackedFields, ReadAsTheyWereWrittenAndRefuseWhatIsCutOrSpoilt) {
    Recording written{"engine", {}};
    // The counter is unsigned because the product passes 32 bits before the end, and unsigned
    // overflow wraps in a defined way.
    for (std::uint32_t i = 0; i < 1 << 20; ++i)
        written.samples.push_back(static_cast<std::int16_t>(i * 7919 % 65521));
    FieldWriter writer;
    writer(written);
    const std::string packed = compress(writer.data);

    Recording read;
    PackedFieldReader reader{packed};
    reader(read);
    EXPECT_EQ(read.title, written.title);
    EXPECT_EQ(read.samples, written.samples);

    std::string spoilt = packed;
    // Spoils the very first byte, so the data is wrong from its start, while the shortened copy
    // begins well and breaks off.
    spoilt[0] ^= 0x55;
    for (const std::string& damaged :
         {packed.substr(0, packed.size() / 2), spoilt, std::string("not packed")}) {
        // A new target for each case, since a read that fails part-way may already have filled
        // some fields. The reader is built inside the check, so an error from its constructor
        // counts as well.
        Recording other;
        EXPECT_THROW(
            {
                PackedFieldReader damagedReader{damaged};
                damagedReader(other);
            },
            DataError);
    }
}

}  // namespace
}  // namespace adeda
