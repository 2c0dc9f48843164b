// The crate record: plain counts that others read and write, copied with its crate.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/store/GroceryCounter.h"
#include "support/EngineTest.h"

using game::GroceryCounter;

namespace {

class GroceryCounterTest : public testsupport::EngineTest {};

TEST_F(GroceryCounterTest, ANewRecordIsEmptyAndACopiedCrateKeepsItsCounts) {
    eng::GameObject& crate = eng::createObject("Apple");
    GroceryCounter& record = crate.addComponent<GroceryCounter>();
    EXPECT_EQ(record.totalGrocery, 0);
    EXPECT_EQ(record.crateCount, 0);
    EXPECT_EQ(record.crateSelfName, "");
    EXPECT_EQ(record.Price, 0);

    record.totalGrocery = 5;
    record.crateCount = 1;
    record.crateSelfName = "ShelEnter";
    GroceryCounter& copy = *eng::instantiate(crate).getComponent<GroceryCounter>();
    EXPECT_EQ(copy.totalGrocery, 5);
    EXPECT_EQ(copy.crateCount, 1);
    EXPECT_EQ(copy.crateSelfName, "ShelEnter");
    // The two counts are independent numbers.
    copy.totalGrocery -= 1;
    EXPECT_EQ(copy.crateCount, 1);
    EXPECT_EQ(record.totalGrocery, 5);
}

}  // namespace
