#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/store/PlaceProduct.h"
#include "game/store/SameValues.h"
#include "support/EngineTest.h"

using game::PlaceProduct;
using game::SameValues;

namespace {

class SameValuesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int z = 0; z < 3; ++z) {
            eng::GameObject& o = eng::createObject(kNames[z]);
            zones[z] = &o.addComponent<PlaceProduct>();
            zones[z]->shelfproducts.resize(PlaceProduct::kSlots);
        }
        auto& same = eng::createObject("SameValues").addComponent<SameValues>();
        same.S1 = zones[0];
        same.S2 = zones[1];
        same.S3 = zones[2];
    }

    int count(int zone, int slot) const { return zones[zone]->shelfproducts[slot].Counter; }
    void set(int zone, int slot, int value) { zones[zone]->shelfproducts[slot].Counter = value; }

    static constexpr const char* kNames[3] = {"ShelEnter", "ShelEnter1", "ShelEnter2"};
    PlaceProduct* zones[3] = {};
};

TEST_F(SameValuesTest, EachAreaTakesItsCountsFromTheZoneThatOwnsIt) {
    frames(1);
    // Owners: slot 3 (area A) by zone 0, slot 10 (B) by zone 1, slot 20 (C) by zone 2.
    set(0, 3, 4);
    set(1, 3, 1);  // a change in a list that does not own the slot
    set(1, 10, 5);
    set(0, 10, 2);
    set(2, 20, 6);
    set(0, 22, 3);
    frames(1);
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(kNames[z]);
        EXPECT_EQ(count(z, 3), 4);
        EXPECT_EQ(count(z, 10), 5);
        EXPECT_EQ(count(z, 20), 6);
        EXPECT_EQ(count(z, 22), 0);
    }
}

TEST_F(SameValuesTest, AZoneNamedOtherwiseCopiesNothing) {
    zones[1]->gameObject().setName("SomethingElse");
    frames(1);
    set(0, 2, 3);   // area A: still copied from zone 0
    set(1, 12, 4);  // area B: its owner is misnamed, so nothing is copied
    set(2, 12, 1);
    frames(1);
    EXPECT_EQ(count(1, 2), 3);
    EXPECT_EQ(count(2, 2), 3);
    EXPECT_EQ(count(0, 12), 0);
    EXPECT_EQ(count(2, 12), 1);
}

TEST_F(SameValuesTest, AMissingZoneIsSkipped) {
    eng::destroy(zones[2]->gameObject());
    frames(1);
    set(0, 5, 2);
    frames(1);
    EXPECT_EQ(count(1, 5), 2);
}

}  // namespace
