// A customer's way through the store: turning back, its area, the purchase choice at the shelves,
// the queue's start, the shopper count and the fridge.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "game/customers/CustomerSceneTest.h"
#include "game/store/FridgeDoor.h"

namespace customertest {
namespace {

// Shelf slot numbers that serve as product numbers too: the tests compare PPList entries with them
// and use those entries to index game::data::kProducts.
constexpr int kApple = 0, kMango = 1, kAvocado = 2, kOrange = 3, kChips = 4, kCake = 7, kBiscuit = 8;

class AiCustomerTest : public CustomerSceneTest {
protected:
    Vec3 destination(const AiCustomer& c) { return c.Agent->destination(); }
    // Compares the agent's goal, not the customer's position, so it turns true as soon as the
    // customer changes course, before it arrives.
    bool headsForExit(const AiCustomer& c) { return eng::distance(destination(c), at("CustomerExitPoint")) < 0.01f; }
    bool headsFor(const AiCustomer& c, const char* point) { return eng::distance(destination(c), at(point)) < 0.01f; }
    // Item models shown on a slot's display object.
    int itemsShown(int slot) {
        int n = 0;
        // Children 0 to 5 are counted, so the display object needs at least six children and the
        // result never exceeds 6.
        for (int i = 0; i < 6; ++i)
            if (table().shelfproducts[size_t(slot)].product->transform().child(i)->gameObject().activeSelf()) ++n;
        return n;
    }
};

// ---- turning back

struct TurnBackCase {
    const char* name;
    bool inside;       // already past the door
    bool closeStore;   // the store closes
    bool emptyShelves; // the stock runs out
    int shoppers;      // counted shoppers inside
    bool turnsBack;
    friend void PrintTo(const TurnBackCase& k, std::ostream* os) { *os << k.name; }
};

class TurnBackTest : public AiCustomerTest, public ::testing::WithParamInterface<TurnBackCase> {};

// Closing the store and setting the shopper count come after the customer is under way, so those
// cases test a change of mind during the walk; the empty shelves are there from the start. Each
// case sets at most one reason.
TEST_P(TurnBackTest, TurnsBackOrShopsOn) {
    const TurnBackCase& k = GetParam();
    seedStore(20);
    if (!k.emptyShelves) stock(kApple, 6);
    loadGamePlay();
    quietSpawner();
    openStore();
    // Outside on the path, or just inside the gate, both on the way to area A.
    AiCustomer& c = spawn(k.inside ? at("Storein") : Vec3{99.0f, 1.4f, -100.0f});
    // The frames give physics time to report the gate's volume; NotBack then tells whether the
    // customer counts as inside.
    frames(3);
    EXPECT_EQ(c.NotBack, k.inside);
    // With empty shelves a customer outside may have turned round already in these three frames,
    // so its goal is not fixed here.
    ASSERT_TRUE(headsFor(c, "AreaAPoint") || k.emptyShelves);
    if (k.closeStore) closeStore();
    GlobalValues::CustomerCount = k.shoppers;
    frames(2);
    EXPECT_EQ(headsForExit(c), k.turnsBack);
    if (!k.turnsBack) {
        EXPECT_TRUE(headsFor(c, "AreaAPoint"));
    }
}

// Being inside protects a customer from a closed store and from empty shelves, but not from a full
// store: three shoppers send it back even past the gate, while two let it go on. The last two
// cases hold that limit from both sides.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnBackTest,
    ::testing::Values(TurnBackCase{"OutsideWhenTheStoreCloses", false, true, false, 0, true},
                      TurnBackCase{"InsideWhenTheStoreCloses", true, true, false, 0, false},
                      TurnBackCase{"OutsideWhenTheStockIsFinished", false, false, true, 0, true},
                      TurnBackCase{"InsideWhenTheStockIsFinished", true, false, true, 0, false},
                      TurnBackCase{"OutsideWithThreeShoppersIn", false, false, false, 3, true},
                      TurnBackCase{"InsideWithThreeShoppersIn", true, false, false, 3, true},
                      TurnBackCase{"InsideWithTwoShoppersIn", true, false, false, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiCustomerTest, ATurnedBackCustomerIsDestroyedAtTheExitPointUncounted) {
    storeWithApples(20);
    // The handle empties itself when the customer is destroyed, so it can still be tested then,
    // which the plain reference from spawn could not.
    const eng::Ref<AiCustomer> c(&spawn({95.0f, 1.4f, -180.0f}));
    frames(2);
    closeStore();
    ASSERT_TRUE(runUntil(20, [&] { return !c; }));
    // This customer never reached a shelf, so it was never added; taking it off on destruction
    // would leave -1.
    EXPECT_EQ(GlobalValues::CustomerCount, 0);
}

// ---- the area and the bell

TEST_F(AiCustomerTest, TheAreaIsAWithoutLevel10AndAnyOfTheThreeFromIt) {
    for (int level : {9, 10}) {
        seedStore(20);
        stock(kApple, 6);
        GlobalValues::LevelCounter = level;
        loadGamePlay();
        quietSpawner();
        openStore();
        std::set<int> areas;
        // Thirty draws make a missed area very unlikely: were the three equally likely, the chance
        // of missing one would be about 3 * (2/3)^30, less than 1 in 60,000.
        for (int i = 0; i < 30; ++i) {
            AiCustomer& c = spawn({99.0f, 1.4f, -100.0f});
            frames(1);
            EXPECT_FALSE(c.OnceCheck);
            areas.insert(c.randomNumber);
            eng::destroy(c.gameObject());
            frames(1);
        }
        // Area A is coded 0, area B 5 and area C 6.
        const std::set<int> expected = level == 9 ? std::set<int>{0} : std::set<int>{0, 5, 6};
        EXPECT_EQ(areas, expected) << "level " << level;
    }
}

TEST_F(AiCustomerTest, TheDoorBellRingsOncePerCustomer) {
    storeWithApples(20);
    AiCustomer& a = spawn({100.2f, 1.4f, -70.0f});
    frames(2);
    // The second pass enters the gate again with NotBack already set; a bell tied to the entry
    // alone would ring twice.
    for (int pass = 0; pass < 2; ++pass) {
        teleport(a, at("Storein"));
        frames(2);
        teleport(a, {100.2f, 1.4f, -70.0f});
        frames(2);
    }
    EXPECT_TRUE(a.NotBack);
    EXPECT_EQ(played("CusBell"), 1);
    AiCustomer& b = spawn(at("Storein"));
    frames(3);
    EXPECT_TRUE(b.NotBack);
    EXPECT_EQ(played("CusBell"), 2);
}

// ---- the purchase choice

struct PurchaseCase {
    const char* name;
    std::vector<std::pair<int, int>> shelf;  // slot, items
    int wanted;
    // Either the wanted number or 0: a customer that cannot get its full number takes nothing.
    int taken;                   // products in the basket
    std::set<int> from;          // the slots they may come from
    friend void PrintTo(const PurchaseCase& k, std::ostream* os) { *os << k.name; }
};

class PurchaseTest : public AiCustomerTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, TheBasketAgreesWithTheShelves) {
    const PurchaseCase& k = GetParam();
    seedStore(20);
    int stockedBefore = 0;
    for (auto [slot, items] : k.shelf) {
        stock(slot, items);
        stockedBefore += items;
    }
    stock(kCake, 6);  // another area's stock is never taken
    loadGamePlay();
    quietSpawner();
    openStore();
    AiCustomer& c = shopper(k.wanted);
    frames(2);

