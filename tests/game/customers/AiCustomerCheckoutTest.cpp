// The checkout: products on the counter, taps through the counter camera, the cash the customer hands
// over, the change composed with the note and coin buttons, and everything a sale changes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/packages/Packages.h"
#include "engine/physics/Physics.h"
#include "engine/text/NumberText.h"
#include "game/customers/CustomerSceneTest.h"
#include "game/store/GroceryCounter.h"

namespace customertest {
namespace {

// The apple's index among the shelves, in a customer's product list and in the saved grocery
// records.
constexpr int kApple = 0;

// Shared steps of a sale: fix the price, fix the cash, tap the products, give the change. The cash
// helpers have to run just before the panel opens, since any random draw in between would shift
// the seeded sequence.
class CheckoutTest : public CustomerSceneTest {
protected:
    // The price on the apples' shelf tag, which the bill reads.
    void applePrice(const char* tag) { table().shelfproducts[kApple].tagLabel()->setText(tag); }
    // Seeds the cash the next opening of the panel hands over: the exact bill, or note `note` of
    // those that cover the bill.
    static void handsOverExactBill() { seedSoThat([] { return eng::Random::range(0, 3) == 0; }); }
    // The panel draws up to twice. A first draw of 0 means the exact bill; otherwise a second draw
    // picks one of the notes that cover it. For a bill of 6.48 those are 10, 20, 25 and 50, so
    // index 0 of 4 gives the 10. A wrong `covering` would select another note.
    static void handsOverNote(int index, int covering) {
        seedSoThat([=] { return eng::Random::range(0, 3) != 0 && eng::Random::range(0, covering) == index; });
    }
    // Taps the products; the panel opens with the frame after the last one.
    void tapAndOpen() {
        tapAll();
        frames(1);
        ASSERT_TRUE(panelShown());
    }
    // Gives the change due and presses OK.
    void pay() {
        // The amount is read from the panel's own label, so this works for whatever cash was
        // handed over.
        giveChange(cents(text(shared().ChangeReturn)));
        ASSERT_TRUE(press(shared().OKbtn));
    }
    int interstitials() { return eng::packages().fakeAds().count(eng::FakeAds::Call::ShowInterstitial); }
};

TEST_F(CheckoutTest, TheBasketIsPutDownAndThePanelOpensOnceEveryProductIsTapped) {
    storeWithApples(25, 6, true);
    AiCustomer& c = customerAtCounter(2);
    for (int box = 0; box < 2; ++box) {
        eng::GameObject* copy = copyIn(box);
        ASSERT_NE(copy, nullptr) << box;
        EXPECT_EQ(copy->name(), "Apple");
        EXPECT_TRUE(copy->transform().child(AiCustomer::CounterModel::Item)->gameObject().activeSelf());
        EXPECT_TRUE(copy->transform().child(AiCustomer::CounterModel::Name)->gameObject().activeSelf());
    }
    EXPECT_GE(played("PPCounter"), 1);
    // Two apples at 1.50 each. The screens show two decimals while products wait on the counter,
    // and drop the trailing zeros once the panel opens, where the same label reads "$ 3".
    EXPECT_EQ(text(c.ScreenPrice1), "$ 3.00");
    EXPECT_EQ(text(c.ScreenPrice2), "$ 3.00");
    EXPECT_EQ(text(c.CalScreenPrice), "3.00");
    EXPECT_TRUE(c.firstcounter);

    eng::GameObject& first = *copyIn(0);
    eng::GameObject& second = *copyIn(1);
    tap(first);
    EXPECT_EQ(played("TPCounter"), 1);
    EXPECT_TRUE(log.contains("Object is: Apple"));
    tap(second);  // within the half second: ignored
    engine().runSeconds(0.5f);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    // Only the first tap counted. Had the ignored one counted as well, the panel would open with a
    // product still on the counter.
    EXPECT_EQ(c.temptouch, 1);
    EXPECT_FALSE(panelShown());
    tap(second);
    engine().runSeconds(0.55f);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(equip().Leavebtn->gameObject().activeSelf()) << "no leaving while the panel is up";
    EXPECT_EQ(text(c.ScreenPrice1), "$ 3");
    // A tap on nothing.
    tap(eng::Vec2{5, 5});
    EXPECT_TRUE(log.contains("Not found"));
}

TEST_F(CheckoutTest, ProductsArePutDownWhileThePlayerIsAwayButTapsWaitForTheCounter) {
    // Without the third argument the player doesn't take the counter; takeCounter() does that
    // later in the test.
    storeWithApples(25);
    customerAtCounter(1);
    eng::GameObject& copy = *copyIn(0);
    tap(copy);
    engine().runSeconds(0.6f);
    EXPECT_TRUE(copy.activeSelf());
    takeCounter();
    // The tap made from away must leave no trace: this one still hides the copy, and it alone
    // opens the panel.
    tap(copy);
    engine().runSeconds(0.6f);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(panelShown());
}

// A bill and the full set of amounts that may be handed over for it.
struct CashCase {
    const char* tag;  // one apple's price
    std::set<std::string> received;
    friend void PrintTo(const CashCase& k, std::ostream* os) { *os << "apple at " << k.tag; }
};

class CashReceivedTest : public CheckoutTest, public ::testing::WithParamInterface<CashCase> {};

TEST_P(CashReceivedTest, TheCashHandedOverCoversTheBill) {
    storeWithApples(25, 6, true);
    AiCustomer& c = shopper(1);
    // The tag is changed while the customer is still on the way, because the bill takes its price
    // from the tag when the products are put down.
    applePrice(GetParam().tag);
    ASSERT_TRUE(runUntil(40, [&] { return copyIn(0) != nullptr; }));
    tapAndOpen();
    std::set<std::string> seen;
    // The first pass looks at the amount from the real opening, the others at repeated ones. An
    // exact bill has a chance of 1/3 and each of four covering notes 2/3 * 1/4 = 1/6, so 60 looks
    // are very likely to show them all.
    for (int i = 0; i < 60; ++i) {
        seen.insert(text(c.CashReceived));
        const float cash = eng::text::parseFloatAfterBlank(text(c.CashReceived)).value();
        EXPECT_EQ(text(c.ChangeReturn), eng::text::fixed2(cash - c.PriceShow));
        // Puts back the state of a customer whose products have all been tapped, so that
        // CashPanel() hands over cash again without a new customer.
        c.checkifin = true;
        c.temptouch = c.tempcount;
        c.CashPanel();
    }
    EXPECT_EQ(seen, GetParam().received);
}

// Only notes of at least the bill are offered: 12.30 rules out the 10, and 55.00 is above the
// largest note, which leaves just the exact amount.
INSTANTIATE_TEST_SUITE_P(Bills, CashReceivedTest,
                         ::testing::Values(CashCase{"6.48 $", {"$ 6.48", "$ 10", "$ 20", "$ 25", "$ 50"}},
                                           CashCase{"12.30 $", {"$ 12.3", "$ 20", "$ 25", "$ 50"}},
                                           CashCase{"55.00 $", {"$ 55"}}),
                         [](const auto& info) { return "Bill" + std::to_string(info.index); });

TEST_F(CheckoutTest, ExactChangeFromTheNoteAndCoinButtonsCompletesTheSale) {
    storeWithApples(25, 6, true);
    applePrice("3.24 $");
    AiCustomer& c = customerAtCounter(2);
    const float cashBefore = GlobalValues::TotalCash;
    // The bill is 2 * 3.24 = 6.48, covered by four notes. The first is the 10, so the change due
    // is 3.52.
    handsOverNote(0, 4);
    tapAndOpen();
    EXPECT_EQ(text(c.CashReceived), "$ 10");
    EXPECT_EQ(text(c.ChangeReturn), "3.52");
    EXPECT_EQ(text(c.Giving), "0.00");
    // Three ones, a fifty and two single cents: 3.00 + 0.50 + 0.02 = 3.52.
    for (auto button : {&AiCustomer::N1, &AiCustomer::N1, &AiCustomer::N1, &AiCustomer::C50, &AiCustomer::C1,
                        &AiCustomer::C1}) {
        ASSERT_TRUE(press(shared().*button));
        // A frame after each press lets its sound be delivered before the next press can cut it.
        frames(1);
    }
    EXPECT_EQ(played("Cash"), 3);
    EXPECT_EQ(played("Coin"), 3);
    EXPECT_EQ(text(c.Giving), "3.52");
    ASSERT_TRUE(press(shared().OKbtn));
    EXPECT_TRUE(c.isCusBuy);
    // The balance grows by the bill, not by the 10 received: 2500 + 6.48. The small tolerance
    // allows for float rounding.
    EXPECT_NEAR(GlobalValues::TotalCash, cashBefore + 6.48f, 0.001f);
    EXPECT_EQ(hub().Cash->text(), "2506.48 $");
    EXPECT_FALSE(panelShown());
}

TEST_F(CheckoutTest, AWrongAmountAsksForTheEqualCashAndCanBeCorrected) {
    storeWithApples(25, 6, true);
    AiCustomer& c = customerAtCounter(1);
    const float cashBefore = GlobalValues::TotalCash;
    handsOverNote(0, 4);
    tapAndOpen();
    ASSERT_EQ(text(c.ChangeReturn), "8.50");
    // The bill is 1.50 and the cash 10, so 8.50 is due and 9.50 is given. Too much is refused just
    // like too little would be, since the amounts must match.
    giveChange(850 + 100);  // a note too many
    ASSERT_TRUE(press(shared().OKbtn));
    EXPECT_TRUE(shown(hub().toast));
    EXPECT_EQ(toast(), "Return the Equal Cash");
    EXPECT_TRUE(log.contains("Return the Equal Cash"));
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(c.isCusBuy);
    EXPECT_FLOAT_EQ(GlobalValues::TotalCash, cashBefore);
    EXPECT_EQ(text(c.Giving), "9.50") << "the composed change stays for correcting";
    // The message stays up for five seconds.
    engine().runSeconds(5.05f);
    EXPECT_FALSE(shown(hub().toast));
    // Clears the composed change but keeps the sale open, so the right amount can be entered from
    // zero.
    ASSERT_TRUE(press(shared().Rebtn));
    EXPECT_EQ(text(c.Giving), "0.00");
    pay();
    EXPECT_TRUE(c.isCusBuy);
    EXPECT_FLOAT_EQ(GlobalValues::TotalCash, cashBefore + 1.5f);
}

TEST_F(CheckoutTest, TheExactBillNeedsNoChange) {
    storeWithApples(25, 6, true);
    AiCustomer& c = customerAtCounter(1);
    handsOverExactBill();
    tapAndOpen();
    EXPECT_EQ(text(c.CashReceived), "$ 1.5");
    EXPECT_EQ(text(c.ChangeReturn), "0.00");
    // Nothing has been composed, and 0.00 given equals 0.00 due, so OK completes the sale
    // directly.
    ASSERT_TRUE(press(shared().OKbtn));
    EXPECT_TRUE(c.isCusBuy);
}

// The tutorial step before and after a sale, and the level points the sale earns.
struct SaleCase {
    float stepBefore, stepAfter;
    int points;
    friend void PrintTo(const SaleCase& k, std::ostream* os) { *os << "sale at step " << k.stepBefore; }
};

class SaleTest : public CheckoutTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(SaleTest, TheSaleCountsRecordsAndClearsTheCounter) {
    const SaleCase& k = GetParam();
    storeWithApples(25, 6, true);
    AiCustomer& c = customerAtCounter(2);  // two apples
    ASSERT_EQ(c.PPList, (std::vector<int>{kApple, kApple}));
    // Set only now, after the customer has arrived, so that earlier events can't move the step on
    // before the sale.
    GlobalValues::TutorialStart = k.stepBefore;
    tapAndOpen();
    game::CheckPoint& counterSpot = *object("CounterSpot").transform().child(game::CheckPoint::Spot::Volume)->gameObject().getComponent<game::CheckPoint>();
    EXPECT_EQ(c.lastPoint.get(), &counterSpot);
    pay();

