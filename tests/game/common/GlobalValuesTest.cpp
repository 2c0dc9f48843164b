/*
 * Checks the game's global values, which are used like plain variables but are backed by the
 * preferences store. Record values such as GroceryValue have one key per index, built from the
 * matching index field at the moment of access, so the index has to be set first. An ordinary
 * setter leaves its change unsaved, while a saving setter writes out everything pending, including
 * changes made through other values.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/common/GlobalValues.h"

using game::GlobalValues;

namespace {

class GlobalValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store goes to memory before it is reset, so the reset and the tests leave the
        // preferences on disk alone.
        eng::prefs().useMemoryOnly();
        eng::prefs().reset();
        GlobalValues::resetProcessFields();
    }
};

TEST_F(GlobalValuesTest, FirstRunDefaults) {
    EXPECT_EQ(float(GlobalValues::TotalCash), 2500.0f);
    EXPECT_EQ(int(GlobalValues::LevelCounter), 5);
    EXPECT_EQ(int(GlobalValues::TotalLevelPoints), 150);
    EXPECT_EQ(int(GlobalValues::MusicOn), 1);
    EXPECT_EQ(int(GlobalValues::SoundOn), 1);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 0.0f);
    EXPECT_EQ(int(GlobalValues::preformOnce), 0);
    for (int i = 0; i < 24; ++i) {
        GlobalValues::GroceryIndex = i;
        EXPECT_EQ(GlobalValues::GroceryValue.get(), "");
    }
}

TEST_F(GlobalValuesTest, RecordsAreAddressedByTheirIndexField) {
    GlobalValues::GroceryIndex = 4;
    GlobalValues::GroceryValue = "Apple 1 5 0";
    EXPECT_EQ(eng::prefs().getString("GroceryValue 4", "-"), "Apple 1 5 0");
    EXPECT_EQ(GlobalValues::GroceryValue.get(), "Apple 1 5 0");
    GlobalValues::GroceryIndex = 5;
    EXPECT_EQ(GlobalValues::GroceryValue.get(), "");
    GlobalValues::PriceIndex = 12;
    GlobalValues::PriceValue = "1.5";
    EXPECT_EQ(eng::prefs().getString("PriceValue 12", "-"), "1.5");
    GlobalValues::RackIndex = 1;
    GlobalValues::RackValue = "SoldR2";
    EXPECT_EQ(eng::prefs().getString("RackValue 1", "-"), "SoldR2");
}

TEST_F(GlobalValuesTest, OnlyTheFiveSavingSettersSave) {
    GlobalValues::TotalCash = 100;
    GlobalValues::LevelPoints = 20;
    EXPECT_TRUE(eng::prefs().hasUnsavedChanges());
    GlobalValues::preformOnce = 1;
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges()) << "the saving setter saves the whole store";
    // The balance has no floor: 100 - 2000 is stored as -1900.
    GlobalValues::TotalCash -= 2000;
    EXPECT_EQ(float(GlobalValues::TotalCash), -1900.0f);
    EXPECT_TRUE(eng::prefs().hasUnsavedChanges());
    GlobalValues::CurrentSceneForLoading = 2;
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
}

}  // namespace
