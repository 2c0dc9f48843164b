/*
 * Checks that saved text with missing, malformed or out-of-range numbers is rejected whole instead
 * of half read, and that sums of counts stay within a fixed bound.
 */
#include "game/common/SavedRecords.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::GroceryRecord;
using game::kMaxSavedCount;

TEST(SavedRecords, GroceryRecordsOutOfRangeOrNotWholeReadAsEmpty) {
    const auto apple = GroceryRecord::parse("Apple 1 5 0");
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->text(), "Apple 1 5 0");
    // Negative counts and extra trailing fields are accepted.
    EXPECT_EQ(GroceryRecord::parse("Pops -2 0 -1 extra")->crates, -2);
    // Single blanks separate the fields, so the double blank in one entry makes an empty field.
    for (const char* bad : {"", "Apple", "Apple 1 5", "Apple 2147483647 2147483647 -1", "Apple 1 1000001 0",
                            "Apple 1.5 6 0", "Apple 1 6 1e3", "Apple 1 6 NaN", "Apple  6 0", "Apple +1 6 0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(GroceryRecord::parse(bad));
    }
}

TEST(SavedRecords, CountsStayWithinTheBound) {
    EXPECT_EQ(game::addCounts(2, 3), 5);
    EXPECT_EQ(game::addCounts(kMaxSavedCount, 6 * kMaxSavedCount), kMaxSavedCount);
    // A plain int sum would overflow here; the result has to stop at the negative bound.
    EXPECT_EQ(game::addCounts(std::numeric_limits<int>::min(), -1), -kMaxSavedCount);
    EXPECT_EQ(game::orderedCrates("Apple 2"), 2);
    EXPECT_EQ(game::orderedCrates("Apple 3 x"), 3);
    // An order has no empty result: unreadable, negative and fractional counts read as 0 crates.
    for (const char* bad : {"Apple", "Apple  1e11", "Apple 1e11", "Apple -1", "Apple 2.5", "Apple NaN", "Apple Infinity"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(game::orderedCrates(bad), 0);
    }
    EXPECT_EQ(game::parsePriceRecord("1.5"), 1.5f);
    for (const char* bad : {"", "NaN", "Infinity", "-1", "1e30", "1.5 $"}) EXPECT_FALSE(game::parsePriceRecord(bad)) << bad;
}

}  // namespace
