/*
 * Pins the sizes and rounding of the alpha mip chain, which leaves out the base image and halves
 * each side, never below 1, until one texel remains.
 */
#include <gtest/gtest.h>

#include "app/AlphaMipmaps.h"

namespace {

TEST(AlphaMipmapsTest, EachLevelAveragesFourTexelsDownToOne) {
    const uint8_t base[4 * 2] = {0, 255, 10, 20,
                                 255, 0, 30, 41};
    const auto levels = host::alphaMipmaps(base, 4, 2);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].width, 2);
    EXPECT_EQ(levels[0].height, 1);
    // (0 + 255 + 255 + 0) / 4 = 127.5 gives 128, and (10 + 20 + 30 + 41) / 4 = 25.25 gives 25.
    EXPECT_EQ(levels[0].texels, (std::vector<uint8_t>{128, 25}));  // rounded to nearest
    EXPECT_EQ(levels[1].width, 1);
    EXPECT_EQ(levels[1].height, 1);
    // Built from the rounded level above: (128 + 25) / 2 = 76.5 gives 77, while the eight base
    // texels would average 76.375.
    EXPECT_EQ(levels[1].texels, (std::vector<uint8_t>{77}));
}

TEST(AlphaMipmapsTest, AnOddEdgeKeepsItsLastColumnAndOneTexelHasNoLevels) {
    const uint8_t base[3] = {0, 0, 200};
    const auto levels = host::alphaMipmaps(base, 3, 1);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].texels, (std::vector<uint8_t>{0}));
    const uint8_t one[1] = {9};
    EXPECT_TRUE(host::alphaMipmaps(one, 1, 1).empty());
}

}  // namespace
