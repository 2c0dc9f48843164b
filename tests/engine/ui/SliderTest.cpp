/*
 * Checks that a slider's value stays within its range, whether the value, the range or the
 * whole-number mode changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Slider.h"

using namespace eng;

namespace {

TEST(SliderTest, ValueIsClampedToTheRange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers are rounded before the clamp, so 0.5 in 0.2..0.8 becomes 1 and then 0.8. In
    // the inverted range 5..1 the minimum wins, and NaN falls back to the minimum.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0}, {0, 1, false, 7, 1},
        {0, 100, true, 41.6f, 42},   {0, 100, true, 99.5f, 100}, {0.2f, 0.8f, true, 0.5f, 0.8f},
        {5, 1, false, 9, 5},         {0, 1, false, NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        Slider s(c.min, c.max);
        s.setWholeNumbers(c.whole);
        s.setValue(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.expected);
    }
}

TEST(SliderTest, ChangingTheRangeReclampsTheValue) {
    Slider level(0, 100, 80);
    level.setMaxValue(30);  // the level bar's max becomes the level's points
    EXPECT_FLOAT_EQ(level.value(), 30);
    level.setMaxValue(200);  // raising the max again does not restore the old value
    EXPECT_FLOAT_EQ(level.value(), 30);
    EXPECT_FLOAT_EQ(level.normalizedValue(), 0.15f);
    level.setMinValue(50);
    EXPECT_FLOAT_EQ(level.value(), 50);
    // Minimum and maximum are now both 200. The normalized value must be 0 here, not the result of
    // dividing by an empty span.
    level.setMinValue(200);
    EXPECT_FLOAT_EQ(level.normalizedValue(), 0);

    Slider bar;
    bar.setNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    // Turning the mode on rounds the stored 0.5 at once, the half going up to 1.
    bar.setWholeNumbers(true);
    EXPECT_FLOAT_EQ(bar.value(), 1);
}

}  // namespace