    EXPECT_EQ(int(c.PPList.size()), k.taken);
    EXPECT_EQ(c.noStock, k.taken == 0);
    if (k.taken > 0) {
        EXPECT_EQ(c.tempcount, k.taken) << "taps to open the panel = products on the counter";
    }
    int stockedAfter = 0;
    for (auto [slot, items] : k.shelf) {
        stockedAfter += shelfCount(slot);
        EXPECT_EQ(itemsShown(slot), shelfCount(slot)) << "the topmost item disappears with each take";
    }
    EXPECT_EQ(stockedBefore - stockedAfter, k.taken);
    // PPList and HoldProValue run in step: entry j of one is the product number, entry j of the
    // other its name.
    for (size_t j = 0; j < c.PPList.size(); ++j) {
        EXPECT_TRUE(k.from.count(c.PPList[j])) << c.PPList[j];
        EXPECT_EQ(c.HoldProValue[j], game::data::kProducts[size_t(c.PPList[j])].name);
    }
    EXPECT_EQ(shelfCount(kCake), 6);
    // Nothing taken: it leaves unserved and comes off the count when it goes.
    if (k.taken == 0) {
        EXPECT_EQ(GlobalValues::CustomerCount, 1);
        // Longer than the three seconds after which a buyer sets off for the queue, so a false
        // targetCheck means that it did not join.
        engine().runSeconds(4);
        EXPECT_FALSE(c.targetCheck);
        EXPECT_TRUE(headsForExit(c));
        // Taken while the customer still exists; after the exit point c refers to a destroyed
        // object and must not be used.
        const eng::Ref<AiCustomer> gone(&c);
        teleport(c, at("CustomerExitPoint"));
        frames(3);
        EXPECT_FALSE(gone);
        EXPECT_EQ(GlobalValues::CustomerCount, 0) << "an unserved shopper does not block the laptop";
    }
}

// One orange for a customer wanting two gives 0, yet one avocado and one chips give 2: the area's
// total decides, not what a single slot holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTest,
    ::testing::Values(
        PurchaseCase{"OneWantedAmongStockedSlots", {{kMango, 3}, {kChips, 1}}, 1, 1, {kMango, kChips}},
        PurchaseCase{"TwoWantedAmongStockedSlots", {{kMango, 3}, {kChips, 2}}, 2, 2, {kMango, kChips}},
        PurchaseCase{"TwoWantedFromTheOnlySlotWithTwo", {{kOrange, 2}}, 2, 2, {kOrange}},
        PurchaseCase{"TwoWantedAndTheOnlySlotHoldsOne", {{kOrange, 1}}, 2, 0, {}},
        PurchaseCase{"NothingInTheArea", {}, 1, 0, {}},
        // The first take empties one of two single items: the second comes from the other.
        PurchaseCase{"TwoWantedFromTwoSingleItems", {{kAvocado, 1}, {kChips, 1}}, 2, 2, {kAvocado, kChips}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiCustomerTest, OnlyTheFirstShelfAreaFillsTheBasket) {
    storeWithApples(20);
    AiCustomer& c = shopper(1);
    const std::vector<int> basket = c.PPList;
    engine().runSeconds(1);
    for (const char* area : {"racksEnter2", "racksEnter1"}) {
        teleport(c, at(area));
        frames(3);
    }
    EXPECT_EQ(c.PPList, basket);
    EXPECT_EQ(shelfCount(kApple), 5);
    // Together with the second above, this passes the moment of billing about five seconds after
    // the choice; a second charge would show 3.0 instead of 1.5.
    engine().runSeconds(5);
    EXPECT_FLOAT_EQ(c.PriceShow, 1.5f) << "billed once";
}

// Each delay is checked from both sides: at 2.9 and 3.1 seconds for the queue, at 4.9 and 5.1 for
// the bill. A delay off by more than about a tenth of a second fails.
TEST_F(AiCustomerTest, QueuingStartsThreeSecondsAfterTheChoiceAndTheBillTwoSecondsLater) {
    storeWithApples(20);
    AiCustomer& c = shopper(1);
    engine().runSeconds(2.9f);
    EXPECT_FALSE(c.targetCheck);
    EXPECT_TRUE(c.SCin);
    EXPECT_TRUE(c.Anim->getBool("pick"));
    engine().runSeconds(0.2f);
    EXPECT_TRUE(c.targetCheck);
    EXPECT_FALSE(c.Anim->getBool("pick"));
    EXPECT_TRUE(headsFor(c, "QueueSpot3"));
    engine().runSeconds(1.8f);
    EXPECT_FLOAT_EQ(c.PriceShow, 0);
    engine().runSeconds(0.2f);
    EXPECT_FLOAT_EQ(c.PriceShow, 1.5f) << "the price on the apples' tag";
}

TEST_F(AiCustomerTest, ATakeInAnotherAreaStaysTakenInEveryZone) {
    seedStore(25);
    GlobalValues::LevelCounter = 10;
    GlobalValues::Rack3GV = 1;
    stock(kBiscuit, 4);
    loadGamePlay();
    quietSpawner();
    openStore();
    AiCustomer& c = customerInStore();
    // Replaces the area the customer drew by itself, so that it fits the volume the customer is
    // put into next.
    c.randomNumber = 5;  // area B
    seedWanted(1);
    teleport(c, at("racksEnter2"));
    frames(3);
    ASSERT_EQ(c.PPList, std::vector<int>{kBiscuit});
    // Each zone keeps its own Counter for the slot. One of 4 biscuits is gone, so all three must
    // say 3; a zone left out of the update would still say 4.
    for (const char* z : {"ShelEnter", "ShelEnter1", "ShelEnter2"})
        EXPECT_EQ(zone(z).shelfproducts[kBiscuit].Counter, 3) << z;
}

// ---- the count of shoppers

TEST_F(AiCustomerTest, AShopperIsCountedOnceAtItsShelf) {
    storeWithApples(20);
    AiCustomer& c = shopper(1);
    frames(5);
    EXPECT_TRUE(c.SCin);
    EXPECT_TRUE(c.countedInStore());
    EXPECT_EQ(GlobalValues::CustomerCount, 1);
    EXPECT_TRUE(log.contains("GlobalValues.CustomerCount is 1"));
    teleport(c, at("AreaAPoint") + Vec3{0.1f, 0, 0});
    frames(5);
    EXPECT_EQ(GlobalValues::CustomerCount, 1);
}

TEST_F(AiCustomerTest, AnUncountedPayerLeavesTheCountAlone) {
    seedStore(20);
    loadGamePlay();
    quietSpawner();
    openStore();
    // Starting from 1 makes a wrong subtraction visible as 0.
    GlobalValues::CustomerCount = 1;  // someone else
    AiCustomer& c = customerInStore();
    c.isCusBuy = true;  // paid, though it queued before it reached its shelf
    c.okbtncheck = true;
    teleport(c, at("Storeout"));
    frames(3);
    // Proves that the exit volume was handled; without it an unchanged count could also mean that
    // the customer never touched it.
    EXPECT_TRUE(c.NotReturn);
    EXPECT_EQ(GlobalValues::CustomerCount, 1);
}

// A counted shopper comes off the count exactly once: at its first "Storeout" entry once it has paid
// or found nothing, else when it is destroyed at the exit point.
struct UncountCase {
    const char* name;
    bool paid;
    bool gaveUp;
    int countAfterDoor;  // with one other shopper counted
    friend void PrintTo(const UncountCase& k, std::ostream* os) { *os << k.name; }
};

class UncountTest : public AiCustomerTest, public ::testing::WithParamInterface<UncountCase> {};

TEST_P(UncountTest, OnceAtTheDoorOrWhenDestroyed) {
    const UncountCase& k = GetParam();
    storeWithApples(20);
    AiCustomer& c = shopper(1);
    frames(2);
    ASSERT_TRUE(c.countedInStore());
    // The count goes from 2 to 1 when this customer comes off; a second subtraction would show as
    // 0.
    GlobalValues::CustomerCount += 1;  // someone else, still inside
    ASSERT_EQ(GlobalValues::CustomerCount, 2);
    c.isCusBuy = c.okbtncheck = k.paid;
    c.noStock = k.gaveUp;
    closeStore();  // the one that neither paid nor gave up turns back, still counted
    for (int entry = 0; entry < 2; ++entry) {
        teleport(c, at("Storeout"));
        frames(3);
        EXPECT_TRUE(c.NotReturn);
        EXPECT_EQ(GlobalValues::CustomerCount, k.countAfterDoor) << "entry " << entry;
        teleport(c, {95.0f, 1.4f, -62.5f});  // back inside, clear of the volume
        frames(3);
    }
    const eng::Ref<AiCustomer> gone(&c);
    teleport(c, at("CustomerExitPoint"));
    frames(3);
    ASSERT_FALSE(gone);
    // For Paid and FoundNothing the count was already 1 at the door and destruction must not lower
    // it; in the third case destruction makes the step from 2 to 1.
    EXPECT_EQ(GlobalValues::CustomerCount, 1) << "only the other shopper is left counted";
}

INSTANTIATE_TEST_SUITE_P(Cases, UncountTest,
                         ::testing::Values(UncountCase{"Paid", true, false, 1}, UncountCase{"FoundNothing", false, true, 1},
                                           UncountCase{"NeitherStaysCountedUntilDestroyed", false, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the fridge

TEST_F(AiCustomerTest, AFridgeCustomerOpensTheDoorAndTurnsToItsYaw) {
    seedStore(25);
    GlobalValues::LevelCounter = 10;
    GlobalValues::Rack4GV = 1;
    stock(19, 6);
    loadGamePlay();
    quietSpawner();
    openStore();
    AiCustomer& c = customerInStore();
    c.randomNumber = 6;
    eng::Tween& door = *game::GameManager::instance->FridgeDoor->getComponent<eng::Tween>();
    seedWanted(1);
    teleport(c, at("AreaCPoint"));
    frames(2);
    EXPECT_TRUE(door.isPlaying());
    EXPECT_FALSE(door.isBackwards());
    ASSERT_EQ(c.PPList, std::vector<int>{19});
    // The turn takes time, so the yaw of -18 is read after 1.5 seconds and with a small tolerance.
    engine().runSeconds(1.5f);
    EXPECT_LT(eng::angleBetween(c.transform().localRotation(), eng::eulerToQuat({0, -18, 0})), 0.5f);
    // Three units along x take the customer away from the fridge, and the door's tween must then
    // run backwards to close it.
    teleport(c, at("AreaCPoint") + Vec3{-3, 0, 0});
    frames(2);
    EXPECT_TRUE(door.isBackwards()) << "it closes behind the customer";
}

}  // namespace
}  // namespace customertest