    EXPECT_EQ(float(GlobalValues::TutorialStart), k.stepAfter);
    EXPECT_EQ(int(GlobalValues::LevelPoints), k.points);
    EXPECT_EQ(int(GlobalValues::CusCountLvl), 1);
    EXPECT_EQ(int(GlobalValues::CustomerBuyCount), 1);
    // The last field is one less than the apples the shelf will hold. Six apples are stored as 5,
    // and the two entries in PPList lower it to 3, which stands for four apples.
    EXPECT_EQ(record(kApple), "Apple 0 0 3") << "lowered once per apple sold";
    // If the spot stayed taken, the next customer could not use it.
    EXPECT_FALSE(counterSpot.playerExist) << "the counter spot is free";
    for (auto label : {&AiCustomer::ScreenPrice1, &AiCustomer::ScreenPrice2, &AiCustomer::CashReceived})
        EXPECT_EQ(text(c.*label), "$ 0");
    for (auto label : {&AiCustomer::CalScreenPrice, &AiCustomer::ChangeReturn, &AiCustomer::Giving})
        EXPECT_EQ(text(c.*label), "0.00");
    EXPECT_FALSE(c.targetCheck);
    EXPECT_TRUE(c.okbtncheck);
    EXPECT_TRUE(equip().Leavebtn->gameObject().activeSelf());
    EXPECT_TRUE(shown(c.DollarAnim));
    // The cash-out sound and the removal of the copies take effect with the next frame, so they
    // are checked apart from the labels and counters above.
    frames(1);
    EXPECT_EQ(played("CashOut"), 1);
    EXPECT_EQ(copyIn(0), nullptr) << "the sold copies leave the counter";
    EXPECT_EQ(copyIn(1), nullptr);
    EXPECT_TRUE(object("CounterBox0").activeSelf());
    // The dollar animation lasts one second.
    engine().runSeconds(1.05f);
    EXPECT_FALSE(shown(c.DollarAnim));
    EXPECT_EQ(eng::distance(c.Agent->destination(), at("CustomerExitPoint")), 0) << "and the customer leaves";
}

// Step 22 earns no points and stays where it is. Step 23 is the one a sale moves on, to 24. Step
// 25 earns the same 10 points without a change of step.
INSTANTIATE_TEST_SUITE_P(Steps, SaleTest,
                         ::testing::Values(SaleCase{22, 22, 0}, SaleCase{23, 24, 10}, SaleCase{25, 25, 10}),
                         [](const auto& info) { return "FromStep" + std::to_string(int(info.param.stepBefore)); });

TEST_F(CheckoutTest, AStepBackIntoTheCounterSpotBeforeTheSalePutsNothingBackAfterIt) {
    storeWithApples(25, 6, true);
    AiCustomer& c = customerAtCounter(1);
    // Jostled out of the counter spot's volume and back in: one more placement call is due 3 s later.
    const Vec3 spot = at("CounterSpot");
    teleport(c, spot + Vec3{2, 0, 0});
    // The frames let the physics notice the exit before the return; moved out and back within one
    // frame, the customer would never have left the volume.
    frames(2);
    teleport(c, spot);
    frames(2);
    tapAndOpen();
    pay();
    // Runs past the three seconds, so the late placement call falls due after the sale is paid.
    engine().runSeconds(3.1f);
    // Put down again, the copy would hide at the next tap and keep the next customer's products off
    // the counter for good.
    EXPECT_EQ(copyIn(0), nullptr) << "a paid basket is not put down again";
}

TEST_F(CheckoutTest, TheFirstProductsAtStep21MoveTheTutorialOnAndAskForTaps) {
    storeWithApples(20, 6, true);  // the counter moves it to 21
    ASSERT_EQ(float(GlobalValues::TutorialStart), 21);
    customerAtCounter(1);
    // Putting the products down takes the tutorial from 21 straight to 23, the step at which a
    // sale moves it on to 24.
    EXPECT_EQ(float(GlobalValues::TutorialStart), 23);
    EXPECT_TRUE(shown(hub().task));
    EXPECT_EQ(hub().Text1->text(), "Tap the <color=#FFB100>Products</color> placed on Counter");
    engine().runSeconds(3.05f);
    EXPECT_FALSE(shown(hub().task));
}

TEST_F(CheckoutTest, EveryThirdSaleShowsTheAdvertEvenAfterItsCustomerIsGone) {
    storeWithApples(25, 6, true);
    for (int sale = 1; sale <= 3; ++sale) {
        AiCustomer& c = customerAtCounter(1);
        tapAndOpen();
        // The buttons act on the customer whose panel opened last, once each.
        EXPECT_EQ(shared().N1->onClick.runtimeListenerCount(), 2);
        pay();
        frames(1);
        if (sale < 3) {
            EXPECT_FALSE(shown(hub().LoadingAd)) << sale;
            EXPECT_EQ(int(GlobalValues::CustomerBuyCount), sale);
            continue;
        }
        EXPECT_TRUE(shown(hub().LoadingAd));
        engine().runSeconds(0.5f);
        // The customer goes half a second after the sale, before the dollars (one second) and the
        // notice (two seconds) are due to end. Neither timer may depend on the customer's object,
        // or both would stay on the screen.
        eng::destroy(c.gameObject());
        engine().runSeconds(0.6f);
        EXPECT_FALSE(shown(shared().DollarAnim)) << "the dollars end on time";
        EXPECT_TRUE(shown(hub().LoadingAd));
        // Now 2.1 seconds after the sale: the notice closes, the advert is shown once and the
        // count starts again from 0.
        engine().runSeconds(1.0f);
        EXPECT_FALSE(shown(hub().LoadingAd));
        EXPECT_EQ(int(GlobalValues::CustomerBuyCount), 0);
        EXPECT_EQ(interstitials(), 1);
    }
}

TEST_F(CheckoutTest, ASaleCountLeftAboveThreeStillBringsTheAdvert) {
    // This sale raises the count to 4. A test for exactly 3 would miss it, and no advert would
    // ever come again.
    GlobalValues::CustomerBuyCount = 3;  // the game was left during the notice
    storeWithApples(25, 6, true);
    customerAtCounter(1);
    tapAndOpen();
    pay();
    frames(1);
    EXPECT_TRUE(shown(hub().LoadingAd));
    engine().runSeconds(2.1f);
    EXPECT_EQ(int(GlobalValues::CustomerBuyCount), 0);
    EXPECT_EQ(interstitials(), 1);
}

// ---- the stock record at the sale

struct RecordCase {
    const char* name;
    bool restock;           // the player puts an apple back on the shelf while the customer queues
    const char* corruptTo;  // the record is spoiled meanwhile (nullptr: left alone)
    const char* after;      // the record after the sale
    int shelfAfterRestart;
    friend void PrintTo(const RecordCase& k, std::ostream* os) { *os << k.name; }
};

class SaleRecordTest : public CheckoutTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(SaleRecordTest, TheSaleLeavesTheRecordMatchingTheShelf) {
    const RecordCase& k = GetParam();
    storeWithApples(25, 6, true);
    customerAtCounter(1);
    // Six apples less the one in the customer's basket. The record has to be lowered only when
    // that apple is paid for.
    ASSERT_EQ(shelfCount(kApple), 5);
    if (k.restock) {
        eng::GameObject& crate = object("Grocery").transform().child(kApple)->gameObject();
        auto& counter = *crate.getComponent<game::GroceryCounter>();
        // The crate holds six and one goes onto the shelf, which gives the "1 5" of one crate and
        // five apples left in the expected record.
        counter.totalGrocery = 6;
        counter.crateCount = 1;
        zone("ShelEnter").PlacePro(kApple, crate);
        ASSERT_EQ(shelfCount(kApple), 6);
    }
    if (k.corruptTo) {
        // The index selects which record the next assignment overwrites, so it has to be set
        // first.
        GlobalValues::GroceryIndex = kApple;
        GlobalValues::GroceryValue = k.corruptTo;
    }
    tapAndOpen();
    pay();
    EXPECT_EQ(record(kApple), k.after);
    // A reload fills the shelf from the record alone, which shows whether the record and the shelf
    // agreed.
    reloadGamePlay();
    EXPECT_EQ(shelfCount(kApple), k.shelfAfterRestart);
}

// A last field of 4 brings back five apples, and 5 brings back six. A record that can't be read is
// left as it is by the sale, and its shelf starts empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaleRecordTest,
    ::testing::Values(RecordCase{"Sold", false, nullptr, "Apple 0 0 4", 5},
                      RecordCase{"RestockedWhileQueuing", true, nullptr, "Apple 1 5 5", 6},
                      RecordCase{"NotANumber", false, "Apple 0 0 five", "Apple 0 0 five", 0},
                      RecordCase{"TooFewFields", false, "Apple 0", "Apple 0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace customertest
