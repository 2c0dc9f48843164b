/*
 * Pins down Cents, which keeps an amount as a whole number of hundredths: reading it from text,
 * taking it from floats, adding and subtracting, and writing it out. Text and floats share one
 * rounding rule, halves away from zero.
 */
#include "engine/text/Cents.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using eng::Cents;

TEST(CentsTest, ParsesPlainDecimalTextToTheNearestHundredth) {
    struct Case {
        const char* text;
        std::optional<int64_t> cents;
    };
    // Rounding happens once, on the full text: 0.0049 gives 0, while going through 0.005 would
    // give 1. Fifteen digits before the point are the limit, also after rounding.
    const Case cases[] = {
        {"3.75", 375},   {"0.00", 0},     {"-2", -200},      {" 12.5 ", 1250}, {".5", 50},  {"7.", 700},
        {"+1.01", 101},  {"3.755", 376},  {"-3.755", -376},  {"0.004", 0},     {"0.0049", 0},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1e3", std::nullopt}, {"1,000", std::nullopt},
        {".", std::nullopt}, {"3.7.5", std::nullopt}, {"- 3", std::nullopt}, {"$3", std::nullopt},
        {"1234567890123456", std::nullopt}, {"999999999999999.99", 99999999999999999},
        {"999999999999999.995", std::nullopt},  // rounds up to sixteen digits
    };
    for (const Case& c : cases) {
        const std::optional<Cents> parsed = Cents::parse(c.text);
        // Ends the test on a mismatch, so *c.cents below is read only when it holds a value.
        ASSERT_EQ(parsed.has_value(), c.cents.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->cents(), *c.cents) << c.text;
        }
    }
}

TEST(CentsTest, FloatsAreTakenToSevenSignificantDigitsFirst) {
    struct Case {
        float value;
        int64_t cents;
    };
    // 2.675f is stored as 2.67499995...: seven digits make it 2.675, which rounds away from zero.
    const Case cases[] = {{0.1f, 10},   {0.01f, 1},    {0.05f, 5},       {16.25f, 1625}, {7.4f, 740},
                          {2.675f, 268}, {-2.675f, -268}, {0.125f, 13}, {20.0f - 16.25f, 375},
                          {0.0f, 0},    {1e-9f, 0},    {123456.7f, 12345670}};
    for (const Case& c : cases) EXPECT_EQ(Cents::fromFloat(c.value).cents(), c.cents) << c.value;
}

TEST(CentsTest, ArithmeticIsExactAndWritesTwoDecimals) {
    Cents sum;
    // Ten float additions of 0.1f end at 1.0000001; ten times 10 cents is exactly 100.
    for (int i = 0; i < 10; ++i) sum += Cents::fromFloat(0.1f);
    EXPECT_EQ(sum, Cents::fromUnits(1));
    EXPECT_EQ((Cents::fromUnits(20) - Cents::fromFloat(16.25f)).fixed2(), "3.75");
    // The whole part is 0 and cannot carry the sign, so the minus has to be written separately.
    EXPECT_EQ(Cents::fromCents(-30).fixed2(), "-0.30");
    EXPECT_EQ(Cents::fromCents(250000).fixed2(), "2500.00");
    EXPECT_EQ(Cents{}.fixed2(), "0.00");
    EXPECT_FLOAT_EQ(Cents::fromCents(375).toFloat(), 3.75f);
}

}  // namespace
