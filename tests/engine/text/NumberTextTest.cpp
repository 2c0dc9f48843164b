/*
 * Pins down how floats and ints become text and are read back. The fixed forms round to two
 * decimals or none, while numberText keeps as many digits as it takes to read back the same float.
 * Parsing has a strict form for whole texts and looser ones that allow a suffix, expect a leading
 * blank or fall back to zero. None of this may change with the process locale.
 */
#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace eng::text;

namespace {

struct FixedCase {
    float value;
    const char* f2;
    const char* f0;
};

TEST(NumberText, FixedFormsRoundTheExactBinaryValueHalfAwayFromZero) {
    // Rounding works on the stored value, not on its short decimal form: 2.675f is stored as about
    // 2.67499995 and gives 2.67, whereas Cents::fromFloat takes the same float to 268 cents.
    const FixedCase cases[] = {
        {1.125f, "1.13", "1"},     // exact tie -> away from zero
        {-1.125f, "-1.13", "-1"},
        {2.675f, "2.67", "3"},     // stored just below 2.675
        {0.125f * 100, "12.50", "13"},
        {0.5f, "0.50", "1"},
        {-0.5f, "-0.50", "-1"},
        {2.5f, "2.50", "3"},
        {2500.0f, "2500.00", "2500"},
        {0.0f, "0.00", "0"},
        {9.995f, "9.99", "10"},    // stored just below 9.995
        {9.9951f, "10.00", "10"},  // carry into a new digit
        {99.5f, "99.50", "100"},
        {-0.3f, "-0.30", "0"},
        {16777216.0f, "16777216.00", "16777216"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(fixed2(c.value), c.f2);
        EXPECT_EQ(fixed0(c.value), c.f0);
    }
}

// The sign is settled after rounding: -0.004f becomes zero and loses its minus, -0.0051f becomes
// -0.01 and keeps it.
TEST(NumberText, NegativeValuesThatRoundToZeroHaveNoMinus) {
    EXPECT_EQ(fixed2(-0.004f), "0.00");
    EXPECT_EQ(fixed2(-0.0f), "0.00");
    EXPECT_EQ(fixed0(-0.3f), "0");
    EXPECT_EQ(moneyText(-0.001f), "0.00 $");
    EXPECT_EQ(fixed2(-0.005f), "0.00");  // stored just short of -0.005
    EXPECT_EQ(fixed2(-0.0051f), "-0.01");
}

TEST(NumberText, MoneyText) {
    EXPECT_EQ(moneyText(1.125f), "1.13 $");
    EXPECT_EQ(moneyText(2500.0f), "2500.00 $");
    EXPECT_EQ(moneyText(-0.3f), "-0.30 $");
    EXPECT_EQ(moneyText(7.0f / 6.0f), "1.17 $");
}

TEST(NumberText, NumberTextIsShortestFixedNotation) {
    EXPECT_EQ(numberText(1.5f), "1.5");
    EXPECT_EQ(numberText(2.0f), "2");
    EXPECT_EQ(numberText(0.83f), "0.83");
    EXPECT_EQ(numberText(-1.0f), "-1");
    EXPECT_EQ(numberText(12.0f), "12");
    EXPECT_EQ(numberText(-0.0f), "0");
    EXPECT_EQ(numberText(0.1f + 0.2f), "0.3");  // single precision: 0.1f + 0.2f == 0.3f
    EXPECT_EQ(numberText(1e10f), "10000000000");
    EXPECT_EQ(numberText(1e-7f), "0.0000001");
}

TEST(NumberText, NumberTextReadsBackBitIdentical) {
    // The list reaches the largest finite values, the smallest normal one and the smallest
    // denormal. -0.0f cannot be in it: it is written as "0", which reads back with a different
    // sign bit. The literal 16777217.0f is already 16777216, since floats above 2^24 cannot hold
    // odd numbers.
    const float values[] = {0.0f, 1.0f, -1.0f, 0.1f, 0.83f, 1.0f / 3.0f, 2500.0f, 1.125f, 123456.79f,
                            16777217.0f, 1e20f, 3.4028235e38f, -3.4028235e38f, 1.17549435e-38f,
                            std::numeric_limits<float>::denorm_min(), 7.0f / 6.0f, 0.005f};
    for (float v : values) {
        const std::string s = numberText(v);
        SCOPED_TRACE(s);
        EXPECT_EQ(s.find_first_of("eE"), std::string::npos);
        const auto back = parseFloat(s);
        ASSERT_TRUE(back.has_value());
        // Bits are compared because == would also accept 0.0f for -0.0f.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v));
    }
}

TEST(NumberText, IntAndKTexts) {
    EXPECT_EQ(intText(0), "0");
    EXPECT_EQ(intText(-1), "-1");
    // The lowest int has no positive counterpart, so negating it before writing the digits would
    // overflow.
    EXPECT_EQ(intText(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(kText(0), "0");
    EXPECT_EQ(kText(999), "999");
    EXPECT_EQ(kText(1000), "1.00k");
    EXPECT_EQ(kText(1500), "1.50k");
    EXPECT_EQ(kText(12345), "12.35k");  // 12.345f is stored just above 12.345
}

TEST(NumberText, NonFiniteValuesReadBack) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(numberText(inf), "Infinity");
    EXPECT_EQ(fixed2(-inf), "-Infinity");
    EXPECT_EQ(parseFloat(numberText(-inf)), -inf);
    EXPECT_TRUE(std::isnan(*parseFloat(numberText(std::nanf("")))));
}

TEST(NumberText, ParsingIsStrictAboutTheWholeText) {
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_EQ(parseFloat("-2"), -2.0f);
    EXPECT_EQ(parseFloat("1e3"), 1000.0f);
    // No part of the text may be left over, and a leading plus is refused as well. 1e99 is well
    // formed but too large for a float, and gives no value rather than infinity.
    for (const char* bad : {"", " 1", "1 ", "1.5 $", "1,5", "abc", "+1", "1e99"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseFloat(bad).has_value());
    }
    EXPECT_EQ(parseInt("-1"), -1);
    EXPECT_EQ(parseInt("42"), 42);
    // 2147483648 is one more than the largest int.
    for (const char* bad : {"", "1.5", "2147483648", "x", "3 "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseInt(bad).has_value());
    }
}

TEST(NumberText, ParsingAroundBlanks) {
    EXPECT_EQ(parseFloatPrefix("12.5 $"), 12.5f);
    EXPECT_EQ(parseFloatPrefix("3"), 3.0f);
    // Money text keeps two decimals, so 1.125f comes back as 1.13f; it is no way to store a value.
    EXPECT_EQ(parseFloatPrefix(moneyText(1.125f)), 1.13f);
    EXPECT_FALSE(parseFloatPrefix(" 12.5").has_value());
    EXPECT_EQ(parseFloatAfterBlank("$ 12.5"), 12.5f);
    EXPECT_FALSE(parseFloatAfterBlank("12.5").has_value());
    EXPECT_EQ(parseFloatOrZero("2.5"), 2.5f);
    EXPECT_EQ(parseFloatOrZero("oops"), 0.0f);
    EXPECT_EQ(parseFloatOrZero(""), 0.0f);
}

TEST(NumberText, TextsIgnoreTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale as it was, so skipping here needs no clean-up.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    EXPECT_EQ(std::localeconv()->decimal_point, std::string(","));  // the locale really is active
    EXPECT_EQ(numberText(1.5f), "1.5");
    EXPECT_EQ(numberText(1234567.0f), "1234567");
    EXPECT_EQ(moneyText(2500.0f), "2500.00 $");
    EXPECT_EQ(fixed0(0.5f * 100), "50");
    EXPECT_EQ(kText(1500), "1.50k");
    EXPECT_EQ(parseFloat("0.83"), 0.83f);
    EXPECT_FALSE(parseFloat("0,83").has_value());
    // The locale belongs to the whole process and would reach later tests. The checks above are
    // EXPECTs, so a failing one still gets to this line.
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
